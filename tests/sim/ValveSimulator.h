#pragma once

// A simulated valve behind a pseudo-terminal, answering one line per request line.
//
// Knobs (all thread-safe, callable while the simulator runs):
//   setFault(mode, count)      the next `count` requests (-1: until cleared) get fault `mode`:
//                              Silent (no reply), Refuse ("E:" + refusal text), Garbage (a line of
//                              noise), TooShort (the reply cut to its head + 2 characters),
//                              WrongPrefix (the reply with its first character changed),
//                              TwoLines (the reply and a second line in one chunk), Slow (the reply
//                              after slowDelayMs), Vanish (the pty closes instead of replying),
//                              Deaf (the request never reaches the valve: no reply and no effect,
//                              as on a cut line; Silent still acts on it).
//   setRefusalText(text)       the line sent by Refuse (default "E:000020").
//   corruptStatus(pos, c, n)   the next n status lines ("x:10" replies) keep their length but
//                              carry character c at payload position pos (a field of the
//                              layout: 0 position, 6 pressure, 14 target, 22 speed ...);
//                              corruptedStatusSent() counts those sent.
//   setSlowDelayMs(ms)         delay of Slow (default 250 ms, beyond the link's 100 ms time-out).
//   setLateReply(head, ms)     the next request beginning `head` is answered `ms` late, once; lines
//                              sent meanwhile wait and are answered after it, as by a busy valve.
//   setBaudRate(baud)          pace the line: each character of request and reply costs 10 bits
//                              at `baud` (0: unpaced, the default).
//   setLineBaud(baud)          answer only while the port is set to this baud rate (0: any);
//                              otherwise stay silent, as a valve does on a mismatched line. (A pty
//                              keeps no data bits or parity, so only the rate can be told apart.)
//   setReplyOverride(head, r)  lines beginning `head` get exactly `r` (empty: silence); clearReplyOverrides().
//   addHandler(head, fn)       add or replace a command (see ValveSimModel.h).
//   sendUnsolicited(bytes)     write raw bytes (trace text) at once, unasked.
//   setTraceIntervalMs(ms)     while the valve's trace mode is on ("a:8001"), send a trace line every ms (0: off),
//                              "<ms> <received> <transmitted>" (ValveSimTrace.h).
//   vanish()                   close the pty now: the port disappears.
//   state() / withState(fn)    read or change the valve's state; state.config holds the identity,
//                              sensor, display, controller and set-point values and the per-read
//                              refusals and silences (knobs listed in ValveSimConfig.h);
//                              state.maintenance the valve parameters, the reboot, fatal errors,
//                              cycle counters and the power-fail option (ValveSimMaintenance.h).
//   requests()                 every request line received, in order; idle(): all of them handled.
//   drained()                  everything sent so far has been read off the line by the client.
//   setKeepRequestLog(false)   stop recording request lines (valve-sim by hand); requestCount() still counts.
//   setBootSwitch(up), pressResetButton()
//                              the boot mode switch and the reset button, as the firmware dialog tells
//                              the user: reset with the switch up enters the boot loader (SimBootLoader.h:
//                              bytes, not lines, answered only at 19200 baud, paced by setBaudRate at 8N1);
//                              with it down the valve runs again, with the new firmware version after a
//                              complete update. withBootLoader(fn) sets its faults and reads what it holds;
//                              bootLockSettings() gives the line settings seen at each lock.

#include "sim/SimBootLoader.h"
#include "sim/ValveSimModel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

enum class FaultMode { None, Silent, Refuse, Garbage, TooShort, WrongPrefix, TwoLines, Slow, Vanish, Deaf };

class ValveSimulator
{
public:
    ValveSimulator();
    ~ValveSimulator();
    ValveSimulator(const ValveSimulator &) = delete;
    ValveSimulator &operator=(const ValveSimulator &) = delete;

    // Opens the pseudo-terminal and starts the reply thread; false if no pty could be opened.
    bool start();
    void stop();
    // The slave side's path, such as "/dev/pts/4" (empty before start()).
    QString devicePath() const;

    void setFault(FaultMode mode, int count = -1);
    void clearFault() { setFault(FaultMode::None); }
    void setRefusalText(const QByteArray &text);
    void corruptStatus(int payloadPos, char c, int count = 1);
    int corruptedStatusSent() const;
    void setSlowDelayMs(int ms);
    void setLateReply(const QByteArray &head, int ms);
    void setBaudRate(int baud);
    void setLineBaud(int baud);
    void setReplyOverride(const QByteArray &head, const QByteArray &reply);
    void clearReplyOverrides();
    void addHandler(const QByteArray &head, ValveSimModel::Handler handler);
    void sendUnsolicited(const QByteArray &bytes);
    void setTraceIntervalMs(int ms);
    void vanish();
    void setKeepRequestLog(bool keep);

    SimValveState state() const;
    void withState(const std::function<void(SimValveState &)> &fn);
    QList<QByteArray> requests() const;
    // Arrival time of each request (monotonic ms), in the order of requests().
    QList<qint64> requestTimesMs() const;
    int requestCount() const;
    // Every request received so far has been answered (or left unanswered by a fault).
    bool idle() const;
    // idle(), every unsolicited byte written, and the client has read all of it.
    bool drained() const;

    // The line as the boot loader saw it when it locked: what a pty keeps of the port's settings
    // (it forces 8 data bits and no parity whatever the port asks).
    struct LineSettings
    {
        int baud = 0;
        int dataBits = 0;
        int stopBits = 0;
        bool parity = false;
    };
    void setBootSwitch(bool up);
    void pressResetButton();
    bool inBootLoader() const;
    void withBootLoader(const std::function<void(SimBootLoader &)> &fn);
    QList<LineSettings> bootLockSettings() const;

private:
    void run();
    void handleLine(const QByteArray &line);
    QByteArray replyFor(const QByteArray &line, FaultMode fault);
    void writePaced(const QByteArray &bytes, qint64 leadChars);
    void writeAll(const QByteArray &bytes);
    bool lineMatches() const;
    // Feeds received bytes to the boot loader while it runs; returns those left for the line reader.
    QByteArray feedBootLoader(const QByteArray &bytes);
    LineSettings lineSettings() const;
    void wake();
    void closeFds();
    static qint64 monoUs();

    mutable std::mutex mMutex;
    std::condition_variable mCond;
    ValveSimModel mModel;
    QMap<QByteArray, QByteArray> mOverrides;
    FaultMode mFault = FaultMode::None;
    int mFaultCount = -1;
    QByteArray mRefusal = "E:000020";
    int mCorruptPos = 0;
    char mCorruptChar = 0;
    int mCorruptLeft = 0;
    int mCorruptSent = 0;
    int mSlowMs = 250;
    QByteArray mLateHead;
    int mLateMs = 0;
    int mUnsent = 0;
    int mBaud = 0;
    int mLineBaud = 0;
    int mTraceIntervalMs = 0;
    std::deque<QByteArray> mOutbox;
    QList<QByteArray> mRequests;
    QList<qint64> mRequestTimes;
    int mReceived = 0;
    int mHandled = 0;
    bool mKeepLog = true;
    bool mStop = false;
    bool mVanish = false;
    bool mGone = false;

    SimBootLoader mBoot;
    bool mBootSwitchUp = false;
    QList<LineSettings> mLockSettings;
    qint64 mLineFreeNs = 0; // when the paced line is free again (monotonic)

    int mMaster = -1;
    int mSlave = -1;
    int mWakeRead = -1;
    int mWakeWrite = -1;
    QString mPath;
    std::thread mThread;
};
