#pragma once

// The simulated valve's maintenance side: valve parameters in their write bracket, resets,
// the reboot, fatal errors and warnings, cycle counters and the power-fail option.
//
// Knobs (state.maintenance, through ValveSimulator::withState or ScriptedValve::model.state()):
//   params[100]           valve parameters 00..99, signed; "b:10NN" answers "b:10NN" and the value
//                         text (six hex digits, or "-" and five), "a:10NN" + text sets it.
//   absentParams          parameter numbers the valve does not have: read and write refused.
//   storedInstead         parameter number -> value: a write to it is taken, but this value is
//                         kept (a valve that bounds or rounds what it is given).
//   bracketOpen           "a:9901" opens a parameter write, "a:9900" closes it; a parameter
//                         write outside it is refused, so a bracket out of order shows.
//   rebootSilenceMs       after "c:8201" the valve answers nothing this long (default 1500 ms),
//   initModeMs            then reports its initial mode (0) this long (default 400 ms) before it
//                         goes on closed; a fatal error is gone after the reboot.
//   fatalErrPos[3]        position and total of "b:3310".."b:3312" (ten digits each);
//                         simEnterFatalError() puts the valve into mode 14 with a code and fills them.
//   controlCycles, isolationCycles, totalControlCycles, totalIsolationCycles
//                         "i:70", "i:71", "b:3070", "b:3071" (ten digits). A new target position or
//                         pressure counts a control cycle, closing after being open an isolation
//                         cycle, each in its total too; "c:2000" / "c:2100" zero the resettable pair.
//   serviceRequest        "i:51" begins "1" (else "0"), seven "0" follow.
//   pfoVoltageMv          the battery voltage of "b:3244" (eight digits), which moves a few
//                         millivolts from read to read; pfoPerformedCycles "b:3044" (ten digits).
// "c:10" + "01" / "00" sets or clears the status line's power-fail-enabled bit;
// simSetPfoNotReady() sets its not-ready (charging) bit. "f:03" resets the parameters,
// "f:01" the parameters and the configuration (SimValveConfig, its test knobs kept).
// Every read honours the per-read refusals and silences of SimValveConfig.

#include <QByteArray>
#include <QMap>
#include <QSet>

struct SimValveState;
class ValveSimModel;

struct SimMaintenanceState
{
    static constexpr int kParamCount = 100;

    qint64 params[kParamCount] = {};
    QSet<int> absentParams;
    QMap<int, qint64> storedInstead;
    bool bracketOpen = false;

    int rebootSilenceMs = 1500;
    int initModeMs = 400;
    // Set by the reboot: silent until silentUntilMs, then in mode 0 until initUntilMs.
    bool rebooting = false;
    qint64 silentUntilMs = 0;
    qint64 initUntilMs = 0;

    qint64 fatalErrPos[3][2] = {{0, 0}, {0, 0}, {0, 0}};

    qint64 controlCycles = 0;
    qint64 isolationCycles = 0;
    qint64 totalControlCycles = 0;
    qint64 totalIsolationCycles = 0;

    bool serviceRequest = false;

    int pfoVoltageMv = 24000;
    qint64 pfoPerformedCycles = 0;
    int pfoReads = 0;

    // What a request found before its handler ran (for the cycle counts).
    int modeBefore = 0;
    qint64 targetPositionBefore = 0;
    qint64 targetPressureBefore = 0;

    SimMaintenanceState();
    // The parameters as a valve leaves the factory: identification fields 0..13 (list indices
    // and product numbers), the sync offset at 51.
    void resetParams();
};

// Adds the commands above to the model (called by its constructor).
void installSimMaintenanceCommands(ValveSimModel &model);
// Run by the model around each request: before its handler (true while a rebooting valve stays
// silent; the reply is dropped), and after it with the reply given.
bool simMaintenanceBefore(SimValveState &state, const QByteArray &line, qint64 nowMs);
void simMaintenanceAfter(SimValveState &state, const QByteArray &line, const QByteArray &reply, qint64 nowMs);

// Mode 14 with the code of "i:50"; the three position records get positions near the valve's.
void simEnterFatalError(SimValveState &state, int code);
void simSetPfoNotReady(SimValveState &state, bool on);
