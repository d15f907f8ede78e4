// valve-sim: a simulated valve on a pseudo-terminal for trying the program by hand.
//   valve-sim [--baud N] [--trace-interval MS]
// Prints the device path on its first line; run the program with VALVE_EXTRA_PORTS set to it.
#include "sim/ValveSimulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    int baud = 0;
    int traceMs = 500;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--baud") && i + 1 < argc) {
            baud = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--trace-interval") && i + 1 < argc) {
            traceMs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--baud N] [--trace-interval MS]\n", argv[0]);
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
    if (!sim.start()) {
        std::fprintf(stderr, "valve-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    std::printf("%s\n", sim.devicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    int sig = 0;
    sigwait(&set, &sig);
    sim.stop();
    return 0;
}
