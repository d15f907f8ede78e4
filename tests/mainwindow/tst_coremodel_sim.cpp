#include "CoreModelFixture.h"

#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The main window model against the simulated valve through the real chain: connect, load,
// the reload when the valve leaves its initial mode, live points and a motion command.
class TestCoreModelSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    CoreModelFixture f;
    std::unique_ptr<ValveSimulator> sim;

    int loads() const { return sim->requests().count("i:83"); }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
    }

    void init()
    {
        sim.reset(new ValveSimulator);
        QVERIFY(sim->start());
        QVERIFY(f.start(false));
    }

    void cleanup()
    {
        f.model.reset();
        sim.reset();
    }

    // The link reports up twice on a connect, each starting the load; the first completed load
    // finds the model's mode at its initial value and reads once more: three in all.
    void connectLoadsAgainAndShowsTheValve()
    {
        QmlCoreModel *m = f.model.get();
        QSignalSpy points(m, &QmlCoreModel::signalEventAddGraphPoint);
        m->onCommandConnect(QStringLiteral("Serial"), sim->devicePath());
        QTRY_VERIFY_WITH_TIMEOUT(m->getIsValveConnect(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(loads(), 3, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m->getLoadProgress(), 100, 10000);
        QCOMPARE(m->getMode(), 3);
        QVERIFY(m->getIsClose());
        QVERIFY(!m->getValveID().isEmpty());
        QCOMPARE(m->getFullScaleUnit(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(points.count() > 3, 5000);
        // Keys grow.
        for (int i = 1; i < points.count(); ++i)
            QVERIFY(points.at(i).at(0).toLongLong() >= points.at(i - 1).at(0).toLongLong());

        // Some polls later the load has not started again.
        const int seen = points.count();
        QTRY_VERIFY_WITH_TIMEOUT(points.count() >= seen + 5, 5000);
        QCOMPARE(loads(), 3);

        m->onCommandOpenPosition();
        QTRY_VERIFY_WITH_TIMEOUT(m->getIsOpen(), 5000);
        QCOMPARE(m->getCurrPos(), 100000);
        QCOMPARE(loads(), 3);
    }

    // The valve's refusal of a position write reaches the model's error signal.
    void refusedPositionIsReported()
    {
        QmlCoreModel *m = f.model.get();
        m->onCommandConnect(QStringLiteral("Serial"), sim->devicePath());
        QTRY_COMPARE_WITH_TIMEOUT(m->getLoadProgress(), 100, 10000);
        sim->setReplyOverride("R:", "E:000030");
        QSignalSpy errors(m, &QmlCoreModel::signalEventOccurError);
        m->onCommandWritePosition(50000);
        QVERIFY(errors.wait(5000));
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("E:000030"));
    }
};

QTEST_GUILESS_MAIN(TestCoreModelSim)
#include "tst_coremodel_sim.moc"
