// A whole two-processor firmware update through ValveFirmwareUpgradeWorker and SerialValve,
// against the simulated boot loader paced at 19200 baud 8N1, with the real pauses between steps.
// Bound: every byte on the line, both ways, at 1920 B/s, plus the fixed pauses.
#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradeWorker.h"
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quietHandler);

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
    double pauses = 0;
    for (int step = ValveFirmwareUpgradeDef::READY; step < ValveFirmwareUpgradeDef::COMPLETE; ++step)
        pauses += ValveFirmwareUpgradeWorker::pauseAfterMs(step) / 1000.0;
    const double lineRate = 1920.0;
    const qint64 bytes = in + out;
    const double bound = bytes / lineRate + pauses;
    std::printf("images: kernels %d B, applications %d B (bytes they stand for)\n",
                int(SimFirmwareImage::bytes(kernel).size()), int(SimFirmwareImage::bytes(cpu1).size()));
    std::printf("bytes on the line: %lld to the valve, %lld from it, %d checkpoints\n", (long long)in, (long long)out,
                checkpoints);
    std::printf("update: %.3f s   bound: %.3f s (%.3f s on the line + %.3f s of pauses)   %.2f %% over the bound\n",
                seconds, bound, bytes / lineRate, pauses, (seconds / bound - 1) * 100);
    std::printf("effective rate outside the pauses: %.1f B/s   line rate: %.1f B/s   (%.1f %%)\n",
                bytes / (seconds - pauses), lineRate, bytes / (seconds - pauses) / lineRate * 100);
    return 0;
}
