#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"
#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"

#include <QtTest>

using Model = AdvancedToolDiskHoriCalibDlgModel;

// The disk horizontal calibration tool against the simulated valve through the real chain:
// the offset written in its bracket is what the valve keeps and the dialog shows, and after a
// reboot the dialog waits for the reload and reads the offset again.
class TestDiskHoriCalibSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    ValveSimulator mSim;

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mSim.withState([](SimValveState &s) {
            s.maintenance.params[Model::kSyncOffsetParam] = -300;
            s.maintenance.rebootSilenceMs = 200;
            s.maintenance.initModeMs = 300;
        });
        QVERIFY(mSim.start());
        p = ValveSProvider::getInstance();
        p->start();
        p->connectDevice(0, mSim.devicePath());
        p->setMonitoringCycle(20);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    }

    void cleanupTestCase()
    {
        p->stop();
        mSim.stop();
    }

    void writeAndReboot()
    {
        Model model;
        QSignalSpy loaded(&model, &Model::signalEventCompletedLoad);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(model.currSyncOffset(), -300);

        model.onCommandSetSyncOffset(-5);
        QTRY_COMPARE_WITH_TIMEOUT(model.progress(), 100, 5000);
        QCOMPARE(mSim.state().maintenance.params[Model::kSyncOffsetParam], qint64(-5));
        QVERIFY(!mSim.state().maintenance.bracketOpen);
        QCOMPARE(model.currSyncOffset(), -5);
        QCOMPARE(model.errMsg2(), QString());

        // The valve keeps its parameters over the restart; this one is changed meanwhile to
        // show that the dialog reads it again.
        QList<int> modes;
        connect(p, &ValveSProvider::signalEventChangedMode, &model, [&modes, this] { modes << p->mode(); });
        model.onCommandReboot();
        QTRY_COMPARE_WITH_TIMEOUT(model.step(), int(Model::StepWaitLoad), 5000);
        QCOMPARE(model.progress(), 16);
        mSim.withState([](SimValveState &s) { s.maintenance.params[Model::kSyncOffsetParam] = 11; });
        // The main window reloads once the valve leaves its initial mode; here the test does. The
        // initial mode is brief: each change is recorded, as a late look at the mode may miss it.
        auto leftInit = [&modes] {
            const int init = modes.indexOf(int(ValveEnumDef::MODE_INIT));
            return init >= 0 && modes.indexOf(int(ValveEnumDef::MODE_CLOSED), init) > init;
        };
        QTRY_VERIFY_WITH_TIMEOUT(leftInit(), 10000);
        QCOMPARE(model.step(), int(Model::StepWaitLoad));
        p->reLoadOnLeavingInitialMode();
        QTRY_COMPARE_WITH_TIMEOUT(model.progress(), 100, 10000);
        QCOMPARE(p->loadProgress(), 32);
        QCOMPARE(model.currSyncOffset(), 11);
        QCOMPARE(mSim.state().maintenance.params[Model::kSyncOffsetParam], qint64(11));
    }
};

QTEST_GUILESS_MAIN(TestDiskHoriCalibSim)
#include "tst_diskhoricalibsim.moc"
