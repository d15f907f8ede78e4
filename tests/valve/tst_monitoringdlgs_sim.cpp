#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "valve/FatalErrorDlgModel.h"
#include "valve/ValveCycleCounterDlgModel.h"
#include "valve/ValvePowerFailStatusDlgModel.h"
#include "valve/ValveRecoveryDlgModel.h"

#include <QtTest>

#include <memory>

// The watching dialogs' models through the real chain (provider, link worker, serial
// transport, pseudo-terminal) against the simulated valve: one pass of each, and the recovery
// dialog's reboot, reconnect and reload.
class TestMonitoringDlgsSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = testProvider();
    std::unique_ptr<ValveSimulator> sim;

    static bool scanning(const DialogModelBase &m) { return m.strStatus().startsWith("scan-rate "); }

private slots:
    void init()
    {
        sim = std::make_unique<ValveSimulator>();
        QVERIFY(sim->start());
        sim->withState([](SimValveState &s) {
            s.maintenance.controlCycles = 17;
            s.maintenance.totalControlCycles = 9999999999LL;
            s.maintenance.isolationCycles = 3;
            s.maintenance.totalIsolationCycles = 250;
            s.maintenance.pfoPerformedCycles = 6;
        });
        p->start();
        p->connectDevice(0, sim->devicePath());
        p->setMonitoringCycle(20);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), int(ValveEnumDef::LOAD_COMPLETED), 15000);
    }
    void cleanup()
    {
        p->stop();
        sim.reset();
    }

    void cycleCounterPass()
    {
        ValveCycleCounterDlgModel m;
        QTRY_VERIFY_WITH_TIMEOUT(scanning(m), 10000);
        QCOMPARE(m.controlCycles(), 17LL);
        QCOMPARE(m.totalControlCycles(), 9999999999LL);
        QCOMPARE(m.isolationCycles(), 3LL);
        QCOMPARE(m.totalIsolationCycles(), 250LL);
        QCOMPARE(m.errMsg(), QString());
    }

    void powerFailPass()
    {
        ValvePowerFailStatusDlgModel m;
        QSignalSpy points(&m, &ValvePowerFailStatusDlgModel::signalEventAddedVoltagePoint);
        QTRY_VERIFY_WITH_TIMEOUT(scanning(m), 10000);
        QCOMPARE(points.count(), 10);
        QCOMPARE(m.performedCycles(), 6);
        QVERIFY(qAbs(m.currentVoltage() - 24000) < 100);
        QVERIFY(!m.errCurrentVoltage() && !m.errPerformedCycles());
    }

    void fatalErrorPass()
    {
        sim->withState([](SimValveState &s) { simEnterFatalError(s, 26); });
        sim->withState([](SimValveState &s) { s.config.refuseReads << "b:3312"; });
        FatalErrorDlgModel m;
        QTRY_VERIFY_WITH_TIMEOUT(scanning(m), 10000);
        QCOMPARE(m.fatalErrStatus(), 26);
        QCOMPARE(m.err01Pos(), int(sim->state().maintenance.fatalErrPos[0][0]));
        QCOMPARE(m.err02TotalPos(), 4100000);
        QVERIFY(m.support02Pos());
        QVERIFY(!m.support03Pos());
        QTRY_COMPARE_WITH_TIMEOUT(p->mode(), int(ValveEnumDef::MODE_FATAL_ERROR), 5000);
    }

    // A valve in fatal error rebooted from the recovery dialog: the reboot, the wait for the
    // link, the reload followed as progress, then the restarted valve watched again.
    void recoveryRebootsReconnectsAndReloads()
    {
        sim->withState([](SimValveState &s) {
            simEnterFatalError(s, 40);
            s.maintenance.rebootSilenceMs = 300;
            s.maintenance.initModeMs = 200;
        });
        ValveRecoveryDlgModel m;
        QTRY_VERIFY_WITH_TIMEOUT(m.isFatalErrStatusRead() && m.isSvcRequestRead(), 10000);
        QCOMPARE(m.fatalErrStatus(), 40);
        QSignalSpy statuses(&m, &ValveRecoveryDlgModel::signalEventChangedStrStatus);
        QSignalSpy progress(&m, &ValveRecoveryDlgModel::signalEventChangedProgress);
        QSignalSpy connects(p, &ValveSProvider::signalResultConnect);
        m.onCommandReboot();
        QTRY_VERIFY_WITH_TIMEOUT(m.step() >= ValveRecoveryDlgModel::StepReadCode, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m.isFatalErrStatusRead(), 10000);
        QCOMPARE(m.fatalErrStatus(), 0);
        QVERIFY(m.reConnect());
        QVERIFY(sim->requests().contains("c:8201"));
        QVERIFY(!connects.isEmpty() && connects.first().at(0).toBool());

        QStringList seen;
        for (const QList<QVariant> &a : statuses)
            seen << a.at(0).toString();
        QCOMPARE(seen.mid(0, 3), QStringList({"reboot", "reboot wait", "reconnect..."}));
        QVERIFY(seen.at(3).startsWith("scan-rate "));
        QList<int> shown;
        for (const QList<QVariant> &a : progress)
            shown << a.at(0).toInt();
        // Load progress 16 of 32 is half way.
        QVERIFY2(shown.contains(50), qPrintable(QString::number(shown.size())));
        QCOMPARE(shown.last(), 100);
        QCOMPARE(p->loadProgress(), int(ValveEnumDef::LOAD_COMPLETED));
    }
};

QTEST_GUILESS_MAIN(TestMonitoringDlgsSim)
#include "tst_monitoringdlgs_sim.moc"
