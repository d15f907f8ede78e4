// The link worker in its own thread against simulated valves: link-state reports, the poll
// timer, device-search passes, trace streaming, and recovery after faults.
#include "LinkFixture.h"

#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QTimer>
#include <QtTest>

namespace {

int indexOf(const QStringList &events, const QString &e, int from = 0)
{
    return events.indexOf(e, from);
}

ValveRequestDto traceRequest(bool on)
{
    return makeRequest(QStringLiteral("a:80") + (on ? "01" : "00"), QString(), 0);
}

} // namespace

class TestLinkWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerValveLinkMetaTypes(); }

    void connectReportsInOrder();
    void linkDownOnlyAfterGrace();
    void portGoneDropsLinkAtOnceAndConnectBringsItBack();
    void failedConnectAndReconnect();
    void firmwareReleaseAndReconnect();
    void pollTimerArming();
    void pollIsCountedFromTheEndOfATick();
    void newMonitoringCycleReplacesTheTimer();
    void searchPassesRunOnTheTimer();
    void traceStreamsLinesAndPausesPolls();
    void faultsNeverBlockTheGuiThread();
    void lateReplyKeepsTheLinkInStep_data();
    void lateReplyKeepsTheLinkInStep();

private:
    QObject mProvider; // stands for the provider: only its address travels
};

void TestLinkWorker::connectReportsInOrder()
{
    // for one exchange the reply comes before the link-state report it caused
    SimLink link;
    QVERIFY(link.start());
    QTRY_COMPARE(link.rec.filtered("result:"), QStringList({"result:1"}));
    QCOMPARE(link.rec.lastConnectionInfo, link.sim.devicePath() + "-38400-7-1-E");
    link.worker.request(makeRequest("i:83", "i:83", 0, &mProvider));
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:1,1"}));
    QVERIFY(indexOf(link.rec.events, "reply:i:83:succ") < indexOf(link.rec.events, "conn:1,1"));
    QVERIFY(indexOf(link.rec.events, "conn:1,0") < indexOf(link.rec.events, "result:1"));

    // connecting again while up: down first, then up, then up with traffic
    link.rec.events.clear();
    link.worker.connectTo(link.sim.devicePath());
    link.worker.request(makeRequest("x:10", "x:10", 37, &mProvider));
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:0,0", "conn:1,0", "conn:1,1"}));
    QCOMPARE(link.rec.events.first(), QString("conn:0,0"));

    // a refusal keeps the link up
    link.rec.events.clear();
    link.sim.setFault(FaultMode::Refuse, 1);
    link.worker.request(makeRequest("x:10", "x:10", 37, &mProvider));
    QTRY_COMPARE(link.rec.filtered("reply:"), QStringList({"reply:x:10:refused"}));
    QVERIFY(link.rec.links().isEmpty());
}

void TestLinkWorker::linkDownOnlyAfterGrace()
{
    // a lost reply or two must not drop the link; silence beyond 3000 ms must
    ManualClock clock;
    SimLink link(clock.fn());
    QVERIFY(link.start());

    // before any good exchange every failure is reported at once
    link.sim.setFault(FaultMode::Silent);
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:0,1"}));
    QCOMPARE(link.sim.requestCount(), 2); // one repeat

    link.sim.clearFault();
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));
    const int reports = link.rec.links().size();

    link.sim.setFault(FaultMode::Silent);
    for (qint64 at : {1000, 2000, 3000}) {
        clock.ms = 1000000 + at;
        const int replies = link.rec.replies.size();
        link.worker.request(statusRequest(&mProvider));
        QTRY_COMPARE(link.rec.replies.size(), replies + 1);
        QVERIFY(link.rec.replies.last().mIsFail);
    }
    QCOMPARE(link.rec.links().size(), reports);

    clock.ms = 1000000 + 3001;
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:0,1"));
    // the port stayed open: the first good reply brings the link back without a connect
    link.sim.clearFault();
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));

    // a clock that went back reports nothing
    clock.ms = 1000000 + 3001 - 10000;
    link.sim.setFault(FaultMode::Silent);
    const int replies = link.rec.replies.size();
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.replies.size(), replies + 1);
    QCOMPARE(link.rec.lastLink(), QString("conn:1,1"));
}

void TestLinkWorker::portGoneDropsLinkAtOnceAndConnectBringsItBack()
{
    SimLink link;
    QVERIFY(link.start());
    link.worker.setMonitoring(20, statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:1,1"}));

    link.sim.vanish(); // the adapter is pulled
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:0,0"));
    QTRY_COMPARE(link.worker.pollInterval(), 1000);
    // the worker never reopens by itself; a connect to the valve's new port brings the link back
    ValveSimulator replugged;
    QVERIFY(replugged.start());
    link.rec.events.clear();
    link.worker.connectTo(replugged.devicePath());
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:1,1"}));
    QTRY_COMPARE(link.worker.pollInterval(), 20);
}

void TestLinkWorker::failedConnectAndReconnect()
{
    // after a failed connect, reconnect must not fall back to an older port
    SimLink link;
    QVERIFY(link.start());
    QTRY_COMPARE(link.rec.filtered("result:"), QStringList({"result:1"}));
    link.worker.connectTo("/dev/pts/nonexistent-valve");
    QTRY_COMPARE(link.rec.filtered("result:"), QStringList({"result:1", "result:0"}));
    QCOMPARE(link.rec.lastConnectionInfo, QString());
    link.worker.call("onCommandReConnect");
    QTRY_COMPARE(link.rec.filtered("result:").size(), 3);
    QCOMPARE(link.rec.filtered("result:").last(), QString("result:0"));
    QCOMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:0,0"})); // (false, false) since the failed connect
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.filtered("reply:"), QStringList({"reply:x:10:fail"}));
    QCOMPARE(link.sim.requestCount(), 0);
}

void TestLinkWorker::firmwareReleaseAndReconnect()
{
    SimLink link;
    QVERIFY(link.start());
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));

    link.rec.events.clear();
    link.worker.call("onCommandReadyFirmwareUpdate");
    QTRY_COMPARE(link.rec.events, QStringList({"fw:1", "conn:0,0"}));
    const int before = link.sim.requestCount();
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.filtered("reply:"), QStringList({"reply:x:10:fail"}));
    QCOMPARE(link.sim.requestCount(), before); // the port is the firmware update's now

    link.worker.call("onCommandReConnect");
    link.worker.request(statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.links(), QStringList({"conn:0,0", "conn:1,0", "conn:1,1"}));
}

void TestLinkWorker::pollTimerArming()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    WorkerThread w;
    LinkRecorder &rec = *w.recorder;
    QCOMPARE(w.pollInterval(), -1); // no timer before the monitoring command

    // while down the timer ticks every 1000 ms, polling nothing that is not there
    w.setMonitoring(15, statusRequest(&mProvider));
    QTRY_COMPARE(rec.filtered("reply:x:10:fail").size(), 1);
    QCOMPARE(w.pollInterval(), 1000);

    w.connectTo(sim.devicePath());
    QTRY_VERIFY(sim.requestCount() >= 3);
    QCOMPARE(w.pollInterval(), 15);
    QCOMPARE(rec.links(), QStringList({"conn:1,0", "conn:1,1"})); // no device: the pair stayed (false, false)

    // a silent valve drops the link after the grace time and the poll slows to 1000 ms
    sim.setFault(FaultMode::Silent);
    QTRY_VERIFY_WITH_TIMEOUT(rec.lastLink() == "conn:0,1", 8000);
    QTRY_COMPARE(w.pollInterval(), 1000);
    sim.clearFault();
    QTRY_COMPARE_WITH_TIMEOUT(rec.lastLink(), QString("conn:1,1"), 5000);
    QTRY_COMPARE(w.pollInterval(), 15);
}

void TestLinkWorker::pollIsCountedFromTheEndOfATick()
{
    // a slow valve must not make the polls run back to back
    SimLink link;
    link.sim.setSlowDelayMs(60); // inside the 100 ms time-out
    QVERIFY(link.start());
    link.sim.setFault(FaultMode::Slow);
    link.worker.setMonitoring(40, statusRequest(&mProvider));
    QTRY_VERIFY_WITH_TIMEOUT(link.sim.requestCount() >= 6, 5000);
    const QList<qint64> times = link.sim.requestTimesMs();
    for (int i = 2; i < times.size(); ++i)
        QVERIFY2(times[i] - times[i - 1] >= 95, qPrintable(QString::number(times[i] - times[i - 1])));
    QVERIFY(link.rec.filtered("reply:x:10:succ").size() >= 4);
}

void TestLinkWorker::newMonitoringCycleReplacesTheTimer()
{
    SimLink link;
    QVERIFY(link.start());
    link.worker.setMonitoring(10, statusRequest(&mProvider));
    QTRY_VERIFY(link.sim.requestCount() >= 2);
    link.worker.setMonitoring(10, makeRequest("i:83", "i:83", 0, &mProvider));
    QTRY_VERIFY(link.sim.requests().count("i:83") >= 5);
    // after the switch only the new request is polled: the old timer never ticks again
    const QList<QByteArray> req = link.sim.requests();
    const int firstNew = req.indexOf("i:83");
    QVERIFY(!req.mid(firstNew).contains("x:10"));
    // a request without a provider is not polled
    link.worker.setMonitoring(10, makeRequest("i:82", "i:82", 0, nullptr));
    QVERIFY(link.worker.ticked(5));
    QVERIFY(!link.sim.requests().contains("i:82"));
}

void TestLinkWorker::searchPassesRunOnTheTimer()
{
    TestEnvironment env; // default candidate
    ValveSimulator connected, other;
    QVERIFY(connected.start());
    QVERIFY(other.start());
    qputenv("VALVE_EXTRA_PORTS", (connected.devicePath() + ":" + other.devicePath()).toLocal8Bit());
    WorkerThread w;
    LinkRecorder &rec = *w.recorder;
    w.connectTo(connected.devicePath());
    w.setMonitoring(20, statusRequest(&mProvider));
    QTRY_VERIFY(rec.filtered("reply:x:10:succ").size() >= 1);
    QVERIFY(rec.searches.isEmpty());

    w.call("onCommandSearch");
    QTRY_VERIFY_WITH_TIMEOUT(rec.searches.size() >= 2, 5000);
    const QString id = QString::fromLatin1(connected.state().valveId);
    for (const QStringList &list : rec.searches) {
        QVERIFY(list.contains("Serial:A:" + connected.devicePath() + ":" + id));
        QVERIFY(list.contains("Serial:A:" + other.devicePath() + ":" + id));
    }
    // the status poll still runs on each search tick, after the search
    const int s = rec.events.indexOf(QRegularExpression("^search:.*"));
    QVERIFY(rec.events.indexOf("reply:x:10:succ", s) > s);

    w.call("onCommandSearchStop");
    const int searches = rec.searches.size();
    // two more polls after the stop has been taken: the last one had no search before it
    const int polls = rec.filtered("reply:x:10").size();
    QTRY_VERIFY(rec.filtered("reply:x:10").size() >= polls + 3);
    QVERIFY(rec.searches.size() <= searches + 1);
    QVERIFY(!rec.lastEvent().startsWith("search:"));
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestLinkWorker::traceStreamsLinesAndPausesPolls()
{
    SimLink link;
    QVERIFY(link.start());
    link.worker.setMonitoring(10, statusRequest(&mProvider));
    QTRY_VERIFY(link.sim.requestCount() >= 2);

    link.worker.call("onCommandSetTraceMode", Q_ARG(bool, true), Q_ARG(ValveRequestDto, traceRequest(true)));
    QTRY_COMPARE(link.rec.filtered("reply:a:8001"), QStringList({"reply:a:8001:succ"}));
    const int afterOn = link.sim.requestCount();

    // a chunk ending inside a line holds every line back until a chunk ends with CR LF
    link.sim.sendUnsolicited("T:1 pos=0\r\nT:2 pos=5\r\nT:");
    QVERIFY(link.worker.consumed(link.sim));
    QVERIFY(link.rec.traces.isEmpty());
    link.sim.sendUnsolicited("3 pos=9\r\n\r\n");
    QTRY_COMPARE(link.rec.traces, QStringList({"T:1 pos=0", "T:2 pos=5", "T:3 pos=9"}));
    QCOMPARE(link.sim.requestCount(), afterOn); // no polls while tracing

    // a switch-off the valve refuses leaves the trace flag on and the reader disconnected
    link.sim.setReplyOverride("a:8000", "E:000002");
    link.worker.call("onCommandSetTraceMode", Q_ARG(bool, false), Q_ARG(ValveRequestDto, traceRequest(false)));
    QTRY_COMPARE(link.rec.filtered("reply:a:8000"), QStringList({"reply:a:8000:refused"}));
    link.sim.sendUnsolicited("T:4 pos=12\r\n");
    QVERIFY(link.worker.consumed(link.sim));
    QCOMPARE(link.rec.traces.size(), 3);
    QCOMPARE(link.sim.requests().mid(afterOn), QList<QByteArray>({"a:8000"}));

    // a confirmed switch-off brings the polls back
    link.sim.clearReplyOverrides();
    link.worker.call("onCommandSetTraceMode", Q_ARG(bool, false), Q_ARG(ValveRequestDto, traceRequest(false)));
    QTRY_VERIFY(link.sim.requests().mid(afterOn).count("x:10") >= 3);
    QCOMPARE(link.rec.traces.size(), 3);
}

void TestLinkWorker::faultsNeverBlockTheGuiThread()
{
    // whatever the valve does, the GUI thread keeps running and the link recovers; how long its
    // event loop waits at worst is bench_link's figure
    SimLink link;
    QVERIFY(link.start());
    link.worker.setMonitoring(10, statusRequest(&mProvider));
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));

    for (FaultMode f : {FaultMode::Silent, FaultMode::Refuse, FaultMode::Garbage, FaultMode::TooShort,
                        FaultMode::WrongPrefix, FaultMode::TwoLines, FaultMode::Slow}) {
        // The fault lasts until the GUI thread ends it: events posted once the worker meets it
        // are handled only if its exchanges leave the GUI thread's loop free.
        link.sim.setFault(f);
        const int n = link.sim.requestCount();
        QTRY_VERIFY(link.sim.requestCount() >= n + 2);
        bool handled = false;
        QTimer::singleShot(0, &link.rec, [&] { handled = true; });
        QTRY_VERIFY(handled);
        const int during = link.sim.requestCount();
        QTRY_VERIFY(link.sim.requestCount() > during);
        link.sim.clearFault();
        link.worker.request(makeRequest("R:050000", "", 0, &mProvider));
        QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));
    }
    QTRY_VERIFY(link.sim.requests().contains("R:050000"));
    link.sim.vanish();
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:0,0"));

    ValveSimulator back;
    QVERIFY(back.start());
    link.worker.connectTo(back.devicePath());
    QTRY_COMPARE(link.rec.lastLink(), QString("conn:1,1"));
    // the valve moves toward the target it was given
    link.worker.request(makeRequest("R:050000", "", 0, &mProvider));
    QTRY_VERIFY(back.state().position > 0);
}

void TestLinkWorker::lateReplyKeepsTheLinkInStep_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::newRow("late past the time-out") << 120;
    QTest::newRow("late past the repeat") << 300;
}

void TestLinkWorker::lateReplyKeepsTheLinkInStep()
{
    // one reply past the time-out must not make each later request take its predecessor's reply
    QFETCH(int, lateMs);
    const int cycle = 10;
    SimLink link;
    link.sim.setBaudRate(38400);
    // Every status reply carries the number of the request line it answers.
    link.sim.addHandler("x:10", [n = 0](SimValveState &, const QByteArray &) mutable {
        return "x:10" + QByteArray::number(n++).rightJustified(37, '0');
    });
    QVERIFY(link.start());
    link.worker.setMonitoring(cycle, statusRequest(&mProvider));
    QTRY_VERIFY(link.rec.filtered("reply:x:10:succ").size() >= 5);
    const int late = link.sim.requestCount(); // the next poll line, or the one after it
    link.sim.setLateReply("x:10", lateMs);
    const auto pastLate = [&] {
        const QList<qint64> t = link.sim.requestTimesMs();
        return t.size() > late && t.last() - t[late] > 1500;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pastLate(), 10000);

    // Walk the delivered replies along the valve's received lines: a good reply answers its own
    // request's first line or its repeat; a failed request used two lines.
    const QList<qint64> times = link.sim.requestTimesMs();
    const qint64 recovered = times[late] + 1000;
    int next = 0;
    int inStepAfter = 0;
    int missed = 0; // requests whose first line went unanswered in time
    for (const ValveResponseDto &r : link.rec.replies) {
        if (r.mIsFail) {
            next += 2;
            ++missed;
            continue;
        }
        QVERIFY(r.mIsSucc);
        const int line = r.mResponse.mid(4).toInt();
        QVERIFY2(line == next || line == next + 1, qPrintable(QString("line %1, expected %2").arg(line).arg(next)));
        missed += line == next + 1 ? 1 : 0;
        if (times.value(line) > recovered) {
            // back on its cycle: every poll answered at its first attempt
            QCOMPARE(line, next);
            ++inStepAfter;
        }
        next = line + 1;
    }
    QCOMPARE(missed, 1); // the late one
    QVERIFY(next <= times.size());
    QCOMPARE(link.rec.links(), QStringList({"conn:1,0", "conn:1,1"})); // the link never went down
    QCOMPARE(link.worker.pollInterval(), cycle);
    // The polls in the half second past it run at the cycle's pace (a failing or down link makes
    // a handful at most).
    const int window =
        int(std::count_if(times.begin(), times.end(), [&](qint64 t) { return t > recovered && t <= recovered + 500; }));
    QVERIFY2(window >= 10, qPrintable(QString::number(window)));
    QVERIFY(inStepAfter >= 10);
}

QTEST_GUILESS_MAIN(TestLinkWorker)
#include "tst_linkworker.moc"
