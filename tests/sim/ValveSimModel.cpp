#include "sim/ValveSimModel.h"
#include "sim/ValveSimSensor.h"

#include <algorithm>

namespace {

enum Mode { ModePosition = 2, ModeClosed = 3, ModeOpen = 4, ModePressure = 5, ModeHold = 6 };

qint64 stepToward(qint64 value, qint64 goal, qint64 maxStep)
{
    if (value < goal)
        return std::min(goal, value + maxStep);
    return std::max(goal, value - maxStep);
}

QByteArray field(qint64 v, int width)
{
    return simDecimalField(v, width);
}

char hexChar(int v)
{
    return "0123456789ABCDEF"[v & 0xF];
}

qint64 numberAfter(const QByteArray &line, int from)
{
    bool ok = false;
    const qint64 v = line.mid(from).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

QByteArray simDecimalField(qint64 v, int width)
{
    QByteArray s = QByteArray::number(qAbs(v));
    if (v < 0)
        return "-" + s.rightJustified(width - 1, '0');
    return s.rightJustified(width, '0');
}

ValveSimModel::ValveSimModel()
{
    installDefaultHandlers();
}

void ValveSimModel::addHandler(const QByteArray &head, Handler handler)
{
    mHandlers.insert(head, std::move(handler));
}

qint64 ValveSimModel::pressureGoal() const
{
    // A closed valve holds the full process pressure; opening bleeds it off.
    return (100000 - mState.position) * 10;
}

void ValveSimModel::advance(qint64 nowMs)
{
    if (mLastMs < 0 || nowMs <= mLastMs) {
        mLastMs = std::max(mLastMs, nowMs);
        return;
    }
    const qint64 dt = nowMs - mLastMs;
    mLastMs = nowMs;
    SimValveState &s = mState;
    qint64 positionGoal = s.targetPosition;
    if (s.mode == ModePressure)
        positionGoal = std::clamp<qint64>(100000 - s.targetPressure / 10, 0, 100000);
    if (s.mode != ModeHold) {
        const qint64 step = s.positionRatePerSecond * s.valveSpeed / 1000 * dt / 1000;
        s.position = stepToward(s.position, positionGoal, std::max<qint64>(step, 1));
    }
    s.pressure = stepToward(s.pressure, pressureGoal(), std::max<qint64>(s.pressureRatePerSecond * dt / 1000, 1));
}

QByteArray ValveSimModel::statusLine() const
{
    const SimValveState &s = mState;
    const qint64 target = s.mode == ModePressure ? s.targetPressure : s.targetPosition;
    QByteArray line = "x:10";
    line += field(s.position, 6);
    line += field(s.pressure, 8);
    line += field(target, 8);
    line += field(s.valveSpeed, 4);
    line += char('0' + s.statusDigit26 % 10);
    line += char('0' + s.access % 10);
    line += hexChar(s.mode);
    line += hexChar(s.pressureCtrlMode);
    for (int f : s.flags)
        line += hexChar(f);
    line += char('0' + s.statusDigit35 % 10);
    line += char('0' + s.statusDigit36 % 10);
    return line;
}

QByteArray ValveSimModel::reply(const QByteArray &line, qint64 nowMs)
{
    advance(nowMs);
    if (simMaintenanceBefore(mState, line, nowMs))
        return QByteArray();
    // Longest matching head wins.
    const Handler *best = nullptr;
    int bestLen = -1;
    for (auto it = mHandlers.constBegin(); it != mHandlers.constEnd(); ++it) {
        if (line.startsWith(it.key()) && it.key().size() > bestLen) {
            best = &it.value();
            bestLen = it.key().size();
        }
    }
    if (!best)
        return "E:000001";
    const QByteArray answer = (*best)(mState, line);
    simMaintenanceAfter(mState, line, answer, nowMs);
    if (mState.config.statusReplyToActions && simIsAction(line) && !answer.startsWith("E:"))
        return statusLine();
    return answer;
}

void ValveSimModel::installDefaultHandlers()
{
    addHandler("x:10", [this](SimValveState &, const QByteArray &) { return statusLine(); });
    addHandler("i:83", [](SimValveState &s, const QByteArray &) { return "i:83" + s.valveId; });
    addHandler("i:82", [](SimValveState &s, const QByteArray &) { return "i:82" + s.firmwareVersion; });
    addHandler("O:", [](SimValveState &s, const QByteArray &line) {
        s.mode = ModeOpen;
        s.targetPosition = 100000;
        return line;
    });
    addHandler("C:", [](SimValveState &s, const QByteArray &line) {
        s.mode = ModeClosed;
        s.targetPosition = 0;
        return line;
    });
    addHandler("R:", [](SimValveState &s, const QByteArray &line) {
        s.mode = ModePosition;
        s.targetPosition = std::clamp<qint64>(numberAfter(line, 2), 0, 100000);
        return line;
    });
    addHandler("S:", [](SimValveState &s, const QByteArray &line) {
        s.mode = ModePressure;
        s.targetPressure = std::clamp<qint64>(numberAfter(line, 2), 0, 1000000);
        return line;
    });
    addHandler("H:", [](SimValveState &s, const QByteArray &line) {
        s.mode = ModeHold;
        return line;
    });
    addHandler("a:80", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        if (s.config.silentReads.contains(cmd))
            return QByteArray();
        if (s.config.refuseReads.contains(cmd))
            return s.config.refusalText;
        const QByteArray arg = cmd.mid(4);
        if (arg != "01" && arg != "00")
            return "E:000002";
        s.traceOn = arg == "01";
        return line;
    });
    installSimConfigCommands(*this);
    installSimLearnCommands(*this);
    installSimSensorExCommands(*this);
    installSimMaintenanceCommands(*this);
    installSimSensorCommands(*this);
    installSimFieldbusCommands(*this);
}
