#include "command/ValveSProvider.h"
#include "pressure/PressureCtrlFloatSetupDlgModel.h"
#include "pressure/PressureCtrlSetupDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/ScriptedValve.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// Both pressure-control setups against the simulated valve through the real chain: what an
// Apply writes is what the valve holds, a write the valve does not keep is flagged, and a read
// the valve leaves unanswered is asked again.
class TestPressureCtrlSetupSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        p = testProvider();
    }

    void cleanup() { p->stop(); }

    void extendedSetup()
    {
        using Model = PressureCtrlFloatSetupDlgModel;
        ValveSimulator sim;
        QVERIFY(startAndLoad(p, sim));
        auto m = std::make_unique<Model>();
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::kReadyStep), 10000);
        QCOMPARE(m->adapGainFactor(), QStringLiteral("1.2500"));
        QCOMPARE(m->fixed2IGain(), QStringLiteral("0.25"));

        // Gain and the fixed 2 direction edited; the valve keeps them.
        m->onCommandSetEditAdapGainFactor();
        m->onCommandSetEditFixed2CtrlDir();
        auto apply = [&](const QString &gain, const QString &fixed1PGain) {
            m->onCommandApply(0, gain, "0.0100", "0.15", "2.00", 1, fixed1PGain, "0.7500", "1.50", 0, 1, "4.5000",
                              "0.2500", "2.50", 1, 1);
        };
        apply("2.0000", "3.5000");
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::kReadyStep), 10000);
        QCOMPARE(sim.state().config.controller.value("02A04"), QByteArray("2.0000"));
        QCOMPARE(sim.state().config.controller.value("02C03"), QByteArray("1"));
        QVERIFY(!m->errAdapGainFactor() && !m->errFixed2CtrlDir());
        QVERIFY(!m->isEdit());

        // The valve acknowledges a P gain it does not keep, and leaves one read-back unanswered.
        sim.setReplyOverride("s:02B04", "s:02B04");
        sim.withState([](SimValveState &s) { s.config.silentReads.insert("i:02B04"); });
        m->onCommandSetEditFixed1PGain();
        apply("2.0000", "9.0000");
        QTRY_COMPARE_WITH_TIMEOUT(m->errMsg(), QStringLiteral("protocol error"), 10000);
        QCOMPARE(m->step(), Model::kReadStep + Model::IdxFixed1PGain);
        sim.withState([](SimValveState &s) { s.config.silentReads.clear(); });
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::kReadyStep), 10000);
        sim.clearReplyOverrides();
        QCOMPARE(m->errMsg(), QString());
        QVERIFY(m->errFixed1PGain());
        QVERIFY(m->isEdit());
        QCOMPARE(sim.state().config.controller.value("02B04"), QByteArray("3.5"));
        QCOMPARE(m->fixed1PGain(), QStringLiteral("3.5"));
    }

    void basicSetup()
    {
        using Model = PressureCtrlSetupDlgModel;
        ValveSimulator sim;
        sim.withState([](SimValveState &s) {
            s.config.gainFactorIdx = 3;
            s.config.sensorDelayIdx = 10;
            s.config.rampTimeIdx = 4;
        });
        QVERIFY(startAndLoad(p, sim));
        auto m = std::make_unique<Model>();
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::StepReady), 10000);
        QCOMPARE(m->gainFactor(), 3);
        QCOMPARE(m->sensorDelay(), 10);
        QCOMPARE(m->rampTime(), 4);

        m->onCommandApply(m->controlMode(), 22, 0, 20);
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::StepReady), 10000);
        QCOMPARE(sim.state().config.gainFactorIdx, 22);
        QCOMPARE(sim.state().config.sensorDelayIdx, 0);
        QCOMPARE(sim.state().config.rampTimeIdx, 20);
        QVERIFY(!m->errValue());
        QCOMPARE(m->gainFactor(), 3);
    }
};

QTEST_MAIN(TestPressureCtrlSetupSim)
#include "tst_pressurectrlsetupsim.moc"
