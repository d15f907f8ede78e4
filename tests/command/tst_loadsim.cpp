#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/LoadChain.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The load against the simulated valve through the real chain: provider, link worker,
// serial transport, pseudo-terminal.
namespace {

// The requests from the last "i:83" on, without the status polls.
QList<QByteArray> lastChain(const ValveSimulator &sim)
{
    QList<QByteArray> all = sim.requests();
    all.removeAll("x:10");
    const int from = all.lastIndexOf("i:83");
    return from < 0 ? QList<QByteArray>() : all.mid(from);
}

// The values from the last restart on rise by one each time to 32, reported twice.
bool risesOneByOne(const QList<int> &values)
{
    const int from = values.lastIndexOf(1);
    if (from < 0)
        return false;
    return values.mid(from) == LoadChain::fullProgress();
}

} // namespace

class TestLoadSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = testProvider();
    ValveSimulator *sim = nullptr;

    void connectToSim()
    {
        p->start();
        p->connectDevice(0, sim->devicePath());
    }

private slots:
    void init()
    {
        sim = new ValveSimulator;
        QVERIFY(sim->start());
    }

    void cleanup()
    {
        p->stop();
        delete sim;
        sim = nullptr;
    }

    // Connect with the status poll running: progress 1 to 32 in order, and what the load
    // announces at 32 is the valve's configuration.
    void fullLoadAnnouncesTheValve()
    {
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        struct Seen
        {
            QString valveID, firmware;
            double s01 = 0, s02 = 0;
            int interface = 0, resolution = 0, dpUnit = 0, axis = 0, decades = 0, maxSpeed = 0;
            int sp6Position = 0, sp3Pressure = 0, sensorOp = 0, offset1 = 0, offset2 = 0, prec2 = 0;
            bool pfo = false, zero = false;
            int announcedS01 = 0;
        } seen;
        QMetaObject::Connection c1 = connect(p, &ValveSProvider::signalEventChangedLoadProgress, this, [&](int v) {
            if (v != 32)
                return;
            seen.valveID = p->valveID();
            seen.firmware = p->firmwareVersion();
            seen.s01 = p->s01FullScale();
            seen.s02 = p->s02FullScale();
            seen.prec2 = p->s02FullScalePrec();
            seen.interface = p->interface();
            seen.pfo = p->isSupportPFO();
            seen.resolution = p->positionResolution();
            seen.dpUnit = p->pressureDpUnit();
            seen.axis = p->pressureAxisMode();
            seen.decades = p->pressureDecades();
            seen.maxSpeed = p->valveMaxSpeed();
            seen.sp6Position = p->setPoint06Position();
            seen.sp3Pressure = p->setPoint03Pressure();
            seen.sensorOp = p->sensorOperation();
            seen.zero = p->zeroEnable();
            seen.offset1 = p->sensor01Offset();
            seen.offset2 = p->sensor02Offset();
        });
        QMetaObject::Connection c2 =
            connect(p, &ValveSProvider::signalEventChangedS01FullScale, this, [&] { ++seen.announcedS01; });
        sim->withState([](SimValveState &s) {
            s.mode = 4;
            s.position = 100000;
            s.targetPosition = 100000;
        });
        connectToSim();
        p->setMonitoringCycle(20);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        disconnect(c1);
        disconnect(c2);
        QVERIFY2(risesOneByOne(LoadChain::progress(progress)), qPrintable(QString::number(progress.count())));
        QCOMPARE(lastChain(*sim), LoadChain::lines());

        QCOMPARE(seen.valveID, QStringLiteral("6-1-2-4EP-4-4-AA-A-S-1A00-0000-0001000000"));
        QCOMPARE(seen.firmware, QStringLiteral("624P1D01A0001E0"));
        QCOMPARE(seen.s01, 1000.0);
        QCOMPARE(seen.s02, 0.25);
        QCOMPARE(seen.prec2, 4);
        QCOMPARE(seen.interface, 2);
        QVERIFY(seen.pfo);
        QCOMPARE(seen.resolution, 10000);
        QCOMPARE(seen.dpUnit, 2);
        QCOMPARE(seen.axis, 1);
        QCOMPARE(seen.decades, 1);
        QCOMPARE(seen.maxSpeed, 2500);
        QCOMPARE(seen.sp6Position, 100000);
        QCOMPARE(seen.sp3Pressure, -300);
        QCOMPARE(seen.sensorOp, 2);
        QVERIFY(seen.zero);
        QCOMPARE(seen.offset1, -123);
        QCOMPARE(seen.offset2, 45);
        QCOMPARE(seen.announcedS01, 1);
        QVERIFY(!p->isSealingType()); // character 12 of the dashed ID is "4"
        QCOMPARE(p->adapRampTime(), QStringLiteral("2.00"));
        QCOMPARE(p->fixed1IGain(), QStringLiteral("0.75"));
        QCOMPARE(p->s01Unit(), 4);
        // The poll ran beside the load and its values are live.
        QTRY_COMPARE(p->mode(), 4);
        QTRY_COMPARE(p->currPosition(), 100000);
    }

    // Two restarts in a row and then a reconnect in the middle of a chain: every stale reply
    // is dropped, so the last chain reads each step once and completes once.
    void staleRepliesAfterRestarts()
    {
        connectToSim();
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);

        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        p->reLoad();
        p->reLoad();
        QTRY_COMPARE_WITH_TIMEOUT(LoadChain::progress(progress).count(32), 2, 10000);
        QCOMPARE(lastChain(*sim), LoadChain::lines());
        QList<QByteArray> all = sim->requests();
        QCOMPARE(all.mid(all.size() - 32, 2), QList<QByteArray>({"i:83", "i:83"}));

        // Slow the line so the reconnect lands mid-chain.
        sim->setBaudRate(9600);
        progress.clear();
        p->reLoad();
        QTRY_VERIFY_WITH_TIMEOUT(p->loadProgress() >= 8, 10000);
        p->reConnectDevice();
        QCOMPARE(p->loadProgress(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(LoadChain::progress(progress).count(32), 2, 20000);
        QVERIFY(risesOneByOne(LoadChain::progress(progress)));
        QCOMPARE(lastChain(*sim), LoadChain::lines());
    }

    // A valve that keeps refusing a load read while the link is up: the read is asked again
    // once per answered poll, never in a loop that starves the poll.
    void refusedStepIsAskedOncePerPoll()
    {
        sim->withState([](SimValveState &s) { s.config.refuseReads.insert("i:60"); });
        connectToSim();
        p->setMonitoringCycle(10);
        QTRY_VERIFY_WITH_TIMEOUT(sim->requests().count("i:60") >= 6, 10000);
        const QList<QByteArray> lines = sim->requests();
        int previous = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i) != "i:60")
                continue;
            if (previous >= 0)
                QVERIFY2(lines.mid(previous + 1, i - previous - 1).contains("x:10"), qPrintable(QString::number(i)));
            previous = i;
        }
        QCOMPARE(p->loadProgress(), 6);
        sim->withState([](SimValveState &s) { s.config.refuseReads.clear(); });
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    }

    // Refusals at the steps with a rule of their own; the load completes each time.
    void refusedSteps_data()
    {
        QTest::addColumn<QByteArrayList>("refused");
        QTest::addColumn<QByteArrayList>("after"); // the requests that follow "j:07"
        QTest::addColumn<int>("maxSpeed");
        const QByteArrayList setPoints = {"j:01", "j:02", "j:03", "j:04", "j:05", "j:06", "i:69"};
        QTest::newRow("step 9") << QByteArrayList {"i:02A04"} << (QByteArrayList {"i:02A04", "i:02Z00"} + setPoints)
                                << 2500;
        QTest::newRow("step 9 and 24") << QByteArrayList {"i:02A04", "i:02Z00"}
                                       << (QByteArrayList {"i:02A04", "i:02Z00", "i:02"} + setPoints) << 2500;
        QTest::newRow("step 24") << QByteArrayList {"i:02Z00"}
                                 << (QByteArrayList(LoadChain::lines().mid(8, 16)) + QByteArrayList {"i:02"} +
                                     setPoints)
                                 << 2500;
        QTest::newRow("step 31") << QByteArrayList {"i:69"} << QByteArrayList(LoadChain::lines().mid(8)) << 1000;
    }
    void refusedSteps()
    {
        QFETCH(QByteArrayList, refused);
        QFETCH(QByteArrayList, after);
        QFETCH(int, maxSpeed);
        sim->withState([&](SimValveState &s) {
            for (const QByteArray &c : refused)
                s.config.refuseReads.insert(c);
        });
        connectToSim();
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        const QList<QByteArray> chain = lastChain(*sim);
        QCOMPARE(chain.mid(chain.indexOf("j:07") + 1), QList<QByteArray>(after));
        QCOMPARE(p->valveMaxSpeed(), maxSpeed);
    }
};

QTEST_GUILESS_MAIN(TestLoadSim)
#include "tst_loadsim.moc"
