#include "command/ValveSProvider.h"
#include "support/LoadChain.h"
#include "support/ScriptedValve.h"

#include <QtTest>

// The load chain at the provider's boundary: requests are queued as the link worker would
// queue them and answered one at a time by the simulated valve's command table.
namespace {

using Responder = ScriptedValve;

} // namespace

class TestLoadSequence : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();

private slots:
    void init()
    {
        p->connectDevice(0, QStringLiteral("/dev/null"));
        p->onChangedIsConnecting(true, true);
        p->setLoadProgress(0);
    }

    void cleanup() { p->onChangedIsConnecting(false, false); }

    void chainReadsEveryStepOnce()
    {
        Responder valve(p);
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        p->reLoad();
        valve.pumpAll();
        QCOMPARE(valve.sent, LoadChain::commands());
        QCOMPARE(LoadChain::progress(progress), LoadChain::fullProgress());
        QCOMPARE(p->valveMaxSpeed(), 2500);
        QCOMPARE(p->adapGainFactor(), QStringLiteral("1.2500"));
        QCOMPARE(p->fixed2CtrlDir(), 0);
        QCOMPARE(p->setPoint03Pressure(), -300);
    }

    // Two restarts in a row: only the current chain moves on, so each step is read once more
    // and the load completes once.
    void doubleReLoadDropsTheStaleReply()
    {
        Responder valve(p);
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        p->reLoad();
        p->reLoad();
        valve.pumpAll();
        QCOMPARE(valve.countSent("i:83"), 2);
        QCOMPARE(valve.countSent("i:82"), 1);
        QCOMPARE(valve.countSent("i:69"), 1);
        QCOMPARE(LoadChain::progress(progress).count(32), 2);
        QCOMPARE(p->loadProgress(), 32);
    }

    // A restart while "i:69" is outstanding: its late answer must not complete the new load,
    // which still reads every step.
    void staleMaxSpeedNeverCompletesANewLoad()
    {
        Responder valve(p);
        p->reLoad();
        QVERIFY(valve.pumpUntil("i:69"));
        QCOMPARE(p->loadProgress(), 31);
        p->reLoad();
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        valve.pumpOne(); // the stale "i:69"
        QCOMPARE(p->loadProgress(), 1);
        QVERIFY(progress.isEmpty());
        valve.pumpAll();
        QCOMPARE(valve.countSent("i:69"), 2);
        QCOMPARE(LoadChain::progress(progress).count(32), 2);
    }

    // A model's own "i:69" read is answered to it and leaves the running load alone.
    void modelMaxSpeedReadDoesNotComplete()
    {
        Responder valve(p);
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveMaxSpeed);
        p->reLoad();
        QVERIFY(valve.pumpUntil("i:80"));
        int token = 0;
        p->readValveMaxSpeed(&token, 0);
        valve.pumpOne(); // "i:80"
        valve.pumpOne(); // the model's "i:69"
        QCOMPARE(read.count(), 1);
        QCOMPARE(read.first().at(0).value<ValveResponseSimpleValueDto>().mValue, QStringLiteral("002500"));
        QCOMPARE(p->loadProgress(), 4);
    }

    void reconnectDuringALoadDropsItsReply()
    {
        Responder valve(p);
        p->reLoad();
        QVERIFY(valve.pumpUntil("j:07"));
        p->reConnectDevice();
        QCOMPARE(p->loadProgress(), 0);
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 0);
        QCOMPARE(valve.countSent("i:02A04"), 0);
        // The link comes up again: a fresh chain from the first step.
        p->onChangedIsConnecting(false, false);
        p->onChangedIsConnecting(true, false);
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
    }

    // Refusals of the controller block: the load goes on through the control-mode selection
    // and the basic configuration and still reaches the set points.
    void controllerRefusals_data()
    {
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("between"); // requests after "j:07" up to "j:01"
        QTest::addColumn<int>("pressureCtrlMode");
        QTest::newRow("adaptive block") << QStringList {"i:02A04"} << QStringList {"i:02A04", "i:02Z00"} << 2;
        QTest::newRow("adaptive block and mode")
            << QStringList {"i:02A04", "i:02Z00"} << QStringList {"i:02A04", "i:02Z00", "i:02"} << 2;
        QStringList block = LoadChain::commands().mid(8, 16);
        QTest::newRow("mode selection") << QStringList {"i:02Z00"} << (block << "i:02") << 2;
    }
    void controllerRefusals()
    {
        QFETCH(QStringList, refused);
        QFETCH(QStringList, between);
        QFETCH(int, pressureCtrlMode);
        Responder valve(p);
        valve.model.state().pressureCtrlMode = pressureCtrlMode;
        for (const QString &c : refused)
            valve.model.state().config.refuseReads.insert(c.toLatin1());
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        p->reLoad();
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
        const int from = valve.sent.indexOf("j:07") + 1;
        const int to = valve.sent.indexOf("j:01");
        QCOMPARE(valve.sent.mid(from, to - from), between);
        QCOMPARE(valve.sent.mid(to), LoadChain::commands().mid(24));
        QVERIFY(LoadChain::progress(progress).contains(25));
        QCOMPARE(p->pressureCtrlMode(), pressureCtrlMode);
    }

    void maxSpeedRefusedCompletesWith1000()
    {
        Responder valve(p);
        valve.model.state().config.refuseReads.insert("i:69");
        p->reLoad();
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
        QCOMPARE(p->valveMaxSpeed(), 1000);
        QCOMPARE(valve.countSent("i:69"), 1);
    }

    // Any other refused step is asked again until the valve answers, once per answered poll.
    void refusedStepIsAskedAgain()
    {
        Responder valve(p);
        QSignalSpy cycle(p, &ValveSProvider::signalCommandSetMonitoringCycle);
        p->setMonitoringCycle(10);
        const ValveRequestDto poll = cycle.first().at(1).value<ValveRequestDto>();
        auto pollAnswered = [&]() {
            ValveResponseDto reply(poll);
            reply.setOutcome(false, QString(), QDateTime::currentDateTime());
            p->onResponseData(reply);
        };
        valve.model.state().config.refuseReads.insert("i:60");
        p->reLoad();
        QVERIFY(valve.pumpUntil("i:60"));
        for (int i = 0; i < 5; ++i) {
            valve.pumpOne();
            QCOMPARE(valve.pending(), 0); // not at once
            pollAnswered();
            pollAnswered(); // a second poll before the answer asks nothing more
            QCOMPARE(valve.pending(), 1);
        }
        QCOMPARE(p->loadProgress(), 6);
        QCOMPARE(valve.countSent("i:60"), 6);
        valve.model.state().config.refuseReads.clear();
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
        QCOMPARE(p->sensor01Offset(), -123);
    }

    // With the link down every exchange fails at once: the step waits for the link instead of
    // spinning, and the link-up report restarts the chain.
    void failedStepWaitsForTheLink()
    {
        Responder valve(p);
        p->reLoad();
        QVERIFY(valve.pumpUntil("i:01"));
        p->onChangedIsConnecting(false, true);
        valve.model.state().config.silentReads.insert("i:01");
        valve.pumpOne();
        QCOMPARE(valve.pending(), 0);
        QCOMPARE(p->loadProgress(), 5);
        valve.model.state().config.silentReads.clear();
        p->onChangedIsConnecting(true, true);
        QCOMPARE(valve.sent.last(), QStringLiteral("i:83"));
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
    }

    // The reload entry of the main window's mode rule restarts like reLoad.
    void leavingInitialModeReloads()
    {
        Responder valve(p);
        p->reLoad();
        valve.pumpAll();
        QSignalSpy progress(p, &ValveSProvider::signalEventChangedLoadProgress);
        p->reLoadOnLeavingInitialMode();
        QCOMPARE(LoadChain::progress(progress), QList<int> {1});
        QCOMPARE(valve.sent.last(), QStringLiteral("i:83"));
        valve.pumpAll();
        QCOMPARE(p->loadProgress(), 32);
    }
};

QTEST_GUILESS_MAIN(TestLoadSequence)
#include "tst_loadsequence.moc"
