// Exchanges per second through ValveASyncWorker and SerialValve against the simulated valve,
// unpaced (the link's own overhead) and paced at 38400 baud 7E1 (against the line-rate bound).
#include "link/ValveASyncWorker.h"
#include "link/ValveResponseDto.h"
#include "sim/ValveSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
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
    const ValveRequestDto dto(provider, nullptr, nullptr, "x:10", "x:10", 37, 0, nullptr);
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
        std::printf("  unpaced, %-10s: %8.0f exchanges/s, %.3f ms per exchange  (bound: well under 1 ms)  failed %d\n",
                    pipelined ? "pipelined" : "sequential", r.perSecond, r.msPerExchange, r.failed);
    }

    const int baud = 38400;
    sim.setBaudRate(baud);
    const int chars = int(sizeof("x:10\r\n") - 1) + 41 + 2;
    const double bound = baud / (10.0 * chars);
    run(worker, &provider, 20, true);
    for (bool pipelined : {true, false}) {
        const Result r = run(worker, &provider, 400, pipelined);
        std::printf("  paced %d 7E1, %-10s: %6.1f exchanges/s = %5.1f %% of the line-rate bound %.1f/s "
                    "(%d characters x 10 bits; goal >= 95 %%)  failed %d\n",
                    baud, pipelined ? "pipelined" : "sequential", r.perSecond, 100.0 * r.perSecond / bound, bound,
                    chars, r.failed);
    }

    thread.quit();
    thread.wait();
    return 0;
}
