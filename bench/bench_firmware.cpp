// A whole two-processor firmware update through ValveFirmwareUpgradeWorker and SerialValve,
// against the simulated boot loader paced at 19200 baud 8N1, with the real pauses between steps.
// Bound: every byte on the line, both ways, at 1920 B/s, plus the fixed pauses. Each pause is
// measured from the step that arms it to the step that it starts, against the worker's table of
// pauses written out here: at least its period and at most 2 ms more.
#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradeWorker.h"
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <QMutex>
#include <QVector>

#include <cstdio>

namespace {

// The pause before each step, in ms: 1000 after the command and after opening the port, 3006
// after a kernel load, 2000 after every other step. Index: the step that the pause leads to.
constexpr int kPauseBeforeMs[] = {0, 1000, 1000, 3006, 2000, 2000, 2000, 2000, 3006, 2000, 2000, 2000, 2000};
constexpr int kSteps = int(sizeof(kPauseBeforeMs) / sizeof(kPauseBeforeMs[0]));
constexpr double kPauseSlackMs = 2.0;

// When each step was armed (its step signal) and when its timer fired (its first log line), in ms
// of one clock; both are taken in the worker's thread.
struct StepTimes
{
    QElapsedTimer clock;
    QMutex mutex;
    QVector<double> armed = QVector<double>(kSteps, -1);
    QVector<double> fired = QVector<double>(kSteps, -1);
};
StepTimes *gTimes = nullptr;

void timingHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    static const QString timeout = QStringLiteral("ValveFirmwareUpgradeWorker::onTimeout()");
    static const QString stepMark = QStringLiteral("step =");
    if (gTimes && msg.contains(timeout) && msg.contains(stepMark)) {
        const double now = gTimes->clock.nsecsElapsed() / 1e6;
        const int step = msg.mid(msg.indexOf(stepMark) + stepMark.size()).trimmed().toInt();
        QMutexLocker lock(&gTimes->mutex);
        if (step > 0 && step < kSteps && gTimes->fired[step] < 0)
            gTimes->fired[step] = now;
    }
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    StepTimes times;
    times.clock.start();
    gTimes = &times;
    qInstallMessageHandler(timingHandler);

    QTemporaryDir dir;
    SimImageSpec kernel;
    kernel.blockWords = SimFirmwareImage::blocksForSize(1024);
    SimImageSpec cpu1;
    cpu1.blockWords = SimFirmwareImage::blocksForSize(32768);
    SimImageSpec cpu2 = cpu1;
    cpu2.seed = 2;
    const SimFirmwareImage::Set files = SimFirmwareImage::writeSet(dir.path(), kernel, cpu1, cpu2);

    ValveSimulator sim;
    if (!sim.start()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    sim.setBaudRate(19200);
    sim.setBootSwitch(true);
    sim.pressResetButton();

    QThread thread;
    auto *worker = new ValveFirmwareUpgradeWorker();
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(
        worker, &ValveFirmwareUpgradeWorker::signalEventChangedStep, worker,
        [&times](int step) {
            const double now = times.clock.nsecsElapsed() / 1e6;
            QMutexLocker lock(&times.mutex);
            if (step > 0 && step < kSteps)
                times.armed[step] = now;
        },
        Qt::DirectConnection);
    thread.start();

    QEventLoop loop;
    bool ok = false;
    QString text;
    QObject receiver;
    QObject::connect(
        worker, &ValveFirmwareUpgradeWorker::signalEventResult, &receiver,
        [&](bool result, QString msg) {
            ok = result;
            text = msg;
            loop.quit();
        },
        Qt::QueuedConnection);
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(worker, "onCommandUpgrade", Qt::QueuedConnection, Q_ARG(QString, sim.devicePath()),
                              Q_ARG(int, 38400), Q_ARG(int, 8), Q_ARG(int, 1), Q_ARG(int, 0),
                              Q_ARG(QString, files.cpu1Kernel), Q_ARG(QString, files.cpu2Kernel),
                              Q_ARG(QString, files.cpu1App), Q_ARG(QString, files.cpu2App));
    loop.exec();
    const double seconds = t.nsecsElapsed() / 1e9;
    thread.quit();
    thread.wait();

    qint64 in = 0;
    qint64 out = 0;
    int checkpoints = 0;
    sim.withBootLoader([&](SimBootLoader &b) {
        in = b.bytesIn();
        out = b.bytesOut();
        checkpoints = b.checkpoints();
    });
    if (!ok) {
        std::fprintf(stderr, "update failed: %s\n", qPrintable(text));
        return 1;
    }
    qInstallMessageHandler(nullptr);
    gTimes = nullptr;
    double pauses = 0;
    for (int step = 1; step < kSteps; ++step)
        pauses += kPauseBeforeMs[step] / 1000.0;
    const double lineRate = 1920.0;
    const qint64 bytes = in + out;
    const double bound = bytes / lineRate + pauses;
    std::printf("images: kernels %d B, applications %d B (bytes they stand for)\n",
                int(SimFirmwareImage::bytes(kernel).size()), int(SimFirmwareImage::bytes(cpu1).size()));
    std::printf("bytes on the line: %lld to the valve, %lld from it, %d checkpoints\n", (long long)in, (long long)out,
                checkpoints);
    std::printf("update: %.3f s   bound: %.3f s (%.3f s on the line + %.3f s of pauses)   ratio %.4f\n", seconds, bound,
                bytes / lineRate, pauses, seconds / bound);
    std::printf("effective rate outside the pauses: %.1f B/s   line rate: %.1f B/s   (%.1f %%)\n",
                bytes / (seconds - pauses), lineRate, bytes / (seconds - pauses) / lineRate * 100);

    std::printf("pauses (from the step signal to the step's timer; bound: the period, at most %.0f ms more):\n",
                kPauseSlackMs);
    int outside = 0;
    for (int step = 1; step < kSteps; ++step) {
        const double bound = kPauseBeforeMs[step];
        const double measured = times.fired[step] - times.armed[step];
        const bool within = measured >= bound && measured <= bound + kPauseSlackMs;
        outside += within ? 0 : 1;
        std::printf("  before step %2d: %8.3f ms   bound %4.0f to %4.0f ms   ratio %.4f   %s\n", step, measured, bound,
                    bound + kPauseSlackMs, measured / bound, within ? "OK" : (measured < bound ? "EARLY" : "LATE"));
    }
    std::printf("pauses outside their bound: %d of %d\n", outside, kSteps - 1);
    return outside == 0 ? 0 : 2;
}
