// The link's speed against the simulated valve:
// - unpaced exchanges through ValveASyncWorker and SerialValve (the link's own cost per exchange);
// - the status poll as the program runs it (the worker's own timer and monitoring cycle) with the
//   valve paced at 38400 baud 7E1, against the bound 1 / (the exchange's time on the line + cycle);
// - the GUI thread's longest wait between two 5 ms timer beats while the valve answers with every
//   kind of fault, against the bound 200 ms.
#include "link/ValveASyncWorker.h"
#include "link/ValveResponseDto.h"
#include "sim/ValveSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>

namespace {

constexpr int kBaud = 38400;
constexpr int kBitsPerChar = 10; // 7E1: start, 7 data, parity, stop
constexpr qint64 kCycleMs = 10;
constexpr int kPollSeconds = 10;
constexpr double kExchangeBoundMs = 0.3;
constexpr double kPollGoalPercent = 98.0;
constexpr qint64 kBeatGapBoundMs = 200;

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

ValveRequestDto statusRequest(QObject *provider)
{
    return ValveRequestDto(provider, nullptr, nullptr, "x:10", "x:10", 37, 0, nullptr);
}

struct Result
{
    double perSecond = 0;
    double msPerExchange = 0;
    int failed = 0;
};

// Sends `count` status requests and waits for every reply. Pipelined: all queued at once, as a
// burst of dialog requests arrives; sequential: the next one only after the previous reply, as the
// load sequence works.
Result run(ValveASyncWorker *worker, QObject *provider, int count, bool pipelined)
{
    const ValveRequestDto dto = statusRequest(provider);
    QEventLoop loop;
    int received = 0;
    int failed = 0;
    int sent = 0;
    auto send = [&] {
        ++sent;
        QMetaObject::invokeMethod(worker, "onCommandRequest", Qt::QueuedConnection, Q_ARG(ValveRequestDto, dto));
    };
    QObject receiver;
    QObject::connect(
        worker, &ValveASyncWorker::signalEventResponseData, &receiver,
        [&](ValveResponseDto r) {
            ++received;
            if (!r.mIsSucc)
                ++failed;
            if (received == count)
                loop.quit();
            else if (!pipelined && sent < count)
                send();
        },
        Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    if (pipelined) {
        for (int i = 0; i < count; ++i)
            send();
    } else {
        send();
    }
    loop.exec();
    const double ms = t.nsecsElapsed() / 1e6;
    return {count * 1000.0 / ms, ms / count, failed};
}

struct PollResult
{
    double perSecond = 0;
    int polls = 0;
    int failed = 0;
    int replyChars = 0;
};

// The worker polls on its own timer for `seconds`; the rate is taken from the valve's arrival
// times of the poll lines, past a warm-up second.
PollResult poll(ValveASyncWorker *worker, QObject *provider, ValveSimulator &sim, int seconds)
{
    PollResult r;
    QObject receiver;
    QObject::connect(
        worker, &ValveASyncWorker::signalEventResponseData, &receiver,
        [&](ValveResponseDto d) {
            if (!d.mIsSucc)
                ++r.failed;
            else
                r.replyChars = d.mResponse.size();
        },
        Qt::QueuedConnection);
    const int before = sim.requestCount();
    QMetaObject::invokeMethod(worker, "onCommandSetMonitoringCycle", Qt::QueuedConnection, Q_ARG(qlonglong, kCycleMs),
                              Q_ARG(ValveRequestDto, statusRequest(provider)));
    QEventLoop loop;
    QTimer::singleShot((seconds + 1) * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const QList<qint64> times = sim.requestTimesMs().mid(before);
    int first = 0;
    while (first < times.size() && times[first] - times.value(0) < 1000)
        ++first;
    r.polls = times.size() - 1 - first;
    if (r.polls > 0)
        r.perSecond = r.polls * 1000.0 / double(times.last() - times[first]);
    return r;
}

// Spins the event loop until `done` holds or `ms` have passed.
bool spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The longest gap between beats of a 5 ms timer in this thread while each fault answers three
// requests, as the worker keeps polling.
qint64 worstBeatGap(ValveSimulator &sim)
{
    QElapsedTimer gap;
    qint64 worst = 0;
    QTimer beat;
    beat.setInterval(5);
    QObject::connect(&beat, &QTimer::timeout, [&] { worst = std::max(worst, gap.restart()); });
    gap.start();
    beat.start();
    for (FaultMode f : {FaultMode::Silent, FaultMode::Refuse, FaultMode::Garbage, FaultMode::TooShort,
                        FaultMode::WrongPrefix, FaultMode::TwoLines, FaultMode::Slow}) {
        sim.setFault(f, 3);
        const int n = sim.requestCount();
        if (!spinUntil([&] { return sim.requestCount() >= n + 4; }, 10000))
            return -1;
    }
    sim.clearFault();
    return worst;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);
    registerValveLinkMetaTypes();

    ValveSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    QThread thread;
    auto *worker = new ValveASyncWorker();
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    QObject provider;

    bool connected = false;
    QEventLoop wait;
    QObject::connect(worker, &ValveASyncWorker::signalResultConnect, &wait, [&](bool ok, QString) {
        connected = ok;
        wait.quit();
    });
    QMetaObject::invokeMethod(worker, "onCommandConnect", Qt::QueuedConnection, Q_ARG(int, 0),
                              Q_ARG(QString, sim.devicePath()));
    wait.exec();
    if (!connected) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(sim.devicePath()));
        return 1;
    }

    run(worker, &provider, 200, true); // warm-up
    std::printf("Link exchanges (\"x:10\" request, 41-character status reply)\n");
    for (bool pipelined : {true, false}) {
        const Result r = run(worker, &provider, 5000, pipelined);
        std::printf("  unpaced, %-10s: %8.0f exchanges/s, %.3f ms per exchange   bound %.3f ms   ratio %.2f   %s   "
                    "failed %d\n",
                    pipelined ? "pipelined" : "sequential", r.perSecond, r.msPerExchange, kExchangeBoundMs,
                    r.msPerExchange / kExchangeBoundMs, r.msPerExchange <= kExchangeBoundMs ? "OK" : "OVER", r.failed);
    }

    sim.setBaudRate(kBaud);
    const PollResult p = poll(worker, &provider, sim, kPollSeconds);
    const int requestChars = int(sizeof("x:10\r\n") - 1);
    const int lineChars = requestChars + p.replyChars + 2;
    const double lineMs = lineChars * kBitsPerChar * 1000.0 / kBaud;
    const double bound = 1000.0 / (lineMs + kCycleMs);
    std::printf("Status poll on the worker's timer, cycle %lld ms, paced %d 7E1, %d s\n", qlonglong(kCycleMs), kBaud,
                kPollSeconds);
    std::printf("  %6.2f polls/s = %5.1f %% of the bound %.2f/s = 1 / (%d characters x %d bits on the line "
                "= %.2f ms, + %lld ms cycle)   goal >= %.0f %%   %s   polls %d, failed %d\n",
                p.perSecond, 100.0 * p.perSecond / bound, bound, lineChars, kBitsPerChar, lineMs, qlonglong(kCycleMs),
                kPollGoalPercent, 100.0 * p.perSecond / bound >= kPollGoalPercent ? "OK" : "SHORT", p.polls, p.failed);

    std::printf("GUI thread during valve faults (5 ms timer, 7 faults x 3 requests, polled every %lld ms)\n",
                qlonglong(kCycleMs));
    qint64 gaps[5];
    for (qint64 &g : gaps)
        g = worstBeatGap(sim);
    std::sort(std::begin(gaps), std::end(gaps));
    std::printf("  longest wait between beats: min %lld / median %lld / max %lld ms of 5 runs   bound < %lld ms   "
                "ratio %.3f   %s\n",
                qlonglong(gaps[0]), qlonglong(gaps[2]), qlonglong(gaps[4]), qlonglong(kBeatGapBoundMs),
                double(gaps[4]) / kBeatGapBoundMs, gaps[4] < kBeatGapBoundMs ? "OK" : "OVER");

    thread.quit();
    thread.wait();
    return 0;
}
