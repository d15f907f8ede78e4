#include "base/LocalSettingSProvider.h"
#include "base/QmlEnumDef.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"
#include "support/ValveSProviderTestAccess.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QtTest>

#include <memory>

// The sequencer against the simulated valve through the real chain (provider, link worker,
// serial port, pseudo-terminal).
namespace {

using E = QmlEnumDef;

QList<QByteArray> motionLines(const QList<QByteArray> &requests)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : requests) {
        if (line.startsWith("O:") || line.startsWith("C:") || line.startsWith("R:") || line.startsWith("S:"))
            lines << line;
    }
    return lines;
}

} // namespace

class TestSequencerSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

    std::unique_ptr<SequencerDlgModel> makeModel(const QList<int> &types, int delay)
    {
        auto m = std::make_unique<SequencerDlgModel>();
        for (int type : types) {
            m->onCommandInsertItem(m->items().size(), type);
            m->items().last()->onCommandSetDelayMSec(delay);
        }
        return m;
    }

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
        LocalSettingSProvider::getInstance()->start();
    }

    // A local valve, loaded, its access in the provider's cache.
    void init()
    {
        mSim = std::make_unique<ValveSimulator>();
        mSim->withState([](SimValveState &s) { s.access = ValveEnumDef::ACCESS_LOCAL; });
        QVERIFY(startAndLoad(p, *mSim));
        QSignalSpy status(p, &ValveSProvider::signalEventReadedValveStatus);
        ValveSProviderTestAccess::sendRead(p, QStringLiteral("x:10"), 37, &ValveSProvider::staticProcReadValveStatus, p,
                                           0);
        QVERIFY(status.wait(5000));
        QCOMPARE(p->access(), int(ValveEnumDef::ACCESS_LOCAL));
    }

    void cleanup()
    {
        p->stop();
        mSim.reset();
    }

    // Two cycles of open, half open, close and a line the valve does not know: every request
    // answered, the good replies counted, the valve moved as told, and the run completes.
    void shortListRunsItsCycles()
    {
        auto m = makeModel({E::SEQ_TYPE_OPEN, E::SEQ_TYPE_POSITION, E::SEQ_TYPE_CLOSE, E::SEQ_TYPE_CUSTOM}, 30);
        m->items().at(1)->onCommandSetPositionPct(50);
        m->items().at(3)->onCommandSetCommand(QStringLiteral("q:77"));
        m->onCommandSetTargetCycles(2);
        const qint64 before = LocalSettingSProvider::getInstance()->getSequencerPerformedCnt();
        QSignalSpy completed(m.get(), &SequencerDlgModel::signalEventCompletedSeqTest);

        m->onCommandRun();
        QVERIFY(completed.wait(10000));
        QCOMPARE(m->runState(), int(SequencerDlgModel::RunStopped));
        QCOMPARE(motionLines(mSim->requests()), QList<QByteArray>({"O:", "R:050000", "C:", "O:", "R:050000", "C:"}));
        QCOMPARE(mSim->requests().count("q:77"), 2);
        for (const SeqTestItemModel *s : m->items()) {
            QCOMPARE(s->sentCount(), 2);
            QCOMPARE(s->rcvCount(), s->command() == "q:77" ? 0 : 2);
        }
        QCOMPARE(mSim->state().targetPosition, 0);
        QCOMPARE(m->totalActualCycles(), before + 2);
    }

    // A valve slower than the steps' delays: never more than one step's request is out, and
    // after "Stop" at most the one already sent reaches the valve.
    void slowValveKeepsOneRequestOut()
    {
        // Counted ahead of the model, so a reply is counted in before the next request goes out.
        QObject counting;
        int out = 0;
        int mostOut = 0;
        connect(p, &ValveSProvider::signalCommandRequest, &counting, [&](const ValveRequestDto &r) {
            if (r.mProcFunc == &ValveSProvider::staticProcWrittenCustomCommand)
                mostOut = qMax(mostOut, ++out);
        });
        connect(p, &ValveSProvider::signalEventWrittenCustomRequest, &counting, [&] { --out; });
        auto m = makeModel({E::SEQ_TYPE_OPEN, E::SEQ_TYPE_CLOSE}, 0);
        m->onCommandSetTargetCycles(1000000);
        mSim->setBaudRate(4800); // about 17 ms an exchange

        m->onCommandRun();
        QTRY_VERIFY_WITH_TIMEOUT(m->items().at(1)->rcvCount() >= 3, 10000);
        m->onCommandStop();
        const int atStop = motionLines(mSim->requests()).size();
        QTRY_VERIFY_WITH_TIMEOUT(!m->isRequestTravelling(), 5000);
        QTRY_VERIFY(mSim->idle());
        QCOMPARE(mostOut, 1);
        const int sent = m->items().at(0)->sentCount() + m->items().at(1)->sentCount();
        QCOMPARE(motionLines(mSim->requests()).size(), sent);
        QVERIFY2(sent - atStop <= 1,
                 qPrintable(QStringLiteral("%1 sent, %2 at the valve at Stop").arg(sent).arg(atStop)));
    }
};

QTEST_MAIN(TestSequencerSim)
#include "tst_sequencersim.moc"
