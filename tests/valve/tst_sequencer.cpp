#include "base/LocalSettingSProvider.h"
#include "base/QmlEnumDef.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "support/ValveSProviderTestAccess.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QPointer>
#include <QtTest>

#include <memory>

// The sequencer's steps and run engine at the provider's boundary: a scripted valve takes the
// requests and answers them when a test pumps it. Delays are long, so the timer never runs out
// by itself; a test ticks the engine with onTimeout() as the timer would.
namespace {

using Reply = ScriptedValve::Reply;
using E = QmlEnumDef;

constexpr int kLongDelay = 60000;
// Reads the valve answers, for the custom steps by their place in the list.
const QStringList kCustom = {"i:83", "i:82", "i:80"};

} // namespace

class TestSequencer : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = testProvider();
    LocalSettingSProvider *mStore = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

    // A list of steps of these types, custom steps with a command the valve answers.
    std::unique_ptr<SequencerDlgModel> makeModel(const QList<int> &types, int delay = kLongDelay)
    {
        auto m = std::make_unique<SequencerDlgModel>();
        for (int type : types) {
            m->onCommandInsertItem(m->items().size(), type);
            SeqTestItemModel *step = m->items().last();
            if (type == E::SEQ_TYPE_CUSTOM)
                step->onCommandSetCommand(kCustom.at((m->items().size() - 1) % kCustom.size()));
            step->onCommandSetDelayMSec(delay);
        }
        return m;
    }

    // The valve's access and mode as its status line reports them.
    void setValve(int access, int mode)
    {
        mValve->model.state().access = access;
        mValve->model.state().mode = mode;
        ValveSProviderTestAccess::sendRead(p, QStringLiteral("x:10"), 37, &ValveSProvider::staticProcReadValveStatus, p,
                                           0);
        mValve->pumpAll();
        QCOMPARE(p->access(), access);
        QCOMPARE(p->mode(), mode);
    }

    // The previous step's reply comes back, then the timer runs out.
    void tick(SequencerDlgModel &m)
    {
        mValve->pumpAll();
        m.onTimeout();
    }

    // What a store started afresh reads, after checking that the file on disk holds it.
    static qint64 restartedCount()
    {
        QFile file(QSettings(QStringLiteral("ravelto"), QStringLiteral("TIBR")).fileName());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = file.readAll();
        LocalSettingSProvider restarted;
        restarted.start();
        const qint64 count = restarted.getSequencerPerformedCnt();
        return text.contains("performedcounter=" + QByteArray::number(count)) ? count : -1;
    }

    static QList<int> sentCounts(const SequencerDlgModel &m)
    {
        QList<int> counts;
        for (const SeqTestItemModel *s : m.items())
            counts << s->sentCount();
        return counts;
    }

    static int markedCount(const SequencerDlgModel &m)
    {
        int n = 0;
        for (const SeqTestItemModel *s : m.items())
            n += s->isRunnig() ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        mStore = LocalSettingSProvider::getInstance();
        mStore->start();
        QVERIFY(mStore->isStarted());
    }

    void init()
    {
        p->setLoadProgress(32);
        mValve = std::make_unique<ScriptedValve>(p);
        setValve(ValveEnumDef::ACCESS_LOCAL, ValveEnumDef::MODE_POSITION);
        mValve->sent.clear();
    }

    void cleanup() { mValve.reset(); }

    // ---- steps -----------------------------------------------------------------------------

    void percentCommands_data()
    {
        QTest::addColumn<bool>("pressure");
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("command");
        QTest::newRow("position 50") << false << 50.0 << "R:050000";
        QTest::newRow("position 100") << false << 100.0 << "R:100000";
        QTest::newRow("position 12.3456, rounded") << false << 12.3456 << "R:012346";
        QTest::newRow("position, half away from zero") << false << 0.0005 << "R:000001";
        QTest::newRow("position, negative half") << false << -0.0005 << "R:-00001";
        QTest::newRow("position beyond six digits") << false << 1000.0 << "R:1000000";
        QTest::newRow("pressure 50") << true << 50.0 << "S:00500000";
        QTest::newRow("pressure 100") << true << 100.0 << "S:01000000";
        QTest::newRow("pressure 0.0007") << true << 0.0007 << "S:00000007";
        QTest::newRow("pressure far out of range") << true << 1e300 << "S:1000000000000000";
    }
    void percentCommands()
    {
        QFETCH(bool, pressure);
        QFETCH(double, percent);
        QFETCH(QString, command);
        SeqTestItemModel step;
        QSignalSpy pct(&step,
                       pressure ? &SeqTestItemModel::signalEventChangedPressurePct
                                : &SeqTestItemModel::signalEventChangedPositionPct);
        QSignalSpy cmd(&step, &SeqTestItemModel::signalEventChangedCommand);
        auto set = [&] {
            if (pressure)
                step.onCommandSetPressurePct(percent);
            else
                step.onCommandSetPositionPct(percent);
        };
        set();
        QCOMPARE(step.command(), command);
        QCOMPARE(pressure ? step.pressurePct() : step.positionPct(), percent);
        // The same percent again is announced again; the command did not change.
        set();
        QCOMPARE(pct.count(), 2);
        QCOMPARE(cmd.count(), 1);
        QCOMPARE(step.itemType(), int(E::SEQ_TYPE_CUSTOM)); // the setters leave the type alone
    }

    // A step counts the good replies to its own requests only.
    void replyCounting_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ownRequest");
        QTest::addColumn<int>("counted");
        QTest::newRow("good reply") << Reply::Answer << true << 1;
        QTest::newRow("refusal") << Reply::Refuse << true << 0;
        QTest::newRow("failed exchange") << Reply::Fail << true << 0;
        QTest::newRow("good reply to another step") << Reply::Answer << false << 0;
    }
    void replyCounting()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ownRequest);
        QFETCH(int, counted);
        SeqTestItemModel step;
        SeqTestItemModel other;
        step.markSent();
        other.markSent();
        mValve->script("i:83", reply, 1);
        p->customCommand(QStringLiteral("i:83"), ownRequest ? &step : &other, 0);
        QCOMPARE(mValve->pumpAll(), 1);
        QCOMPARE(step.rcvCount(), counted);
        QCOMPARE(step.sentCount(), 1);
    }

    // ---- engine ----------------------------------------------------------------------------

    // Two cycles of three steps: six requests, a cycle counted as each third goes out, and the
    // end one delay of the third step after the sixth.
    void runsTargetCycles()
    {
        auto m = makeModel({E::SEQ_TYPE_OPEN, E::SEQ_TYPE_POSITION, E::SEQ_TYPE_CLOSE});
        m->items().at(2)->onCommandSetDelayMSec(1234);
        m->onCommandSetTargetCycles(2);
        const qint64 before = mStore->getSequencerPerformedCnt();
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        QList<qlonglong> cyclesAtSend;
        connect(p, &ValveSProvider::signalCommandRequest, m.get(),
                [&](const ValveRequestDto &) { cyclesAtSend << m->actualCycles(); });

        m->onCommandRun();
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunRunning));
        for (int i = 0; i < 5; ++i)
            tick(*m);
        QCOMPARE(mValve->sent, QStringList({"O:", "R:000000", "C:", "O:", "R:000000", "C:"}));
        QCOMPARE(cyclesAtSend, QList<qlonglong>({0, 0, 1, 1, 1, 2}));
        QCOMPARE(completed.count(), 0);
        QVERIFY(m->isStepTimerActive());
        QCOMPARE(m->stepTimerInterval(), 1234);

        tick(*m);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(mValve->sent.size(), 6);
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
        QCOMPARE(m->actualIndex(), 0);
        QCOMPARE(markedCount(*m), 0);
        QVERIFY(!m->isStepTimerActive());
        QCOMPARE(mStore->getSequencerPerformedCnt(), before + 2);
        QCOMPARE(m->totalActualCycles(), before + 2);
        for (const SeqTestItemModel *s : m->items()) {
            QCOMPARE(s->sentCount(), 2);
            QCOMPARE(s->rcvCount(), 2);
        }
    }

    void targetZeroSendsNothing()
    {
        auto m = makeModel({E::SEQ_TYPE_OPEN, E::SEQ_TYPE_CLOSE});
        m->onCommandSetTargetCycles(0);
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        m->onCommandRun();
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->actualIndex(), 0);
        QVERIFY(mValve->sent.isEmpty());
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
    }

    // One step: the reset index is 0 and every tick is a cycle.
    void oneStepCountsEveryTick()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM});
        m->onCommandSetTargetCycles(3);
        QSignalSpy index(m.get(), &SequencerDlgModel::signalEventChangedActualIndex);
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        m->onCommandRun();
        QCOMPARE(index.first().at(0).toLongLong(), 0LL);
        QCOMPARE(m->actualCycles(), 1LL);
        tick(*m);
        QCOMPARE(m->actualCycles(), 2LL);
        tick(*m);
        QCOMPARE(m->actualCycles(), 3LL);
        tick(*m);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(mValve->sent.size(), 3);
    }

    // Resuming sends the next step at once, as soon as the link is free.
    void pauseAndResume()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM});
        m->onCommandRun();
        mValve->pumpAll();
        m->onCommandRun();
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunPaused));
        QVERIFY(!m->isStepTimerActive());
        QCOMPARE(markedCount(*m), 0);
        m->onCommandRun();
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunRunning));
        QCOMPARE(sentCounts(*m), QList<int>({1, 1, 0}));
        QVERIFY(m->items().at(1)->isRunnig());

        // Paused and resumed while the step's reply is out: the next one waits for it.
        m->onCommandRun();
        m->onCommandRun();
        QCOMPARE(sentCounts(*m), QList<int>({1, 1, 0}));
        mValve->pumpOne();
        QCOMPARE(sentCounts(*m), QList<int>({1, 1, 1}));
    }

    // "Stop" keeps the last step marked and the counters; the next run starts afresh.
    void stopThenRunAgain()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM});
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        m->onCommandRun();
        tick(*m);
        m->onCommandStop();
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
        QVERIFY(!m->isStepTimerActive());
        QVERIFY(m->items().at(1)->isRunnig());
        QCOMPARE(m->actualIndex(), 1);
        QCOMPARE(m->actualCycles(), 1LL);
        mValve->pumpAll();
        QCOMPARE(m->items().at(1)->rcvCount(), 1);

        mValve->sent.clear();
        m->onCommandRun();
        QCOMPARE(mValve->sent, QStringList({"i:83"}));
        QCOMPARE(m->actualIndex(), 0);
        QCOMPARE(m->actualCycles(), 0LL);
        QCOMPARE(sentCounts(*m), QList<int>({1, 0}));
        QCOMPARE(m->items().at(1)->rcvCount(), 0);
        QVERIFY(m->items().at(0)->isRunnig());
        QVERIFY(!m->items().at(1)->isRunnig());
        QCOMPARE(completed.count(), 0);
    }

    // What the valve reports ends the run at the next tick, the index already advanced.
    void stopConditions_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("dueType");
        QTest::addColumn<bool>("stops");
        using V = ValveEnumDef;
        QTest::newRow("power failure") << int(V::ACCESS_LOCAL) << int(V::MODE_POWER_FAILURE) << int(E::SEQ_TYPE_CUSTOM)
                                       << true;
        QTest::newRow("safety") << int(V::ACCESS_LOCAL) << int(V::MODE_SAFETY) << int(E::SEQ_TYPE_CUSTOM) << true;
        QTest::newRow("fatal error") << int(V::ACCESS_LOCAL) << int(V::MODE_FATAL_ERROR) << int(E::SEQ_TYPE_CUSTOM)
                                     << true;
        QTest::newRow("remote, position due")
            << int(V::ACCESS_REMOTE) << int(V::MODE_POSITION) << int(E::SEQ_TYPE_POSITION) << true;
        QTest::newRow("locked remote, open due")
            << int(V::ACCESS_LOCKED_REMOTE) << int(V::MODE_POSITION) << int(E::SEQ_TYPE_OPEN) << true;
        QTest::newRow("remote, custom due")
            << int(V::ACCESS_REMOTE) << int(V::MODE_POSITION) << int(E::SEQ_TYPE_CUSTOM) << false;
        QTest::newRow("local, pressure due")
            << int(V::ACCESS_LOCAL) << int(V::MODE_PRESSURE) << int(E::SEQ_TYPE_PRESSURE) << false;
    }
    void stopConditions()
    {
        QFETCH(int, access);
        QFETCH(int, mode);
        QFETCH(int, dueType);
        QFETCH(bool, stops);
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, dueType, E::SEQ_TYPE_CUSTOM});
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        m->onCommandRun();
        mValve->pumpAll();
        setValve(access, mode);
        m->onTimeout();
        QCOMPARE(m->actualIndex(), 1);
        QCOMPARE(completed.count(), stops ? 1 : 0);
        QCOMPARE(m->runState(), int(stops ? SequencerDlgModel::RunStopped : SequencerDlgModel::RunRunning));
        QCOMPARE(sentCounts(*m), QList<int>({1, stops ? 0 : 1, 0}));
        QCOMPARE(markedCount(*m), stops ? 0 : 1);
        QCOMPARE(m->isStepTimerActive(), !stops);
    }

    void runWithNothingToSend_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("empty list") << 0;
        QTest::newRow("only empty commands") << 2;
    }
    void runWithNothingToSend()
    {
        QFETCH(int, steps);
        SequencerDlgModel m;
        for (int i = 0; i < steps; ++i)
            m.onCommandInsertItem(0, E::SEQ_TYPE_CUSTOM);
        QSignalSpy index(&m, &SequencerDlgModel::signalEventChangedActualIndex);
        m.onCommandRun();
        QCOMPARE(m.runState(), int(SequencerDlgModel::RunStopped));
        QVERIFY(mValve->sent.isEmpty());
        QCOMPARE(index.count(), 0);
    }

    // The counter grows with the cycles of every run, "Reset" sets it to 0, and both outlive
    // the settings store.
    void performedCounterIsKept()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM});
        m->onCommandSetTargetCycles(2);
        m->onCommandRun();
        tick(*m);
        const qint64 counted = mStore->getSequencerPerformedCnt();
        QVERIFY(counted >= 2);
        QCOMPARE(m->totalActualCycles(), counted);
        QCOMPARE(restartedCount(), counted);
        m->onCommandResetTotalCycles();
        QCOMPARE(m->totalActualCycles(), 0LL);
        QCOMPARE(m->actualCycles(), 2LL); // the run's own count is not the store's
        QCOMPARE(restartedCount(), 0LL);
    }

    // ---- the list changing under a run ---------------------------------------------------------

    // Rows taken out at and below the current step, while running or paused, never make the
    // engine read past the end; a list emptied during a run stops it as "Stop" does.
    void listShrinksUnderARun_data()
    {
        QTest::addColumn<int>("pauseAt"); // 0 never, 1 before the rows go, 2 after
        QTest::addColumn<int>("keep");
        QTest::newRow("running, down to one") << 0 << 1;
        QTest::newRow("running, down to none") << 0 << 0;
        QTest::newRow("paused, down to one") << 1 << 1;
        QTest::newRow("paused, down to none") << 1 << 0;
        QTest::newRow("paused after, down to one") << 2 << 1;
    }
    void listShrinksUnderARun()
    {
        QFETCH(int, pauseAt);
        QFETCH(int, keep);
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM});
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);
        m->onCommandRun();
        tick(*m);
        tick(*m);
        QCOMPARE(m->actualIndex(), 2);
        if (pauseAt == 1)
            m->onCommandRun();
        while (m->items().size() > keep)
            m->onDeletedItem(m->items().last());
        if (pauseAt == 2)
            m->onCommandRun();
        mValve->pumpAll();

        if (keep == 0) {
            QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
            QVERIFY(!m->isStepTimerActive());
            QCOMPARE(completed.count(), 0);
            m->onTimeout();
            QVERIFY(mValve->sent.size() == 3);
            return;
        }
        if (pauseAt == 0)
            m->onTimeout();
        else
            m->onCommandRun(); // resume
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunRunning));
        QCOMPARE(m->actualIndex(), 0);
        QCOMPARE(mValve->sent, QStringList({"i:83", "i:82", "i:80", "i:83"}));
        QVERIFY(m->items().first()->isRunnig());
    }

    // A shorter list loaded during a run: the next tick sends its first step.
    void shorterFileDuringARun()
    {
        const QString path = mEnv.writeFile("short.txt", "5\nx:99;250;3\n");
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM});
        m->onCommandRun();
        tick(*m);
        tick(*m);
        m->onCommandLoad(path);
        QCOMPARE(m->items().size(), 1);
        QCOMPARE(m->actualIndex(), 0); // the index rule for one step
        tick(*m);
        QCOMPARE(mValve->sent.last(), QString("x:99"));
        QCOMPARE(m->stepTimerInterval(), 250);
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunRunning));
    }

    // ---- one request on its way --------------------------------------------------------------

    // With no delay and a valve that has not answered, the timer runs out but nothing more goes
    // out until the reply; after "Stop" only the request on its way remains.
    void oneRequestOnItsWay()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM, E::SEQ_TYPE_CUSTOM}, 0);
        m->items().at(1)->onCommandSetDelayMSec(-50); // counts as no delay
        m->onCommandRun();
        QTRY_VERIFY(!m->isStepTimerActive());
        QCOMPARE(mValve->pending(), 1);
        QVERIFY(m->isRequestTravelling());

        QVERIFY(mValve->pumpOne());
        QCOMPARE(mValve->sent, QStringList({"i:83", "i:82"}));
        QCOMPARE(mValve->pending(), 1);
        QCOMPARE(m->stepTimerInterval(), 0);
        QTRY_VERIFY(!m->isStepTimerActive());
        QCOMPARE(mValve->pending(), 1);

        m->onCommandStop();
        QCOMPARE(mValve->pumpAll(), 1);
        QVERIFY(!m->isRequestTravelling());
        QCoreApplication::processEvents();
        QCOMPARE(mValve->sent.size(), 2);
        QCOMPARE(m->items().at(1)->rcvCount(), 1);
    }

    // A step taken out while its request travels counts nothing, nor does any step after it;
    // it is destroyed once the reply is in, and the engine is free again.
    void stepTakenOutWithItsRequestOut()
    {
        auto m = makeModel({E::SEQ_TYPE_CUSTOM});
        QPointer<SeqTestItemModel> gone = m->items().first();
        m->onCommandRun();
        m->onDeletedItem(gone);
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
        QVERIFY(gone);
        m->onCommandInsertItem(0, E::SEQ_TYPE_CUSTOM);
        SeqTestItemModel *later = m->items().first();
        later->onCommandSetCommand(QStringLiteral("i:83"));

        QCOMPARE(mValve->pumpAll(), 1);
        QVERIFY(!m->isRequestTravelling());
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(later->rcvCount(), 0);

        m->onCommandRun();
        mValve->pumpAll();
        QCOMPARE(later->sentCount(), 1);
        QCOMPARE(later->rcvCount(), 1);
    }

    // The model takes its steps with it; a reply still travelling reaches no later step, even
    // one built at a step's old address.
    void replyAfterTheModelIsGone()
    {
        auto first = makeModel({E::SEQ_TYPE_CUSTOM});
        QPointer<SeqTestItemModel> step = first->items().first();
        first->onCommandRun();
        first.reset();
        QVERIFY(step.isNull());

        auto second = makeModel({E::SEQ_TYPE_CUSTOM});
        second->onCommandRun();
        QCOMPARE(mValve->pumpAll(), 2);
        SeqTestItemModel *now = second->items().first();
        QCOMPARE(now->sentCount(), 1);
        QCOMPARE(now->rcvCount(), 1);
        QVERIFY(!second->isRequestTravelling());
    }
};

QTEST_MAIN(TestSequencer)
#include "tst_sequencer.moc"
