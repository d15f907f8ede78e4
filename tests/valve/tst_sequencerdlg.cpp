#include "base/LocalSettingSProvider.h"
#include "base/QmlEnumDef.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "support/ValveSProviderTestAccess.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QQmlExpression>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// The sequencer dialog as the main window creates it, its model real and a scripted valve at
// the provider's boundary: the rows show exactly the model's list, the row menu edits it, and
// the run button asks for local access first.
class TestSequencerDlg : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = testProvider();
    EngineFixture mQml;
    std::unique_ptr<ScriptedValve> mValve;
    QObject *mDlg = nullptr;

    QObject *open()
    {
        QQmlComponent component(mQml.engine.get(), QUrl("qrc:/ui/dialog/SequencerDlg.qml"));
        QVariantMap props {{"doNotDestroy", true}};
        mDlg = component.createWithInitialProperties(props);
        if (!mDlg) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        QMetaObject::invokeMethod(mDlg, "show");
        settle();
        return mDlg;
    }

    SequencerDlgModel *model() { return qobject_cast<SequencerDlgModel *>(mDlg->property("model").value<QObject *>()); }
    QObject *rows() { return mDlg->property("rows").value<QObject *>(); }

    // The steps the rows hold, in order.
    QList<QObject *> rowSteps()
    {
        QList<QObject *> steps;
        const int count = rows()->property("count").toInt();
        for (int i = 0; i < count; ++i)
            steps << listRow(rows(), i).property("step").toQObject();
        return steps;
    }
    QList<QObject *> modelSteps()
    {
        QList<QObject *> steps;
        for (SeqTestItemModel *s : model()->items())
            steps << s;
        return steps;
    }

    // A control of row i as the list lays it out now (it lays out changes on its next frame).
    QObject *rowItem(int i, const char *name)
    {
        QObject *list = mDlg->property("stepList").value<QObject *>();
        QMetaObject::invokeMethod(list, "forceLayout");
        QObject *row = findAny(list, QStringLiteral("stepRow%1").arg(i));
        return row ? findAny(row, name) : nullptr;
    }

    // Chooses an entry of the row menu opened on row idx, found by a path below the menu
    // ("itemAt(2)", "menuAt(1).itemAt(3)") and checked by its text.
    void choose(int idx, const QString &path, const QString &text)
    {
        QVERIFY(QMetaObject::invokeMethod(mDlg, "openRowMenu", Q_ARG(QVariant, idx), Q_ARG(QVariant, true)));
        QQmlExpression expression(qmlContext(mDlg), mDlg, "rowMenu." + path);
        QObject *entry = expression.evaluate().value<QObject *>();
        QVERIFY2(entry, qPrintable(path));
        QCOMPARE(entry->property("text").toString(), text);
        QVERIFY(QMetaObject::invokeMethod(entry, "triggered"));
        QMetaObject::invokeMethod(mDlg->property("rowMenu").value<QObject *>(), "close");
        settle();
    }

    void setAccess(int access)
    {
        mValve->model.state().access = access;
        ValveSProviderTestAccess::sendRead(p, QStringLiteral("x:10"), 37, &ValveSProvider::staticProcReadValveStatus, p,
                                           0);
        mValve->pumpAll();
        QCOMPARE(p->access(), access);
        mValve->sent.clear();
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        LocalSettingSProvider::getInstance()->start();
        mQml.initTestCase();
        p->setLoadProgress(32);
    }

    void init()
    {
        mQml.init();
        mValve = std::make_unique<ScriptedValve>(p);
    }

    void cleanup()
    {
        delete mDlg;
        mDlg = nullptr;
        mQml.cleanup([this] {
            p->setIsRS232Test(false);
            mValve.reset();
        });
    }

    // The dialog starts with one close step; after a load it shows the loaded steps and no
    // others; the menu inserts above and below and deletes.
    void rowsAreTheModelsList()
    {
        QVERIFY(open());
        QCOMPARE(mDlg->property("titleText").toString(), QString("Sequence Test"));
        QCOMPARE(model()->items().size(), 1);
        QCOMPARE(model()->items().first()->itemType(), int(QmlEnumDef::SEQ_TYPE_CLOSE));
        QCOMPARE(rowSteps(), modelSteps());
        QCOMPARE(rowItem(0, "typeLabel")->property("text").toString(), QString("Close"));

        const QString path = mEnv.writeFile("list.txt", "4\nO:;1000;0\nR:050000;2000;2\nx:1;300;3\n");
        model()->onCommandLoad(path);
        settle();
        QCOMPARE(rowSteps(), modelSteps());
        QCOMPARE(rowSteps().size(), 3);
        QCOMPARE(rowItem(1, "typeLabel")->property("text").toString(), QString("Position(%)"));
        QVERIFY(rowItem(1, "percentInput")->property("visible").toBool());
        QCOMPARE(rowItem(1, "percentInput")->property("textField").value<QObject *>()->property("text").toString(),
                 QString("50.000"));
        QVERIFY(rowItem(2, "commandInput")->property("visible").toBool());
        QVERIFY(!rowItem(2, "percentInput")->property("visible").toBool());
        QCOMPARE(rowItem(2, "delayInput")->property("textField").value<QObject *>()->property("text").toString(),
                 QString("300"));
        QCOMPARE(
            findAny(mDlg, "targetCyclesInput")->property("textField").value<QObject *>()->property("text").toString(),
            QString("4"));

        // Insert row below row 0: a pressure step; above row 0: a custom step.
        QQmlExpression titles(qmlContext(mDlg), mDlg, "rowMenu.menuAt(0).title + '|' + rowMenu.menuAt(1).title");
        QCOMPARE(titles.evaluate().toString(), QString("Insert row above|Insert row below"));
        choose(0, "menuAt(1).itemAt(3)", "pressure");
        choose(0, "menuAt(0).itemAt(4)", "custom");
        QCOMPARE(rowSteps(), modelSteps());
        QCOMPARE(model()->items().at(0)->itemType(), int(QmlEnumDef::SEQ_TYPE_CUSTOM));
        QCOMPARE(model()->items().at(2)->itemType(), int(QmlEnumDef::SEQ_TYPE_PRESSURE));
        QCOMPARE(model()->items().at(2)->command(), QString("S:00000000"));
        QVERIFY(model()->isEdit());

        // "Delete row" on row 1 takes the open step out of both.
        QPointer<QObject> open = modelSteps().at(1);
        choose(1, "itemAt(2)", "Delete row");
        QCOMPARE(rowSteps(), modelSteps());
        QCOMPARE(rowSteps().size(), 4);
        QVERIFY(!modelSteps().contains(open));
        QTRY_VERIFY(open.isNull());
    }

    // Run, Pause and Resume ask for local access unless the valve is local or the RS-232 test
    // is on; "Ignore" goes on.
    void runButtonAsksForAccess_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232Test");
        QTest::addColumn<bool>("asks");
        QTest::newRow("remote") << int(ValveEnumDef::ACCESS_REMOTE) << false << true;
        QTest::newRow("locked remote") << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << false << true;
        QTest::newRow("local") << int(ValveEnumDef::ACCESS_LOCAL) << false << false;
        QTest::newRow("remote, RS-232 test") << int(ValveEnumDef::ACCESS_REMOTE) << true << false;
    }
    void runButtonAsksForAccess()
    {
        QFETCH(int, access);
        QFETCH(bool, rs232Test);
        QFETCH(bool, asks);
        setAccess(access);
        p->setIsRS232Test(rs232Test);
        QVERIFY(open());
        // A custom step, which runs in any access mode.
        model()->onCommandInsertItem(0, QmlEnumDef::SEQ_TYPE_CUSTOM);
        model()->items().first()->onCommandSetCommand(QStringLiteral("i:83"));
        QObject *run = findAny(mDlg, "runButton");
        QCOMPARE(run->property("text").toString(), QString("Run"));
        QVERIFY(!mDlg->property("isRun").toBool());

        click(run);
        settle();
        QObject *ask = findAny(mDlg, "changeAccessDlg");
        QCOMPARE(ask != nullptr, asks);
        if (asks) {
            QCOMPARE(model()->runState(), int(SequencerDlgModel::RunStopped));
            click(findAny(ask, "ignoreButton"));
            settle();
        }
        QCOMPARE(model()->runState(), int(SequencerDlgModel::RunRunning));
        QCOMPARE(mValve->sent, QStringList({"i:83"}));
        QCOMPARE(run->property("text").toString(), QString("Pause"));
        QVERIFY(mDlg->property("isRun").toBool());
        QVERIFY(rowItem(0, "runningMark")->property("visible").toBool());
        QCOMPARE(rowItem(0, "counterText")->property("text").toString(), QString("0 / 1"));
        mValve->pumpAll();
        QCOMPARE(rowItem(0, "counterText")->property("text").toString(), QString("1 / 1"));

        p->setIsRS232Test(true);
        click(run);
        QCOMPARE(run->property("text").toString(), QString("Resume"));
        QVERIFY(mDlg->property("isRun").toBool());
        click(findAny(mDlg, "stopButton"));
        QCOMPARE(run->property("text").toString(), QString("Run"));
        QVERIFY(!mDlg->property("isRun").toBool());
    }

    // The counters of the status area follow the model; "Reset" clears the performed cycles.
    void statusArea()
    {
        setAccess(ValveEnumDef::ACCESS_LOCAL);
        QVERIFY(open());
        model()->onCommandSetTargetCycles(1);
        click(findAny(mDlg, "runButton"));
        mValve->pumpAll();
        QCOMPARE(findAny(mDlg, "actualCyclesValue")->property("text").toString(), QString("1"));
        QCOMPARE(findAny(mDlg, "actualIndexValue")->property("text").toString(), QString("0"));
        QVERIFY(findAny(mDlg, "totalActualCyclesValue")->property("text").toString().toLongLong() >= 1);
        click(findAny(mDlg, "resetButton"));
        QCOMPARE(findAny(mDlg, "totalActualCyclesValue")->property("text").toString(), QString("0"));
    }
};

QTEST_MAIN(TestSequencerDlg)
#include "tst_sequencerdlg.moc"
