#include "command/ValveSProvider.h"
#include "pressure/ControlZeroDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"
#include "valve/AdvancedToolTestDlgModel.h"
#include "valve/ValveCalibrationExDlgModel.h"
#include "valve/ValveCariblationDlgModel.h"
#include "valve/ValveSetupDlgModel.h"

#include <QtTest>

#include <memory>

// The valve setup, advanced test, both ADC calibration and sensor zero dialogs against the
// simulated valve through the real chain (provider, link worker, serial port, pty), with the
// status poll running as the main window runs it: what each dialog sends is what the valve
// does, and what the valve reports is what the dialog shows.
class TestValveDialogsSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    ValveSimulator mSim;

    // The lines the valve received since `from`, the status polls left out.
    QStringList received(int from) const
    {
        QStringList out;
        const QList<QByteArray> lines = mSim.requests();
        for (int i = from; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith("x:10"))
                out << QString::fromLatin1(lines.at(i));
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        QVERIFY(mSim.start());
        p = ValveSProvider::getInstance();
        p->start();
        p->connectDevice(0, mSim.devicePath());
        p->setMonitoringCycle(20);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        // The first status line has set the access mode: the valve's own (remote).
        QTRY_COMPARE(p->valveSpeed(), qint64(1000));
    }

    void cleanupTestCase()
    {
        p->stop();
        mSim.stop();
    }

    // Load, an Apply the valve takes, then a speed it refuses: the refusal shows until the
    // read-back, the flag after it; a speed above the maximum never leaves the dialog.
    void valveSetup()
    {
        ValveSetupDlgModel model;
        QSignalSpy loaded(&model, &ValveSetupDlgModel::signalEventCompletedLoad);
        QVERIFY(loaded.wait(5000));
        QCOMPARE(model.valveSpeed(), 1000);
        QCOMPARE(model.valveMaxSpeed(), 2500);
        QVERIFY(model.isSupportPFO());
        QCOMPARE(model.eventSync(), 3);

        QSignalSpy applied(&model, &ValveSetupDlgModel::signalEventCompletedApply);
        model.onCommandApply(800, 0, 2, 0, 0, 1, 2);
        QVERIFY(applied.wait(5000));
        QCOMPARE(mSim.state().valveSpeed, 800);
        QCOMPARE(mSim.state().config.valveSetup, QByteArray("01002020"));
        QVERIFY(!model.errValveSpeed() && !model.errEventSync() && !model.errTargetPosNetworkFail());
        QVERIFY(!model.isEdit());
        QCOMPARE(model.errMsg(), QString());

        int from = mSim.requests().size();
        QSignalSpy errors(&model, &ValveSetupDlgModel::signalEventChangedErrMsg);
        model.onCommandApply(0, 0, 2, 0, 0, 1, 2);
        QVERIFY(applied.wait(5000));
        QCOMPARE(received(from).first(), QStringLiteral("V:000000"));
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("E:000002"));
        QCOMPARE(model.errMsg(), QString());
        QVERIFY(model.errValveSpeed());
        QVERIFY(!model.errSyncMode());
        QVERIFY(model.isEdit());
        QCOMPARE(mSim.state().valveSpeed, 800);

        from = mSim.requests().size();
        model.onCommandApply(12345, 0, 2, 0, 0, 1, 2);
        QCOMPARE(model.errMsg2(), QStringLiteral("value out of range: 0 \u2026 2500"));
        QVERIFY(!model.isStepTimerActive());
        QVERIFY(received(from).isEmpty());
        QCOMPARE(loaded.count(), 1);
    }

    // Test mode shows once the valve's status line carries it; soft open moves the valve; a
    // refused soft close shows the valve's text.
    void advancedTest()
    {
        AdvancedToolTestDlgModel model;
        model.onCommandSetTestMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(model.isTestMode(), 5000);
        model.onCommandSoftOpen();
        QTRY_COMPARE_WITH_TIMEOUT(p->mode(), int(ValveEnumDef::MODE_OPEN), 5000);
        mSim.setReplyOverride("CS:", "E:000044");
        model.onCommandSoftClose();
        QTRY_COMPARE_WITH_TIMEOUT(model.errMsg(), QStringLiteral("E:000044"), 5000);
        mSim.clearReplyOverrides();
        model.onCommandEncoderZero();
        QCOMPARE(model.errMsg(), QString());
        model.onCommandSetTestMode(false);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isTestMode(), 5000);
        QCOMPARE(model.errMsg(), QString());
    }

    // "Sensor 02" under zero calibration reaches the valve as "G:12" and is completed.
    void calibrationByChannel()
    {
        ValveCalibrationExDlgModel model;
        QSignalSpy result(&model, &ValveCalibrationExDlgModel::signalEventResult);
        const int from = mSim.requests().size();
        model.onCommandZeroCalibration("Sensor 02");
        QVERIFY(result.wait(5000));
        QCOMPARE(result.at(0).at(0).toBool(), true);
        QCOMPARE(received(from), QStringList {"G:12"});
    }

    // The older calibration: the zero adjustment off with the valve's sensor operation and ratio
    // kept, then gain "G:" and zero "Z:", which then leaves the sensor offsets alone.
    void olderCalibration()
    {
        ValveCariblationDlgModel model;
        QTRY_VERIFY_WITH_TIMEOUT(model.progress() == 100, 5000);
        QVERIFY(model.isZeroEnable());
        model.onCommandZeroEnable(false);
        QTRY_VERIFY_WITH_TIMEOUT(!model.isZeroEnable() && model.progress() == 100, 5000);
        QCOMPARE(mSim.state().config.sensorOp, 2);
        QCOMPARE(mSim.state().config.ratio, qint64(2500));

        QSignalSpy result(&model, &ValveCariblationDlgModel::signalEventResult);
        const int from = mSim.requests().size();
        model.onCommandGainCalibration();
        QVERIFY(result.wait(5000));
        model.onCommandZeroCalibration();
        QVERIFY(result.wait(5000));
        QCOMPARE(received(from), (QStringList {"G:", "Z:"}));
        QCOMPARE(result.at(0).at(0).toBool(), true);
        QCOMPARE(result.at(1).at(0).toBool(), true);
        QCOMPARE(mSim.state().config.sensorOffset[0], qint64(-123));
    }

    // The zero dialog opens the valve, enables the zero adjustment and zeroes the sensors, and
    // its read cycle shows each step.
    void sensorZero()
    {
        mSim.withState([](SimValveState &s) {
            s.config.zeroEnable = false;
            s.mode = ValveEnumDef::MODE_CLOSED;
            s.targetPosition = 0;
            s.position = 0;
        });
        ControlZeroDlgModel model;
        QTRY_VERIFY_WITH_TIMEOUT(model.strStatus().startsWith("scan-rate "), 5000);
        QCOMPARE(model.sensor01Offset(), -123);
        QCOMPARE(model.sensor02Offset(), 45);
        QCOMPARE(model.posPosition(), 0);

        model.onCommandOpenValve();
        QTRY_VERIFY_WITH_TIMEOUT(model.isOpenedValve(), 5000);
        QCOMPARE(model.posPosition(), 100);
        model.onCommandZeroEnable();
        QTRY_COMPARE_WITH_TIMEOUT(model.zeroEnable(), 1, 5000);
        QCOMPARE(mSim.state().config.ratio, qint64(2500));
        model.onCommandZero();
        QTRY_VERIFY_WITH_TIMEOUT(model.sensor01Offset() == 0 && model.sensor02Offset() == 0, 5000);
        QCOMPARE(model.errMsg(), QString());
        QCOMPARE(model.errMsg2(), QString());
    }
};

QTEST_MAIN(TestValveDialogsSim)
#include "tst_valvedialogssim.moc"
