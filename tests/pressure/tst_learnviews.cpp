#include "mainwindow/CoreModelFixture.h"
#include "pressure/LearnTestModels.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <cmath>
#include <memory>

using namespace QmlKit;

// The learn and learned-parameter dialogs as the user sees them, loaded headless with their real
// models; the valve's replies come from the simulated valve's command table at the provider.
namespace {

QVariantList numbers(const QList<double> &values)
{
    QVariantList list;
    for (double v : values)
        list << v;
    return list;
}

} // namespace

class TestLearnViews : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;
    // Status replies the valve gives next; when none is left it answers as the simulated valve.
    QStringList mStatus;

    QObject *make(const QByteArray &dialog, const QByteArray &properties = QByteArray())
    {
        return openDialog(*mQml.engine, dialog, mHost, properties);
    }

    // Answers what the dialog's model asks until it has nothing left to ask: no request waits
    // and its step timer is stopped.
    bool answerAll(QObject *dialog)
    {
        auto *model = dialog->property("model").value<DialogModelBase *>();
        return model && QTest::qWaitFor([&] { return !mValve->pumpOne() && !model->isStepTimerActive(); }, 5000);
    }

    bool answerOne()
    {
        if (!QTest::qWaitFor([this] { return mValve->pending() > 0; }, 5000))
            return false;
        return mValve->pumpOne();
    }

    bool enabled(QObject *dialog, const char *name)
    {
        QObject *o = findAny(dialog, name);
        return o && o->property("enabled").toBool();
    }

    static void setSensor(int operation, double fullScale, int unit)
    {
        setCache(&ProviderCache::updateSensorOperation, operation);
        setCache(&ProviderCache::updateS01FullScale, fullScale);
        setCache(&ProviderCache::updateS01Unit, unit);
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        // The models with a short step period under their own names.
        mQml.initTestCase([] {
            qmlRegisterType<FastLearnModel>("ControlLearnDlgModel", 1, 0, "ControlLearnDlgModel");
            qmlRegisterType<FastParamModel>("PressureCtrlLearnParamDlgModel", 1, 0, "PressureCtrlLearnParamDlgModel");
        });
        p = ValveSProvider::getInstance();
        p->setLoadProgress(32);
    }

    void init()
    {
        mQml.init();
        setCache(&ProviderCache::updateAccess, int(ValveEnumDef::ACCESS_LOCAL));
        setSensor(ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT, 1000.0, ValveEnumDef::PRESSURE_UNIT_MBAR);
        mStatus.clear();
        mValve = std::make_unique<ScriptedValve>(p);
        const ValveSimModel::Handler simStatus = mValve->model.handler("i:32");
        mValve->model.addHandler("i:32", [this, simStatus](SimValveState &s, const QByteArray &line) {
            return mStatus.isEmpty() ? simStatus(s, line) : mStatus.takeFirst().toLatin1();
        });
    }

    void cleanup()
    {
        mHost.reset();
        mQml.cleanup([this] { mValve.reset(); });
    }

    // The input in the sensor's unit becomes millionths of its full scale; shown, the input
    // starts at the full scale, its maximum.
    void limitConversion_data()
    {
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("unitText");
        QTest::newRow("the full scale") << 1000.0 << 2 << "1000"
                                        << "L:01000000"
                                        << "mbar";
        QTest::newRow("12.5 of 1000 mbar") << 1000.0 << 2 << "12.5"
                                           << "L:00012500"
                                           << "mbar";
        QTest::newRow("0.25 of 0.5 Torr") << 0.5 << 4 << "0.25"
                                          << "L:00500000"
                                          << "Torr";
        QTest::newRow("a half rounds up") << 2000000.0 << 0 << "1"
                                          << "L:00000001"
                                          << "pa";
        QTest::newRow("the full scale") << 10.0 << 7 << "10"
                                        << "L:01000000"
                                        << "psi";
        // Refused and named, never clamped to the full scale.
        QTest::newRow("above the full scale") << 10.0 << 7 << "20"
                                              << ""
                                              << "psi";
    }
    void limitConversion()
    {
        QFETCH(double, fullScale);
        QFETCH(int, unit);
        QFETCH(QString, input);
        QFETCH(QString, command);
        QFETCH(QString, unitText);
        setSensor(ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT, fullScale, unit);
        QPointer<QObject> dialog = make("ControlLearnDlg");
        QVERIFY(dialog);
        QVERIFY(!enabled(dialog, "startLearnButton"));
        QVERIFY(answerOne()); // the first status read
        QTRY_VERIFY(enabled(dialog, "startLearnButton"));
        QObject *limit = findAny(dialog, "limitInput");
        QCOMPARE(limit->property("value").toDouble(), fullScale);
        QCOMPARE(findAny(dialog, "limitUnit")->property("text").toString(), unitText);
        limit->property("textField").value<QObject *>()->setProperty("text", input);
        click(findAny(dialog, "startLearnButton"));
        if (command.isEmpty()) {
            QVERIFY(answerAll(dialog));
            QVERIFY(mValve->sent.filter("L:").isEmpty());
            QCOMPARE(dialog->property("errMsg2").toString(),
                     QStringLiteral("value out of range: 0.0001 \u2026 %1").arg(fullScale));
            return;
        }
        QVERIFY(answerOne());
        QCOMPARE(mValve->sent.last(), command);
    }

    // Without a configured sensor there is no limit to give: "Learn" stays off and nothing goes out.
    void noLearnWithoutFullScale()
    {
        setSensor(ValveEnumDef::SENSOROP_NO_SENSOR, 1000.0, 2);
        QPointer<QObject> dialog = make("ControlLearnDlg");
        QVERIFY(answerOne());
        QTRY_COMPARE(dialog->property("progress").toInt(), 100);
        QVERIFY(!enabled(dialog, "startLearnButton"));
        QVERIFY(!enabled(dialog, "limitInput"));
        QVERIFY(std::isnan(call(dialog, "limitValue", 10.0, true).toDouble()));
        call(dialog, "learn");
        QVERIFY(answerAll(dialog));
        QVERIFY(mValve->sent.filter("L:").isEmpty());
    }

    // Not local, "Learn" asks for the access first and goes on only when it was changed.
    void accessCheck_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("changed") << true;
        QTest::newRow("refused") << false;
    }
    void accessCheck()
    {
        QFETCH(bool, changed);
        setCache(&ProviderCache::updateAccess, int(ValveEnumDef::ACCESS_REMOTE));
        QPointer<QObject> dialog = make("ControlLearnDlg");
        QVERIFY(answerOne());
        QTRY_VERIFY(enabled(dialog, "startLearnButton"));
        click(findAny(dialog, "startLearnButton"));
        QObject *access = nullptr;
        QTRY_VERIFY((access = findAny(dialog, "changeAccessDlg")) != nullptr);
        QVERIFY(mValve->sent.filter("L:").isEmpty());
        QMetaObject::invokeMethod(access, "report", Q_ARG(QVariant, changed));
        settle();
        if (changed) {
            QVERIFY(answerOne());
            QCOMPARE(mValve->sent.last(), QStringLiteral("L:01000000"));
        } else {
            QTRY_VERIFY(findAny(dialog, "messageBox") != nullptr);
            QCOMPARE(findAny(dialog, "messageBox")->property("contentText").toString(),
                     QStringLiteral("Mode change failed."));
            QVERIFY(answerAll(dialog));
            QVERIFY(mValve->sent.filter("L:").isEmpty());
        }
    }

    // Hidden while a run goes on, the dialog comes back when the run ends and shows its result;
    // hidden again it is ready for the next learn.
    void shownAgainWhenTheRunEnds_data()
    {
        QTest::addColumn<int>("abort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::newRow("completed") << 0 << "Learn completed"
                                   << "/image/icon-info.png";
        QTest::newRow("by user") << 1 << "Fail by user"
                                 << "/image/icon-warning.png";
        QTest::newRow("by control unit") << 2 << "Fail by control unit"
                                         << "/image/icon-warning.png";
        QTest::newRow("any other value") << 5 << "Fail by user"
                                         << "/image/icon-warning.png";
    }
    void shownAgainWhenTheRunEnds()
    {
        QFETCH(int, abort);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QPointer<QObject> dialog = make("ControlLearnDlg", "doNotDestroy: true");
        auto *model = dialog->property("model").value<ControlLearnDlgModel *>();
        QVERIFY(model);
        mStatus = QStringList {"i:3210000000"};
        QVERIFY(answerOne());
        QTRY_VERIFY(dialog->property("isRunning").toBool());
        QVERIFY(findAny(dialog, "statePanel")->property("visible").toBool());
        QVERIFY(!findAny(dialog, "readyPanel")->property("visible").toBool());
        QVERIFY(findAny(dialog, "learnBusy")->property("running").toBool());
        QCOMPARE(findAny(dialog, "runningLabel")->property("opacity").toDouble(), 1.0);
        QVERIFY(!findAny(dialog, "resultRow")->property("visible").toBool());
        QVERIFY(enabled(dialog, "terminateLearnButton"));

        QMetaObject::invokeMethod(dialog, "close");
        settle();
        QVERIFY(dialog);
        QVERIFY(!dialog->property("visible").toBool());
        QCOMPARE(dialog->property("model").value<ControlLearnDlgModel *>(), model);
        mStatus = QStringList {"i:3210000000", "i:3200" + QString::number(abort) + "00000"};
        QVERIFY(answerOne());
        QVERIFY(!dialog->property("visible").toBool());
        QVERIFY(answerOne());
        QTRY_VERIFY(dialog->property("visible").toBool());
        QVERIFY(!dialog->property("isRunning").toBool());
        QCOMPARE(model->strStatus(), QStringLiteral("finished"));
        QVERIFY(findAny(dialog, "statePanel")->property("visible").toBool());
        QVERIFY(!findAny(dialog, "learnBusy")->property("running").toBool());
        QCOMPARE(findAny(dialog, "runningLabel")->property("opacity").toDouble(), 0.3);
        QVERIFY(findAny(dialog, "resultRow")->property("visible").toBool());
        QCOMPARE(findAny(dialog, "resultText")->property("text").toString(), text);
        QCOMPARE(findAny(dialog, "resultIcon")->property("source").toUrl().path(), icon);
        QVERIFY(!enabled(dialog, "terminateLearnButton"));

        QMetaObject::invokeMethod(dialog, "close");
        settle();
        QCOMPARE(model->strStatus(), QStringLiteral("ready"));
        QVERIFY(findAny(dialog, "readyPanel")->property("visible").toBool());
        QMetaObject::invokeMethod(dialog, "show");
        settle();
        QVERIFY(enabled(dialog, "startLearnButton"));
        QCOMPARE(mValve->sent.size(), 3);
    }

    // The five buttons follow where the table came from; during a job none is offered.
    void learnParamButtons()
    {
        QPointer<QObject> dialog = make("PressureCtrlLearnParamDlg");
        QVERIFY(dialog);
        const auto states = [&] {
            QList<bool> list;
            for (const char *name :
                 {"readControllerButton", "readFileButton", "writeFileButton", "writeControllerButton", "resetButton"})
                list << enabled(dialog, name);
            return list;
        };
        QCOMPARE(states(), (QList<bool> {true, true, false, false, true}));
        auto *model = dialog->property("model").value<PressureCtrlLearnParamDlgModel *>();
        click(findAny(dialog, "readControllerButton"));
        QCOMPARE(states(), (QList<bool> {false, false, false, false, false}));
        QVERIFY(answerOne());
        QCOMPARE(findAny(dialog, "paramRow0")->property("opacity").toDouble(), 0.3);
        QVERIFY(answerAll(dialog));
        QTRY_COMPARE(model->progress(), 100);
        QCOMPARE(states(), (QList<bool> {true, true, true, false, true}));
        QCOMPARE(findAny(dialog, "paramRow0")->property("opacity").toDouble(), 1.0);
        QCOMPARE(findAny(dialog, "paramRow0")->property("text").toString(),
                 "000" + QString::fromLatin1(mValve->model.state().learn.entries[0]));
        QCOMPARE(findAny(dialog, "timeConstantText")->property("text").toString(),
                 QStringLiteral("time-constant : 3500.00 s"));

        const QString path = mEnv.writeFile("learn.txt", "000,12345\n102,3F800000\n");
        model->onCommandReadFromFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(states(), (QList<bool> {true, true, false, true, true}));
        QCOMPARE(findAny(dialog, "timeConstantText")->property("text").toString(),
                 QStringLiteral("time-constant : 10000.00 s"));
        // The erroneous entry is marked.
        QCOMPARE(findAny(dialog, "paramRow0")->property("color").value<QColor>(), QColor("#FF0000"));
        QCOMPARE(findAny(dialog, "paramRow0")->property("text").toString(), QStringLiteral("00000012345"));
    }

    // The curve: its y range, the dashed line along its first two points down to the x axis
    // and the last point of its straight start.
    void graph_data()
    {
        QTest::addColumn<QVariantList>("points");
        QTest::addColumn<double>("yMax");
        QTest::addColumn<double>("dashEnd");
        QTest::addColumn<int>("mark");
        QTest::newRow("rising, straight to the third point")
            << numbers({100000, 200000, 300000, 350000}) << 35.0 << -1.0 << 2;
        QTest::newRow("falling") << numbers({250000, 150000, 90000}) << 25.0 << 2.5 << 1;
        QTest::newRow("from zero") << numbers({0, 5, 10, 15, 30}) << 1.0 << 0.0 << 3;
        QTest::newRow("all zero") << numbers({0, 0, 0}) << 1.0 << qQNaN() << 2;
        QTest::newRow("first two equal") << numbers({5000, 5000, 9000}) << 1.0 << qQNaN() << 1;
        QTest::newRow("no curve") << QVariantList() << 1.0 << qQNaN() << -1;
    }
    void graph()
    {
        QFETCH(QVariantList, points);
        QFETCH(double, yMax);
        QFETCH(double, dashEnd);
        QFETCH(int, mark);
        QPointer<QObject> dialog = make("PressureCtrlLearnParamDlg");
        QObject *graph = dialog->property("graph").value<QObject *>();
        QVERIFY(graph);
        QMetaObject::invokeMethod(graph, "draw", Q_ARG(QVariant, points));
        settle();
        QCOMPARE(graph->property("yMax").toDouble(), yMax);
        const double end = graph->property("dashEndX").toDouble();
        QVERIFY2(std::isnan(dashEnd) ? std::isnan(end) : qFuzzyCompare(1 + end, 1 + dashEnd),
                 qPrintable(QString::number(end)));
        QCOMPARE(graph->property("markIndex").toInt(), mark);
    }

    // Read from the valve, the graph shows its learned curve: 101 points, the mark at the end
    // of the straight piece the simulated valve learns first.
    void graphAfterRead()
    {
        QPointer<QObject> dialog = make("PressureCtrlLearnParamDlg");
        auto *model = dialog->property("model").value<PressureCtrlLearnParamDlgModel *>();
        QObject *graph = dialog->property("graph").value<QObject *>();
        model->onCommandReadFromController();
        QVERIFY(answerAll(dialog));
        QTRY_COMPARE(model->progress(), 100);
        QCOMPARE(graph->property("points").toList().size(), 101);
        QCOMPARE(graph->property("markIndex").toInt(), 20);
        QVERIFY(graph->property("dashEndX").toDouble() < 0);
        QCOMPARE(graph->property("yMax").toDouble(), 50.0);
    }
};

QTEST_MAIN(TestLearnViews)
#include "tst_learnviews.moc"
