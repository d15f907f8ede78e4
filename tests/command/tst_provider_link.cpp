#include "command/CoreService.h"
#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>

// The provider with its real worker threads: start and stop in one process (the provider is a
// singleton, so every case starts it and stops it again), and the chain to the simulated valve.
class TestProviderLink : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;

private slots:
    void initTestCase() { p = testProvider(); }

    void runningReportedOnceEachWayAndThreadsEnd()
    {
        QSignalSpy running(p, &ValveSProvider::signalEventChangedIsRunning);
        p->start();
        QVERIFY(!p->isRunning());
        QPointer<QThread> link = p->linkThread();
        QPointer<QThread> dfu = p->firmwareThread();
        QVERIFY(link && dfu);
        std::atomic<int> ended {0};
        connect(
            link, &QThread::finished, link, [&ended] { ++ended; }, Qt::DirectConnection);
        connect(
            dfu, &QThread::finished, dfu, [&ended] { ++ended; }, Qt::DirectConnection);

        // A second start while started keeps the one pair of workers.
        p->start();
        QCOMPARE(p->linkThread(), link.data());
        QTRY_COMPARE(running.count(), 1);
        QCOMPARE(running.at(0).at(0).toBool(), true);
        QVERIFY(p->isRunning());
        // A repeated start report while running says nothing new.
        p->onStartWorker();
        QCOMPARE(running.count(), 1);

        p->stop();
        QCOMPARE(ended.load(), 2);
        QVERIFY(!link && !dfu);
        QVERIFY(!p->linkThread() && !p->firmwareThread());
        QCOMPARE(running.count(), 2);
        QCOMPARE(running.at(1).at(0).toBool(), false);
        p->stop();
        QCOMPARE(running.count(), 2);
    }

    // A start report still queued when stop runs must not mark the stopped provider running.
    void stopBeforeTheStartIsDelivered()
    {
        QSignalSpy running(p, &ValveSProvider::signalEventChangedIsRunning);
        p->start();
        p->stop();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(running.count(), 0);
        QVERIFY(!p->isRunning());
    }

    // A worker stuck in its thread must not make closing hang.
    void stopIsBoundedWhenAThreadHangs()
    {
        p->start();
        QSemaphore release;
        QObject blocker;
        blocker.moveToThread(p->linkThread());
        QSemaphore entered;
        QMetaObject::invokeMethod(&blocker, [&] {
            entered.release();
            release.acquire();
        });
        entered.acquire();
        QThread *stuck = p->linkThread();
        p->setThreadStopWaitForTest(50);
        p->stop();
        p->setThreadStopWaitForTest(5000);
        QVERIFY(!p->isRunning());
        QVERIFY(p->abandonedThreads().contains(stuck));
        QVERIFY(stuck->isRunning());
        release.release();
        QVERIFY(stuck->wait(5000));
    }

    void coreServiceStartsOncePerStart()
    {
        CoreService *core = CoreService::getInstance();
        QSignalSpy started(core, &CoreService::signalEventStarted);
        core->stop(); // never started: returns at once
        QVERIFY(!core->isStarted());
        core->start();
        QVERIFY(!core->isStarted());
        QTRY_COMPARE(started.count(), 1);
        QVERIFY(core->isStarted());
        core->stop();
        QVERIFY(!core->isStarted());
        QCOMPARE(started.count(), 1);
    }

    // The command reaches the worker in its thread and its step and result come back through the relays.
    void firmwareCommandIsRelayedBothWays()
    {
        QSignalSpy result(p, &ValveSProvider::signalResultDFU);
        QSignalSpy step(p, &ValveSProvider::signalEventChangedDFUStep);
        p->start();
        p->firmwareUpdate("/dev/null", 38400, 8, 1, 0, "k1", "k2", "a1", "a2");
        QTRY_COMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), false);
        QCOMPARE(result.first().at(1).toString(), QStringLiteral("CPU1 kernel: open failed : k1"));
        QCOMPARE(step.count(), 2);
        QCOMPARE(p->dFUStep(), 0);
        p->stop();
    }

    // A connect to the simulated valve starts the load with "i:83" as soon as the link is up
    // (twice: once for the connect, once for the first good exchange), the load completes, and a custom command
    // comes back to its requester alone.
    void connectLoadsAndCustomCommandRoundTrip()
    {
        ValveSimulator sim;
        QVERIFY(sim.start());
        p->start();
        QSignalSpy connected(p, &ValveSProvider::signalEventChangedIsConnected);
        QSignalSpy result(p, &ValveSProvider::signalResultConnect);
        p->connectDevice(0, sim.devicePath());
        QTRY_COMPARE(result.count(), 1);
        QVERIFY(result.first().at(0).toBool());
        QCOMPARE(p->connectionInfo(), sim.devicePath() + "-38400-7-1-E");
        QTRY_VERIFY(p->isConnected());
        QTRY_COMPARE(sim.requests().count("i:83"), 2);
        QTRY_COMPARE(p->loadProgress(), 32);
        QTRY_VERIFY(p->retryConnect());
        QCOMPARE(p->valveID(), QStringLiteral("6-1-2-4EP-4-4-AA-A-S-1A00-0000-0001000000"));

        QSignalSpy custom(p, &ValveSProvider::signalEventWrittenCustomRequest);
        p->customCommand(QStringLiteral("i:82"), this, 7);
        QVERIFY(custom.wait(3000));
        QCOMPARE(custom.count(), 1);
        const auto reply = custom.first().at(0).value<ValveResponseDto>();
        QCOMPARE(reply.mRequester, static_cast<void *>(this));
        QCOMPARE(reply.mUserValue, 7);
        QVERIFY(reply.mIsSucc);
        QCOMPARE(reply.mResponse, QStringLiteral("i:82624P1D01A0001E0"));

        sim.setFault(FaultMode::Refuse, 1);
        p->customCommand(QStringLiteral("i:82"), this, 0);
        QVERIFY(custom.wait(3000));
        const auto refused = custom.last().at(0).value<ValveResponseDto>();
        QVERIFY(!refused.mIsSucc);
        QCOMPARE(refused.mErrMsg, QStringLiteral("E:000020"));
        p->stop();
        sim.stop();
    }
};

QTEST_GUILESS_MAIN(TestProviderLink)
#include "tst_provider_link.moc"
