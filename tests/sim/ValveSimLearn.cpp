#include "sim/ValveSimLearn.h"

#include "sim/ValveSimModel.h"

#include <chrono>
#include <cstring>

namespace {

constexpr int kModeLearn = 7;
constexpr int kLearnNotPresentBit = 2; // of status position 34
constexpr int kAbortUser = 1;
// A plausible time constant of the learned controller, seconds.
constexpr float kTimeConstant = 0.35f;

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray digits(qint64 v, int width)
{
    return QByteArray::number(v).rightJustified(width, '0');
}

bool isDigits(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// "007" -> 7; -1 unless three digits naming an entry.
int entryIndex(const QByteArray &text)
{
    if (text.size() != 3 || !isDigits(text))
        return -1;
    const int idx = text.toInt();
    return idx < SimLearnState::kEntries ? idx : -1;
}

void setPresent(SimValveState &s, bool present)
{
    s.learn.dataSetPresent = present;
    if (present)
        s.flags[4] &= ~kLearnNotPresentBit;
    else
        s.flags[4] |= kLearnNotPresentBit;
}

void endRun(SimValveState &s, int abort)
{
    SimLearnState &l = s.learn;
    l.running = false;
    l.abort = abort;
    // A run the user stopped judged nothing; one that ended by itself reports what it found.
    if (abort != kAbortUser) {
        l.openPressure = l.endOpenPressure;
        l.closePressure = l.endClosePressure;
        l.raising = l.endRaising;
        l.stability = l.endStability;
    }
    const bool learned = abort == 0;
    if (learned)
        l.learnCurve(l.limit);
    setPresent(s, learned);
}

// A run whose time is up ends by itself with the outcome the knobs give.
void settle(SimValveState &s)
{
    SimLearnState &l = s.learn;
    if (!l.running || nowMs() - l.startedMs < l.runMs)
        return;
    endRun(s, l.endAbort);
    if (s.mode == kModeLearn)
        s.mode = l.modeBefore;
}

// The per-read knobs: true with the reply (empty: silence) when the line is refused or silenced.
bool knobbed(const SimValveState &s, const QByteArray &cmd, QByteArray *reply)
{
    if (s.config.silentReads.contains(cmd)) {
        *reply = QByteArray();
        return true;
    }
    if (s.config.refuseReads.contains(cmd)) {
        *reply = s.config.refusalText;
        return true;
    }
    return false;
}

const QByteArray kRefused = "E:000002";

} // namespace

SimLearnState::SimLearnState()
{
    for (QByteArray &e : entries)
        e = "00000000";
    learnCurve(500000);
    entries[101] = "00001234";
    entries[103] = "0000FFFF";
}

void SimLearnState::learnCurve(qint64 upTo)
{
    // Straight from 1 % to 10 % of the limit over the first 20 % of the opening, then a steeper
    // rise to the limit at full opening.
    const qint64 base = upTo / 100;
    const qint64 slope = upTo * 45 / 10000;
    const qint64 knee = base + 20 * slope;
    for (int i = 0; i <= 100; ++i) {
        qint64 p = base + i * slope;
        if (i > 20) {
            const double t = (i - 20) / 80.0;
            p = knee + qint64((upTo - knee) * t * t + 0.5);
        }
        entries[i] = digits(p, 8);
    }
    quint32 bits = 0;
    std::memcpy(&bits, &kTimeConstant, sizeof bits);
    entries[102] = QByteArray::number(bits, 16).toUpper().rightJustified(8, '0');
}

void installSimLearnCommands(ValveSimModel &model)
{
    model.addHandler("L:", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray arg = cmd.mid(2);
        if (arg.size() != 8 || !isDigits(arg))
            return kRefused;
        SimLearnState &l = s.learn;
        if (!l.running && s.mode != kModeLearn)
            l.modeBefore = s.mode;
        l.running = true;
        l.limit = arg.toLongLong();
        l.startedMs = nowMs();
        l.abort = l.openPressure = l.closePressure = l.raising = l.stability = 0;
        setPresent(s, false);
        s.mode = kModeLearn;
        return cmd;
    });
    model.addHandler("i:32", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        settle(s);
        const QByteArray cmd = line.trimmed();
        QByteArray reply;
        if (knobbed(s, cmd, &reply))
            return reply;
        const SimLearnState &l = s.learn;
        return cmd + QByteArray::number(l.running ? 1 : 0) + QByteArray::number(l.dataSetPresent ? 0 : 1) +
            QByteArray::number(l.abort % 10) + QByteArray::number(l.openPressure % 10) +
            QByteArray::number(l.closePressure % 10) + QByteArray::number(l.raising % 10) +
            QByteArray::number(l.stability % 10) + "0";
    });
    model.addHandler("u:", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        settle(s);
        const QByteArray cmd = line.trimmed();
        QByteArray reply;
        if (knobbed(s, cmd, &reply))
            return reply;
        const int idx = entryIndex(cmd.mid(2));
        if (idx < 0)
            return kRefused;
        return cmd + s.learn.entries[idx];
    });
    model.addHandler("d:", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const int idx = entryIndex(cmd.mid(2, 3));
        if (idx < 0 || cmd.size() != 2 + 3 + 8)
            return kRefused;
        s.learn.entries[idx] = cmd.mid(5);
        if (idx == SimLearnState::kEntries - 1)
            setPresent(s, true);
        return cmd;
    });
    model.addHandler("f:02", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        for (QByteArray &e : s.learn.entries)
            e = "00000000";
        setPresent(s, false);
        return line.trimmed();
    });

    // The status line shows a run that has just ended; a position command ends a running one.
    const ValveSimModel::Handler status = model.handler("x:10");
    model.addHandler("x:10", [status](SimValveState &s, const QByteArray &line) {
        settle(s);
        return status(s, line);
    });
    for (const char *head : {"R:", "O:", "C:"}) {
        const ValveSimModel::Handler move = model.handler(head);
        model.addHandler(head, [move](SimValveState &s, const QByteArray &line) {
            settle(s);
            if (s.learn.running)
                endRun(s, kAbortUser);
            return move(s, line);
        });
    }
}
