// valve-sim: a simulated valve on a pseudo-terminal for trying the program by hand.
//   valve-sim [--baud N] [--trace-interval MS] [--boot-loader] [--fatal-error CODE] [--interface NAME]
//   [--sensor-version N] valve-sim --make-images DIR
// Prints the device path on its first line; run the program with VALVE_EXTRA_PORTS set to it.
// --interface presents the named interface module (logic, rs232, rs485, ethernet, devicenet,
// profibus, ethercat; default logic), so the main window opens that module's dialogs.
// --boot-loader starts in the boot loader (boot switch up, reset pressed); after a firmware update
// the valve restarts by itself a few seconds after CPU2's reset, as an engineer would restart it.
// --fatal-error starts in the fatal-error mode with that code; a reboot from the program clears it.
// --sensor-version 2 presents a valve with a second sensor input. The live sensor values follow
// the simulated pressure, so the sensor analysis chart moves while the valve regulates.
// --make-images writes test kernels and application images below DIR (a base folder for
// VALVE_APP_DIR) and exits.
// --interface presents the valve with that interface module: logic, rs232, rs485, ethernet,
// devicenet, profibus or ethercat.
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimConfig.h"
#include "sim/ValveSimSensor.h"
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
    int fatalError = 0;
    int interface = -1;
    int sensorVersion = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--baud") && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trace-interval") && i + 1 < argc) {
            traceMs = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--boot-loader")) {
            bootLoader = true;
        } else if (!std::strcmp(argv[i], "--fatal-error") && i + 1 < argc) {
            fatalError = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--interface") && i + 1 < argc) {
            interface = simInterfaceCode(QByteArray(argv[++i]));
            if (interface < 0) {
                std::fprintf(stderr, "valve-sim: unknown interface %s\n", argv[i]);
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--sensor-version") && i + 1 < argc) {
            sensorVersion = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--make-images") && i + 1 < argc) {
            return makeImages(argv[i + 1]);
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--baud N] [--trace-interval MS] [--boot-loader] [--fatal-error CODE] [--interface NAME]\n"
                "       [--sensor-version N]\n"
                "       %s --make-images DIR\n",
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
    if (interface >= 0)
        sim.withState([interface](SimValveState &s) { simSetInterface(s.config, interface); });
    sim.withState([sensorVersion](SimValveState &s) {
        if (sensorVersion > 0)
            simSetSensorVersion(s.config, sensorVersion);
        s.config.sensorValuesFollowPressure = true;
    });
    if (!sim.start()) {
        std::fprintf(stderr, "valve-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    if (fatalError > 0)
        sim.withState([fatalError](SimValveState &s) { simEnterFatalError(s, fatalError); });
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
