#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using Model = AdvancedToolDiskHoriCalibDlgModel;

// The disk horizontal calibration tool at the provider's boundary, answered from the simulated
// valve's parameter table: the offset read, the bracketed write and its read-back, the reboot
// that waits for the next load, the position command, the bracket closed on closing, and the
// view's "Calibration".
namespace {

qint64 &syncOffset(ScriptedValve &valve)
{
    return valve.model.state().maintenance.params[Model::kSyncOffsetParam];
}

// Opens the model and answers its first read.
std::unique_ptr<Model> opened(ScriptedValve &valve)
{
    auto m = std::make_unique<Model>();
    valve.tick(*m);
    return m;
}

} // namespace

class TestDiskHoriCalibDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // Opening reads parameter 51 and is ready with the valve's offset; "ready" comes only with
    // an offset the valve reported: a failed or refused read is asked again, its text shown.
    void openingReadsTheOffset_data()
    {
        QTest::addColumn<ScriptedValve::Reply>("reply");
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("answered") << ScriptedValve::Reply::Answer << QString();
        QTest::newRow("failed") << ScriptedValve::Reply::Fail << "protocol error";
        QTest::newRow("refused") << ScriptedValve::Reply::Refuse << "E:000020";
    }
    void openingReadsTheOffset()
    {
        QFETCH(ScriptedValve::Reply, reply);
        QFETCH(QString, errMsg);
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        syncOffset(*mFix.valve) = -300;
        const bool bad = reply != ScriptedValve::Reply::Answer;
        if (bad)
            mFix.valve->script("b:1051", reply, 2);
        Model m;
        QSignalSpy loaded(&m, &Model::signalEventCompletedLoad);
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 83);
        QCOMPARE(m.stepTimerInterval(), 100);
        for (int i = 0; bad && i < 2; ++i) {
            mFix.valve->tick(m);
            QCOMPARE(m.errMsg(), errMsg);
            QCOMPARE(m.step(), int(Model::StepRead));
            QCOMPARE(m.currSyncOffset(), 0);
            QVERIFY(m.isStepTimerActive());
        }
        QCOMPARE(loaded.count(), 0);
        mFix.valve->tick(m);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.currSyncOffset(), -300);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(mFix.valve->sent, QStringList(QVector<QString>(bad ? 3 : 1, "b:1051").toList()));
        // Later reads do not announce a first load again.
        m.onCommandSetSyncOffset(1);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m.step() == Model::StepReady; }));
        QCOMPARE(loaded.count(), 1);
    }

    // "Apply" writes the offset inside the bracket and reads it back.
    void applyWritesAndReadsBack_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -5 << "-00005";
        QTest::newRow("positive") << 300 << "00012c";
        QTest::newRow("zero") << 0 << "000000";
        QTest::newRow("lowest input") << -10000 << "-02710";
    }
    void applyWritesAndReadsBack()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        auto m = opened(*mFix.valve);
        mFix.valve->sent.clear();
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        m->onCommandSetSyncOffset(value);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        for (int i = 0; i < 4; ++i)
            mFix.valve->tick(*m);
        QCOMPARE(mFix.valve->sent, QStringList({"a:9901", "a:1051" + text, "a:9900", "b:1051"}));
        QCOMPARE(syncOffset(*mFix.valve), qint64(value));
        QVERIFY(!mFix.valve->model.state().maintenance.bracketOpen);
        QCOMPARE(m->currSyncOffset(), value);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QList<int> seen;
        for (const auto &args : progress)
            seen << args.at(0).toInt();
        QCOMPARE(seen, QList<int>({33, 50, 66, 83, 100}));
        QCOMPARE(m->errMsg2(), QString());
    }

    // Failed exchanges of the write are repeated; a refusal of any of its three commands shows
    // in mErrMsg2 and the sequence goes on to the read-back, which shows what the valve kept.
    void writeRefusalsGoOn_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("errMsg2");
        QTest::addColumn<int>("kept");
        // Without the bracket the valve refuses the write too, with its own text.
        QTest::newRow("start refused") << "a:9901"
                                       << "E:000002" << -300;
        QTest::newRow("write refused") << "a:105100002a"
                                       << "E:000041" << -300;
        QTest::newRow("end refused") << "a:9900"
                                     << "E:000041" << 42;
    }
    void writeRefusalsGoOn()
    {
        QFETCH(QString, command);
        QFETCH(QString, errMsg2);
        QFETCH(int, kept);
        syncOffset(*mFix.valve) = -300;
        auto m = opened(*mFix.valve);
        mFix.valve->sent.clear();
        mFix.valve->fail(command.toLatin1(), 1);
        mFix.valve->refuse(command.toLatin1(), "E:000041", 1);
        m->onCommandSetSyncOffset(42);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        QStringList expected({"a:9901", "a:105100002a", "a:9900", "b:1051"});
        expected.insert(expected.indexOf(command), command);
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(m->errMsg2(), errMsg2);
        QCOMPARE(m->currSyncOffset(), kept);
        QCOMPARE(m->progress(), 100);
    }

    // A read of parameter 51 that another requester asked for changes neither offset nor step.
    void foreignReadIsIgnored()
    {
        syncOffset(*mFix.valve) = 12;
        auto m = opened(*mFix.valve);
        syncOffset(*mFix.valve) = 77;
        int other = 0;
        mFix.p->readValveParam(Model::kSyncOffsetParam, &other, 0);
        mFix.valve->pumpAll();
        QCOMPARE(m->currSyncOffset(), 12);
        QCOMPARE(m->step(), int(Model::StepReady));
        QCOMPARE(mFix.valve->sent.last(), QStringLiteral("b:1051"));
    }

    // The position command goes out at once, in the valve's units, and leaves the steps alone;
    // the current position is the valve's divided by ten.
    void positionCommand()
    {
        auto m = opened(*mFix.valve);
        m->onCommandPosition(2500);
        QCOMPARE(mFix.valve->sent.last(), QStringLiteral("R:025000"));
        QCOMPARE(m->step(), int(Model::StepReady));
        loadedTestProvider();
        mFix.valve->model.state().position = 34567;
        mFix.valve->model.state().targetPosition = 34567;
        mFix.valve->pollStatus();
        QCOMPARE(m->currPos(), 3456);
    }

    // "Reboot" restarts the valve and waits at 16 % until the provider's next load is complete,
    // then reads the offset again; other load progress changes nothing.
    void rebootWaitsForTheNextLoad()
    {
        mFix.valve->model.state().maintenance.rebootSilenceMs = 0;
        mFix.valve->model.state().maintenance.initModeMs = 0;
        auto m = opened(*mFix.valve);
        mFix.valve->sent.clear();
        m->onCommandReboot();
        QCOMPARE(m->progress(), 0);
        mFix.valve->tick(*m);
        QCOMPARE(mFix.valve->sent, QStringList({"c:8201"}));
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 16);
        mFix.valve->tick(*m);
        mFix.p->setLoadProgress(5);
        QCOMPARE(m->progress(), 16);
        QCOMPARE(mFix.valve->sent, QStringList({"c:8201"}));
        syncOffset(*mFix.valve) = -7;
        mFix.p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        QCOMPARE(m->step(), int(Model::StepRead));
        mFix.valve->sent.clear();
        mFix.valve->tick(*m);
        QCOMPARE(mFix.valve->sent, QStringList({"b:1051"}));
        QCOMPARE(m->currSyncOffset(), -7);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
    }

    // Closing asks for a reload; closed inside the parameter write it first closes the bracket,
    // with nobody to take the reply.
    void closingClosesTheBracket_data()
    {
        QTest::addColumn<int>("answered"); // of the write's commands before closing
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("ready") << -1 << QStringList({"i:83"});
        QTest::newRow("before the start") << 0 << QStringList({"a:9900", "i:83"});
        QTest::newRow("bracket open") << 1 << QStringList({"a:9900", "i:83"});
        QTest::newRow("offset written") << 2 << QStringList({"a:9900", "i:83"});
        QTest::newRow("reading back") << 3 << QStringList({"i:83"});
    }
    void closingClosesTheBracket()
    {
        QFETCH(int, answered);
        QFETCH(QStringList, sent);
        auto m = opened(*mFix.valve);
        if (answered >= 0) {
            m->onCommandSetSyncOffset(9);
            for (int i = 0; i < answered; ++i)
                mFix.valve->tick(*m);
        }
        QStringList orphaned;
        QCOMPARE(commandsDuring(
                     mFix.p, [&] { m.reset(); }, &orphaned),
                 sent);
        QCOMPARE(orphaned, sent.filter("a:9900"));
    }

    // The view: after the first read the inputs show the offset and position; "Calibration"
    // writes the offset minus the position and shows it; the controls wait for "ready".
    void viewCalibrates()
    {
        syncOffset(*mFix.valve) = 150;
        // A valve in local access: the actions run without the change-access dialog.
        loadedTestProvider();
        mFix.valve->model.state().access = ValveEnumDef::ACCESS_LOCAL;
        mFix.valve->model.state().position = mFix.valve->model.state().targetPosition = 20000;
        mFix.valve->pollStatus();
        DialogTestDriver::View view;
        QString errors;
        QVERIFY2(view.open("AdvancedToolDiskHoriCalibDlg", &errors), qPrintable(errors));
        auto *m = view.model<Model>();
        QVERIFY(m);
        QObject *calibration = view.item("calibrationButton");
        QVERIFY(calibration);
        QVERIFY(!calibration->property("enabled").toBool());
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        QVERIFY(calibration->property("enabled").toBool());
        QObject *field = view.item("syncOffsetField");
        QCOMPARE(field->property("shownValue").toInt(), 150);
        QCOMPARE(m->currPos(), 2000);
        QCOMPARE(view.item("positionField")->property("shownValue").toInt(), 2000);
        mFix.valve->sent.clear();
        const int expected = 150 - 2000;
        QMetaObject::invokeMethod(calibration, "click");
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        QCOMPARE(mFix.valve->sent.value(1), QStringLiteral("a:1051") + ValveCommandText::valveParamText(expected));
        QCOMPARE(m->currSyncOffset(), expected);
        QCOMPARE(field->property("shownValue").toInt(), expected);
        view.close();
    }
};

QTEST_MAIN(TestDiskHoriCalibDlg)
#include "tst_diskhoricalibdlg.moc"
