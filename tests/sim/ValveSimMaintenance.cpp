#include "sim/ValveSimMaintenance.h"

#include "sim/ValveSimModel.h"

#include <cctype>

// Maintenance commands of the simulated valve (knobs in ValveSimMaintenance.h).
namespace {

enum Mode { ModeInit = 0, ModePosition = 2, ModeClosed = 3, ModePressure = 5, ModeFatalError = 14 };
constexpr int kEnabledBit = 2; // status position 30
constexpr int kNotReadyBit = 8; // status position 34

QByteArray digits(qint64 v, int width)
{
    return simDecimalField(v, width);
}

// The valve-parameter value text, as a valve writes it.
QByteArray valueText(qint64 v)
{
    if (v < 0)
        return "-" + QByteArray::number(-v, 16).rightJustified(5, '0');
    return QByteArray::number(v, 16).rightJustified(6, '0');
}

// Hexadecimal, "-" read as "0" and the result negated; false for anything else.
bool readValueText(const QByteArray &text, qint64 *value)
{
    if (text.isEmpty())
        return false;
    QByteArray hex = text;
    const bool negative = hex.contains('-');
    hex.replace('-', '0');
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    bool ok = false;
    const qint64 v = hex.toLongLong(&ok, 16);
    *value = negative ? -v : v;
    return ok;
}

// The two index digits after head, or -1.
int paramIndex(const QByteArray &line, int at)
{
    const QByteArray two = line.mid(at, 2);
    if (two.size() != 2 || !std::isdigit(static_cast<unsigned char>(two[0])) ||
        !std::isdigit(static_cast<unsigned char>(two[1])))
        return -1;
    return two.toInt();
}

using Handler = ValveSimModel::Handler;

// A write that echoes its line when apply takes it, else a refusal.
Handler write(std::function<bool(SimValveState &, const QByteArray &)> apply)
{
    return [apply](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        return apply(s, cmd) ? cmd : QByteArray("E:000002");
    };
}

void countCycle(qint64 &count, qint64 &total)
{
    ++count;
    ++total;
}

} // namespace

SimMaintenanceState::SimMaintenanceState()
{
    resetParams();
}

void SimMaintenanceState::resetParams()
{
    // Model, type, sealing, flange, contract, body, interface, power, sensors, three versions,
    // product number and its extension, as the identification dialog writes them.
    static const qint64 identification[] = {1, 2, 1, 4, 1, 1, 3, 1, 2, 0, 0, 0x10, 0x1a2b, 0xc0de};
    for (qint64 &p : params)
        p = 0;
    for (int i = 0; i < 14; ++i)
        params[i] = identification[i];
    params[51] = -300; // sync offset
}

void installSimMaintenanceCommands(ValveSimModel &model)
{
    // Valve parameters and their write bracket.
    model.addHandler("b:10", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const int index = paramIndex(line, 4);
        if (index < 0 || s.maintenance.absentParams.contains(index))
            return s.config.refusalText;
        return simReadHandler([index](SimValveState &st) { return valueText(st.maintenance.params[index]); })(s, line);
    });
    model.addHandler("a:10", write([](SimValveState &s, const QByteArray &cmd) {
                         const int index = paramIndex(cmd, 4);
                         qint64 value = 0;
                         if (!s.maintenance.bracketOpen || index < 0 || s.maintenance.absentParams.contains(index) ||
                             !readValueText(cmd.mid(6), &value))
                             return false;
                         s.maintenance.params[index] = s.maintenance.storedInstead.value(index, value);
                         return true;
                     }));
    model.addHandler("a:9901", write([](SimValveState &s, const QByteArray &) {
                         s.maintenance.bracketOpen = true;
                         return true;
                     }));
    model.addHandler("a:9900", write([](SimValveState &s, const QByteArray &) {
                         s.maintenance.bracketOpen = false;
                         return true;
                     }));
    model.addHandler("f:03", write([](SimValveState &s, const QByteArray &) {
                         s.maintenance.resetParams();
                         return true;
                     }));
    model.addHandler("f:01", write([](SimValveState &s, const QByteArray &) {
                         s.maintenance.resetParams();
                         // Everything the valve holds; what a test arranged about its answers stays.
                         SimValveConfig fresh;
                         fresh.refuseReads = s.config.refuseReads;
                         fresh.silentReads = s.config.silentReads;
                         fresh.refusalText = s.config.refusalText;
                         fresh.statusReplyToActions = s.config.statusReplyToActions;
                         s.config = fresh;
                         return true;
                     }));

    // Reboot: answered, then simMaintenanceAfter starts the silence.
    model.addHandler("c:82", write([](SimValveState &, const QByteArray &cmd) { return cmd == "c:8201"; }));

    // Fatal errors and warnings.
    for (int n = 0; n < 3; ++n)
        model.addHandler("b:331" + QByteArray::number(n), simReadHandler([n](SimValveState &s) {
                             return digits(s.maintenance.fatalErrPos[n][0], 10) +
                                 digits(s.maintenance.fatalErrPos[n][1], 10);
                         }));
    model.addHandler("i:51", simReadHandler([](SimValveState &s) {
                         return QByteArray(s.maintenance.serviceRequest ? "1" : "0") + "0000000";
                     }));

    // Cycle counters.
    model.addHandler("i:70", simReadHandler([](SimValveState &s) { return digits(s.maintenance.controlCycles, 10); }));
    model.addHandler("i:71",
                     simReadHandler([](SimValveState &s) { return digits(s.maintenance.isolationCycles, 10); }));
    model.addHandler("b:3070",
                     simReadHandler([](SimValveState &s) { return digits(s.maintenance.totalControlCycles, 10); }));
    model.addHandler("b:3071",
                     simReadHandler([](SimValveState &s) { return digits(s.maintenance.totalIsolationCycles, 10); }));
    model.addHandler("c:20", write([](SimValveState &s, const QByteArray &cmd) {
                         if (cmd != "c:2000")
                             return false;
                         s.maintenance.controlCycles = 0;
                         return true;
                     }));
    model.addHandler("c:21", write([](SimValveState &s, const QByteArray &cmd) {
                         if (cmd != "c:2100")
                             return false;
                         s.maintenance.isolationCycles = 0;
                         return true;
                     }));

    // Power-fail option.
    model.addHandler("c:10", write([](SimValveState &s, const QByteArray &cmd) {
                         if (cmd != "c:1001" && cmd != "c:1000")
                             return false;
                         s.flags[0] = (s.flags[0] & ~kEnabledBit) | (cmd == "c:1001" ? kEnabledBit : 0);
                         return true;
                     }));
    model.addHandler("b:3244", simReadHandler([](SimValveState &s) {
                         // A slow triangle of a few millivolts, so a chart of it shows a line.
                         const int phase = s.maintenance.pfoReads++ % 20;
                         const int ripple = (phase < 10 ? phase : 20 - phase) * 4;
                         return digits(s.maintenance.pfoVoltageMv + ripple, 8);
                     }));
    model.addHandler("b:3044",
                     simReadHandler([](SimValveState &s) { return digits(s.maintenance.pfoPerformedCycles, 10); }));
}

bool simMaintenanceBefore(SimValveState &s, const QByteArray &, qint64 nowMs)
{
    SimMaintenanceState &m = s.maintenance;
    if (m.rebooting) {
        if (nowMs < m.silentUntilMs)
            return true;
        if (nowMs < m.initUntilMs) {
            s.mode = ModeInit;
        } else {
            m.rebooting = false;
            s.mode = ModeClosed;
            s.targetPosition = 0;
        }
    }
    m.modeBefore = s.mode;
    m.targetPositionBefore = s.targetPosition;
    m.targetPressureBefore = s.targetPressure;
    return false;
}

void simMaintenanceAfter(SimValveState &s, const QByteArray &line, const QByteArray &reply, qint64 nowMs)
{
    if (reply.isEmpty() || reply.startsWith("E:"))
        return;
    SimMaintenanceState &m = s.maintenance;
    if (line.startsWith("c:8201")) {
        m.rebooting = true;
        m.silentUntilMs = nowMs + m.rebootSilenceMs;
        m.initUntilMs = m.silentUntilMs + m.initModeMs;
        m.bracketOpen = false;
        s.config.fatalErrStatus = 0;
        s.mode = ModeInit;
        return;
    }
    if (line.startsWith("f:01")) {
        // Back to the valve's defaults: remote access and, as after a restart, a short stay in
        // the initial mode, without the silence.
        s.access = 1;
        m.rebooting = true;
        m.silentUntilMs = nowMs;
        m.initUntilMs = nowMs + m.initModeMs;
        s.mode = ModeInit;
        return;
    }
    const bool newPosition = line.startsWith("R:") && s.mode == ModePosition &&
        (m.modeBefore != ModePosition || s.targetPosition != m.targetPositionBefore);
    const bool newPressure = line.startsWith("S:") && s.mode == ModePressure &&
        (m.modeBefore != ModePressure || s.targetPressure != m.targetPressureBefore);
    if (newPosition || newPressure)
        countCycle(m.controlCycles, m.totalControlCycles);
    if ((line.startsWith("C:") || line.startsWith("CS:")) && s.mode == ModeClosed && m.modeBefore != ModeClosed)
        countCycle(m.isolationCycles, m.totalIsolationCycles);
}

void simEnterFatalError(SimValveState &s, int code)
{
    s.mode = ModeFatalError;
    s.config.fatalErrStatus = code;
    // Where the last three errors stopped the disk, and the travel since delivery.
    for (int n = 0; n < 3; ++n) {
        s.maintenance.fatalErrPos[n][0] = qMax<qint64>(0, s.position - 1000 * n);
        s.maintenance.fatalErrPos[n][1] = 4000000 + 100000 * n;
    }
}

void simSetPfoNotReady(SimValveState &s, bool on)
{
    s.flags[4] = (s.flags[4] & ~kNotReadyBit) | (on ? kNotReadyBit : 0);
}
