#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "pressure/PressureCtrlSetupDlgModel.h"

#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = PressureCtrlSetupDlgModel;

// The basic pressure-control setup at the provider's boundary, answered from the simulated
// valve's command table: "i:02" and "s:02" with the three factors as list indices.
namespace {

bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}

// Mode 1 and indices 3, 10, 4: "fixed downstream", "0.2300", "0.35", "2.0".
void setValve(ScriptedValve &valve, int mode, int gain, int delay, int ramp)
{
    SimValveState &s = valve.model.state();
    s.pressureCtrlMode = mode;
    s.config.gainFactorIdx = gain;
    s.config.sensorDelayIdx = delay;
    s.config.rampTimeIdx = ramp;
}

} // namespace

class TestPressureCtrlSetupDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        setValve(*mFix.valve, 1, 3, 10, 4);
    }
    void cleanup() { mFix.cleanup(); }

    // Opening reads "i:02" once after 100 ms, shows the four fields and announces the load.
    void loadShowsTheValve()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        Model m;
        QSignalSpy completed(&m, &Model::signalEventCompletedLoad);
        QCOMPARE(m.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(m.progress(), 50);
        QCOMPARE(m.stepTimerInterval(), 100);
        QCOMPARE(mFix.valve->pending(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:02"}));
        QCOMPARE(m.controlMode(), 1);
        QCOMPARE(m.gainFactor(), 3);
        QCOMPARE(m.sensorDelay(), 10);
        QCOMPARE(m.rampTime(), 4);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(m.progress(), 100);
        QVERIFY(!m.isEdit());
    }

    // A refused and a silenced read show their text and are asked again until one succeeds.
    void failedReadsRepeat()
    {
        mFix.valve->model.state().config.refuseReads.insert("i:02");
        Model m;
        QSignalSpy errors(&m, &Model::signalEventChangedErrMsg);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:02") == 2; }));
        mFix.valve->model.state().config.refuseReads.clear();
        mFix.valve->model.state().config.silentReads.insert("i:02");
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:02") == 3; }));
        QCOMPARE(m.strStatus(), QStringLiteral("Loading"));
        QCOMPARE(m.progress(), 50);
        mFix.valve->model.state().config.silentReads.clear();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(errors.count(), 3);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("E:000020"));
        QCOMPARE(errors.at(1).at(0).toString(), QStringLiteral("protocol error"));
        QCOMPARE(m.errMsg(), QString());
    }

    // Apply writes the four values and reads them back: a value the valve did not take sets
    // mErrValue and keeps the edit mark; the shown values stay those of the load.
    void applyReadsBack_data()
    {
        QTest::addColumn<QByteArray>("writeReply"); // empty: the valve takes the write
        QTest::addColumn<bool>("keepRampTime");
        QTest::addColumn<bool>("errValue");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("valve takes all") << QByteArray() << false << false << QString();
        QTest::newRow("valve keeps its ramp time") << QByteArray() << true << true << QString();
        QTest::newRow("refused write") << QByteArray("E:000041") << false << true << "E:000041";
    }
    void applyReadsBack()
    {
        QFETCH(QByteArray, writeReply);
        QFETCH(bool, keepRampTime);
        QFETCH(bool, errValue);
        QFETCH(QString, errMsg2);
        Model m;
        QSignalSpy completed(&m, &Model::signalEventCompletedLoad);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        if (!writeReply.isEmpty())
            mFix.valve->model.addHandler("s:02",
                                         [writeReply](SimValveState &, const QByteArray &) { return writeReply; });
        if (keepRampTime) {
            mFix.valve->model.addHandler("s:02", [](SimValveState &s, const QByteArray &line) {
                const QByteArray a = line.trimmed().mid(4);
                s.pressureCtrlMode = a[0] - '0';
                s.config.gainFactorIdx = QByteArray("0123456789ABCDEFGHIJKLM").indexOf(a[1]);
                s.config.sensorDelayIdx = QByteArray("0123456789ABCDEF").indexOf(a[2]);
                return line.trimmed();
            });
        }
        m.onCommandSetEdit(true);
        m.onCommandApply(1, 22, 15, 20);
        QCOMPARE(m.strStatus(), QStringLiteral("writting"));
        QCOMPARE(m.progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:02", "s:021MFK0000", "i:02"}));
        QCOMPARE(m.errValue(), errValue);
        QCOMPARE(m.isEdit(), errValue);
        QCOMPARE(m.errMsg2(), errMsg2);
        QCOMPARE((QList<int> {m.controlMode(), m.gainFactor(), m.sensorDelay(), m.rampTime()}),
                 (QList<int> {1, 3, 10, 4}));
        QCOMPARE(completed.count(), 1);
    }

    // A write whose exchange failed goes out again and leaves the last refusal's text alone.
    void failedWriteRepeats()
    {
        Model m;
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        mFix.valve->model.addHandler("s:02",
                                     [](SimValveState &, const QByteArray &) { return QByteArray("E:000041"); });
        m.onCommandApply(1, 3, 10, 5);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(m.errMsg2(), QStringLiteral("E:000041"));

        int calls = 0;
        mFix.valve->model.addHandler("s:02", [&calls](SimValveState &s, const QByteArray &line) {
            if (++calls == 1)
                return QByteArray(); // silence: a failed exchange
            s.config.rampTimeIdx = 5;
            return line.trimmed();
        });
        QSignalSpy errMsg2(&m, &Model::signalEventChangedErrMsg2);
        m.onCommandApply(1, 3, 10, 5);
        QVERIFY(answerUntil(*mFix.valve, [&] { return calls == 1 && mFix.valve->pending() == 0; }));
        QCOMPARE(m.step(), int(Model::StepWrite));
        QCOMPARE(m.errMsg2(), QStringLiteral("E:000041"));
        QCOMPARE(errMsg2.count(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(m); }));
        QCOMPARE(mFix.valve->countSent("s:0213A50000"), 3);
        QCOMPARE(m.errMsg2(), QString());
        QVERIFY(!m.errValue());
    }

    // The dialog: the lists show the load in the valve's order, the mode is shown but never
    // offered, a chosen factor goes out as its index, and a read-back that differs paints red.
    void dialogShowsAndAppliesItsLists()
    {
        DialogTestDriver::View view;
        auto *m = view.openModel<Model>("PressureCtrlSetupDlg");
        QVERIFY(m);
        QVERIFY(!view.dialog->property("isModal").toBool());
        QCOMPARE(view.dialog->property("titleText").toString(), QStringLiteral("Pressure control setup"));
        auto combo = [&](const char *name) { return view.item(name)->property("combo").value<QObject *>(); };
        QVERIFY(!combo("gainFactorChoice")->property("enabled").toBool());
        QVERIFY(!view.item("applyButton")->property("enabled").toBool());

        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(combo("controlModeChoice")->property("displayText").toString(), QStringLiteral("fixed downstream"));
        QCOMPARE(combo("gainFactorChoice")->property("displayText").toString(), QStringLiteral("0.2300"));
        QCOMPARE(combo("sensorDelayChoice")->property("displayText").toString(), QStringLiteral("0.35"));
        QCOMPARE(combo("rampTimeChoice")->property("displayText").toString(), QStringLiteral("2.0"));
        QCOMPARE(combo("gainFactorChoice")->property("count").toInt(), 23);
        QCOMPARE(combo("sensorDelayChoice")->property("count").toInt(), 16);
        QCOMPARE(combo("rampTimeChoice")->property("count").toInt(), 21);
        QVERIFY(!combo("controlModeChoice")->property("enabled").toBool());
        QVERIFY(combo("gainFactorChoice")->property("enabled").toBool());
        QVERIFY(!m->isEdit());
        QVERIFY(!view.item("editIndicator")->property("visible").toBool());

        // Unchanged, Apply sends nothing.
        QVERIFY(QMetaObject::invokeMethod(view.item("applyButton"), "click"));
        QCOMPARE(mFix.valve->pending(), 0);
        QCOMPARE(m->step(), int(Model::StepReady));

        // "0.0500", the last of the list; the valve keeps its old gain.
        mFix.valve->model.addHandler("s:02", [](SimValveState &, const QByteArray &line) { return line.trimmed(); });
        combo("gainFactorChoice")->setProperty("currentIndex", 22);
        QCOMPARE(combo("gainFactorChoice")->property("displayText").toString(), QStringLiteral("0.0500"));
        QVERIFY(m->isEdit());
        QVERIFY(view.item("editIndicator")->property("visible").toBool());
        QVERIFY(QMetaObject::invokeMethod(view.item("applyButton"), "click"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m) && mFix.valve->pending() == 0; }));
        QCOMPARE(mFix.valve->sent.mid(1), QStringList({"s:021MA40000", "i:02"}));
        QVERIFY(m->errValue());
        QCOMPARE(combo("gainFactorChoice")->property("textColor").value<QColor>(), QColor("#FF0000"));
        QCOMPARE(combo("controlModeChoice")->property("textColor").value<QColor>(), QColor("#FF0000"));
        QVERIFY(view.item("editIndicator")->property("visible").toBool());
        view.close();
    }
};

QTEST_MAIN(TestPressureCtrlSetupDlg)
#include "tst_pressurectrlsetupdlg.moc"
