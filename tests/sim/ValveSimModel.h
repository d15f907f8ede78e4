#pragma once

// The simulated valve's state and its command table, without any port or thread.
// ValveSimulator drives it from its pty thread under its own lock.
//
// Extending: addHandler("k:12", fn) answers every line that begins "k:12"; the longest
// matching head wins, so "i:02A04" can sit beside "i:02". A handler returns the reply line
// without CR LF; an empty reply means the valve stays silent.

#include "sim/ValveSimConfig.h"
#include "sim/ValveSimInterfaceIo.h"
#include "sim/ValveSimLearn.h"
#include "sim/ValveSimMaintenance.h"

#include <QByteArray>
#include <QMap>

#include <functional>

struct SimValveState
{
    // Raw units as on the wire: position 0..100000 (thousandths of a percent),
    // pressure 0..1000000 (ten-thousandths of a percent of full scale).
    qint64 position = 0;
    qint64 pressure = 1000000;
    qint64 targetPosition = 0;
    qint64 targetPressure = 0;
    int valveSpeed = 1000;
    int statusDigit26 = 0;
    int access = 1; // remote
    int mode = 3; // closed
    int pressureCtrlMode = 0;
    int flags[5] = {0, 0, 0, 0, 0}; // status positions 30..34, 4 bits each
    int statusDigit35 = 0;
    int statusDigit36 = 0;
    QByteArray valveId = "6124EP44AAAS1A0000000001000000";
    QByteArray firmwareVersion = "624P1D01A0001E0";
    bool traceOn = false;
    SimValveConfig config; // identity, sensors, display, controller, set points (ValveSimConfig.h)
    SimLearnState learn; // learn run and learned data set (ValveSimLearn.h)
    SimMaintenanceState maintenance; // parameters, reboot, faults, counters, power fail (ValveSimMaintenance.h)
    SimInterfaceIo io; // logic, serial and Ethernet interface module (ValveSimInterfaceIo.h)
    // Travel per second at valveSpeed 1000 (scales with the speed); pressure moves as fast per unit.
    qint64 positionRatePerSecond = 200000;
    qint64 pressureRatePerSecond = 2000000;
};

class ValveSimModel
{
public:
    using Handler = std::function<QByteArray(SimValveState &state, const QByteArray &line)>;

    ValveSimModel();

    void addHandler(const QByteArray &head, Handler handler);
    // The handler of exactly this head (empty when none), for a topic that wraps it.
    Handler handler(const QByteArray &head) const { return mHandlers.value(head); }
    // Moves position and pressure toward their targets up to time nowMs (monotonic ms).
    void advance(qint64 nowMs);
    // The reply to one request line (without CR LF); empty = no reply.
    QByteArray reply(const QByteArray &line, qint64 nowMs);
    // The "x:10" status line for the current state.
    QByteArray statusLine() const;

    SimValveState &state() { return mState; }
    const SimValveState &state() const { return mState; }

private:
    void installDefaultHandlers();
    qint64 pressureGoal() const;

    SimValveState mState;
    QMap<QByteArray, Handler> mHandlers;
    qint64 mLastMs = -1;
};

// A read: refused or left silent on demand (SimValveConfig's refuseReads and silentReads),
// otherwise the command followed by payload(state).
ValveSimModel::Handler simReadHandler(std::function<QByteArray(SimValveState &)> payload);

// A decimal field as the valve writes it: zero-padded to width, a minus sign first.
QByteArray simDecimalField(qint64 value, int width);
