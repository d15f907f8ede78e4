#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"
#include "valve/SetPointPositionDlgModel.h"

#include <QtTest>

#include <memory>

// The set-point dialog against the simulated valve through the real chain: the load shows the
// valve's set points, an Apply lands in the valve, and closing brings the provider's cache
// (and with it the main window's set-point buttons) up to date.
class TestSetPointPositionSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
    }

    void applyReachesTheValveAndTheCache()
    {
        using Model = SetPointPositionDlgModel;
        ValveSimulator sim;
        ValveSProvider *p = ValveSProvider::getInstance();
        QVERIFY(startAndLoad(p, sim));

        auto m = std::make_unique<Model>();
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::kReadyStep), 10000);
        QCOMPARE(m->position02(), 20000);
        QCOMPARE(m->pressure03(), -300);

        m->onCommandApply(11000, 22000, 33000, 44000, 55000, 66000, 110000, 220000, 330000, 440000, 550000, -5);
        QTRY_COMPARE_WITH_TIMEOUT(m->step(), int(Model::kReadyStep), 10000);
        QCOMPARE(sim.state().config.setPoints[0].position, 11000);
        QCOMPARE(sim.state().config.setPoints[5].pressure, -5);
        QVERIFY(!m->errPosition01() && !m->errPressure06());
        QVERIFY(!m->isEdit());
        QCOMPARE(m->position02(), 20000);

        m.reset();
        QTRY_COMPARE_WITH_TIMEOUT(p->setPoint01Position(), 11000, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        QCOMPARE(p->setPoint06Pressure(), -5);
        p->stop();
    }
};

QTEST_MAIN(TestSetPointPositionSim)
#include "tst_setpointpositionsim.moc"
