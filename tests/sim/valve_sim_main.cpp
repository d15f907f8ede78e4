// valve-sim: a simulated valve on a pseudo-terminal for trying the program by hand.
//   valve-sim [--baud N] [--trace-interval MS] [--boot-loader] [--interface NAME]
//   valve-sim --make-images DIR
// Prints the device path on its first line; run the program with VALVE_EXTRA_PORTS set to it.
// --boot-loader starts in the boot loader (boot switch up, reset pressed); after a firmware update
// the valve restarts by itself a few seconds after CPU2's reset, as an engineer would restart it.
// --make-images writes test kernels and application images below DIR (a base folder for
// VALVE_APP_DIR) and exits.
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int makeImages(const char *dir)
{
    SimImageSpec kernel;
    kernel.blockWords = SimFirmwareImage::blocksForSize(1024);
    SimImageSpec cpu1;
    cpu1.blockWords = SimFirmwareImage::blocksForSize(32768);
    cpu1.version = "624P1D01A0002E0";
    SimImageSpec cpu2 = cpu1;
    cpu2.seed = 2;
    const SimFirmwareImage::Set set = SimFirmwareImage::writeSet(QString::fromLocal8Bit(dir), kernel, cpu1, cpu2);
    for (const QString &path : {set.cpu1Kernel, set.cpu2Kernel, set.cpu1App, set.cpu2App})
        std::printf("%s\n", path.toLocal8Bit().constData());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int baud = 0;
    int traceMs = 500;
    bool bootLoader = false;
    QByteArray interfaceName;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--baud") && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trace-interval") && i + 1 < argc) {
            traceMs = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--interface") && i + 1 < argc) {
            interfaceName = argv[++i];
        } else if (!std::strcmp(argv[i], "--boot-loader")) {
            bootLoader = true;
        } else if (!std::strcmp(argv[i], "--make-images") && i + 1 < argc) {
            return makeImages(argv[i + 1]);
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--baud N] [--trace-interval MS] [--boot-loader] [--interface NAME]\n       %s --make-images DIR\n",
                argv[0], argv[0]);
            return 2;
        }
    }
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // Blocked before the reply thread starts, so only sigwait below sees them.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);

    ValveSimulator sim;
    sim.setBaudRate(baud);
    sim.setTraceIntervalMs(traceMs);
    sim.setKeepRequestLog(false); // runs for hours by hand
    bool knownInterface = true;
    if (!interfaceName.isEmpty())
        sim.withState([&](SimValveState &s) { knownInterface = simSetInterface(s.config, interfaceName); });
    if (!knownInterface) {
        std::fprintf(stderr,
                     "valve-sim: interfaces are logic, rs232, rs485, ethernet, devicenet, profibus, ethercat\n");
        return 2;
    }
    if (!sim.start()) {
        std::fprintf(stderr, "valve-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    if (bootLoader) {
        sim.setBootSwitch(true);
        sim.pressResetButton();
    }
    std::printf("%s\n", sim.devicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    const timespec tick {0, 200 * 1000 * 1000};
    int waitedTicks = 0;
    for (;;) {
        if (sigtimedwait(&set, nullptr, &tick) > 0)
            break;
        bool waiting = false;
        sim.withBootLoader([&waiting](SimBootLoader &b) { waiting = b.waitingForReset(); });
        waitedTicks = waiting ? waitedTicks + 1 : 0;
        if (waitedTicks == 15) {
            sim.setBootSwitch(false);
            sim.pressResetButton();
            std::fprintf(stderr, "valve-sim: restarted after the firmware update\n");
        }
    }
    sim.stop();
    return 0;
}
