#include "sim/ValveSimulator.h"

#include "sim/ValveSimTrace.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace {

void sleepUntilUs(qint64 us)
{
    timespec ts;
    ts.tv_sec = time_t(us / 1000000);
    ts.tv_nsec = long((us % 1000000) * 1000);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) { }
}

} // namespace

ValveSimulator::ValveSimulator() = default;

ValveSimulator::~ValveSimulator()
{
    stop();
}

qint64 ValveSimulator::monoUs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

bool ValveSimulator::start()
{
    if (mThread.joinable())
        return true;
    // The line starts as a port's driver sets it up: raw, 38400 baud, 8 data bits. Left to the
    // stack's leftovers, some settings made every client's open fail with "Invalid argument".
    termios tio {};
    cfmakeraw(&tio);
    cfsetspeed(&tio, B38400);
    tio.c_cflag |= CLOCAL | CREAD;
    char name[128] = {0};
    if (openpty(&mMaster, &mSlave, name, &tio, nullptr) != 0)
        return false;
    // The slave stays open here, so a client closing the port never hangs up the master.
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
    fcntl(mMaster, F_SETFD, FD_CLOEXEC);
    fcntl(mSlave, F_SETFD, FD_CLOEXEC);
    int pipeFds[2];
    if (pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) != 0) {
        closeFds();
        return false;
    }
    mWakeRead = pipeFds[0];
    mWakeWrite = pipeFds[1];
    mPath = QString::fromLocal8Bit(name);
    mStop = false;
    mVanish = false;
    mGone = false;
    mModel.advance(monoUs() / 1000);
    mThread = std::thread([this] { run(); });
    return true;
}

void ValveSimulator::stop()
{
    if (mThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mCond.notify_all();
        wake();
        mThread.join();
    }
    closeFds();
    if (mWakeRead >= 0)
        ::close(mWakeRead);
    if (mWakeWrite >= 0)
        ::close(mWakeWrite);
    mWakeRead = mWakeWrite = -1;
}

void ValveSimulator::closeFds()
{
    if (mMaster >= 0)
        ::close(mMaster);
    if (mSlave >= 0)
        ::close(mSlave);
    mMaster = mSlave = -1;
}

QString ValveSimulator::devicePath() const
{
    return mPath;
}

void ValveSimulator::wake()
{
    if (mWakeWrite >= 0) {
        const char c = 1;
        ssize_t r = ::write(mWakeWrite, &c, 1);
        (void)r;
    }
}

void ValveSimulator::setFault(FaultMode mode, int count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mFault = mode;
    mFaultCount = mode == FaultMode::None ? -1 : count;
}

void ValveSimulator::setRefusalText(const QByteArray &text)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mRefusal = text;
}

void ValveSimulator::corruptStatus(int payloadPos, char c, int count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mCorruptPos = payloadPos;
    mCorruptChar = c;
    mCorruptLeft = count;
}

int ValveSimulator::corruptedStatusSent() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mCorruptSent;
}

void ValveSimulator::setSlowDelayMs(int ms)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mSlowMs = ms;
}

void ValveSimulator::setLateReply(const QByteArray &head, int ms)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mLateHead = head;
    mLateMs = ms;
}

void ValveSimulator::setBaudRate(int baud)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mBaud = baud;
}

void ValveSimulator::setLineBaud(int baud)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mLineBaud = baud;
}

bool ValveSimulator::lineMatches() const
{
    // Called with the lock held; the client's settings live on the tty we share.
    if (mLineBaud <= 0)
        return true;
    termios tio;
    if (tcgetattr(mSlave, &tio) != 0)
        return false;
    static const struct
    {
        int rate;
        speed_t code;
    } rates[] = {{1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
                 {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    for (const auto &r : rates)
        if (cfgetispeed(&tio) == r.code)
            return r.rate == mLineBaud;
    return false;
}

void ValveSimulator::setReplyOverride(const QByteArray &head, const QByteArray &reply)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOverrides.insert(head, reply);
}

void ValveSimulator::clearReplyOverrides()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mOverrides.clear();
}

void ValveSimulator::addHandler(const QByteArray &head, ValveSimModel::Handler handler)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mModel.addHandler(head, std::move(handler));
}

void ValveSimulator::sendUnsolicited(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mOutbox.push_back(bytes);
        ++mUnsent;
    }
    wake();
}

void ValveSimulator::setTraceIntervalMs(int ms)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mTraceIntervalMs = ms;
    }
    wake();
}

void ValveSimulator::vanish()
{
    std::unique_lock<std::mutex> lock(mMutex);
    if (!mThread.joinable() || mGone)
        return;
    mVanish = true;
    mCond.notify_all(); // cuts a Slow reply short
    lock.unlock();
    wake();
    lock.lock();
    mCond.wait(lock, [this] { return mGone; });
}

void ValveSimulator::setKeepRequestLog(bool keep)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mKeepLog = keep;
}

SimValveState ValveSimulator::state() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mModel.state();
}

void ValveSimulator::withState(const std::function<void(SimValveState &)> &fn)
{
    std::lock_guard<std::mutex> lock(mMutex);
    fn(mModel.state());
}

QList<QByteArray> ValveSimulator::requests() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequests;
}

QList<qint64> ValveSimulator::requestTimesMs() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mRequestTimes;
}

int ValveSimulator::requestCount() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mReceived;
}

bool ValveSimulator::idle() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mHandled == mReceived;
}

bool ValveSimulator::drained() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    int unread = 0;
    // The slave side we keep open shares the client's input queue.
    if (mSlave >= 0 && ioctl(mSlave, FIONREAD, &unread) != 0)
        return false;
    return mHandled == mReceived && mUnsent == 0 && unread == 0;
}

void ValveSimulator::writeAll(const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0 && mMaster >= 0) {
        const ssize_t n = ::write(mMaster, p, size_t(left));
        if (n > 0) {
            p += n;
            left -= n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd pfd {mMaster, POLLOUT, 0};
            ::poll(&pfd, 1, 10);
        } else {
            return;
        }
    }
}

void ValveSimulator::writePaced(const QByteArray &bytes, qint64 leadChars)
{
    int baud;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        baud = mBaud;
    }
    if (baud <= 0) {
        writeAll(bytes);
        return;
    }
    // Each character takes 10 bit times; the request's own characters come first on the wire.
    const double charUs = 10.0e6 / baud;
    const qint64 start = monoUs();
    const int group = 4;
    for (int i = 0; i < bytes.size(); i += group) {
        const int end = std::min<int>(i + group, bytes.size());
        sleepUntilUs(start + qint64((leadChars + end) * charUs));
        writeAll(bytes.mid(i, end - i));
    }
}

QByteArray ValveSimulator::replyFor(const QByteArray &line, FaultMode fault)
{
    // Called with the lock held.
    QByteArray reply;
    bool overridden = false;
    int bestLen = -1;
    for (auto it = mOverrides.constBegin(); it != mOverrides.constEnd(); ++it) {
        if (line.startsWith(it.key()) && it.key().size() > bestLen) {
            reply = it.value();
            bestLen = it.key().size();
            overridden = true;
        }
    }
    if (!overridden)
        reply = mModel.reply(line, monoUs() / 1000);
    if (mCorruptLeft > 0 && line.startsWith("x:10") && reply.startsWith("x:10") && 4 + mCorruptPos < reply.size()) {
        reply[4 + mCorruptPos] = mCorruptChar;
        --mCorruptLeft;
        ++mCorruptSent;
    }
    switch (fault) {
    case FaultMode::Refuse: return mRefusal;
    case FaultMode::Garbage: return QByteArray("#\x7f?%&garbage*!");
    case FaultMode::TooShort: return reply.left(std::min(reply.size(), 6));
    case FaultMode::WrongPrefix:
        if (!reply.isEmpty())
            reply[0] = reply[0] == 'q' ? 'w' : 'q';
        return reply;
    default: return reply;
    }
}

void ValveSimulator::handleLine(const QByteArray &line)
{
    FaultMode fault;
    QByteArray reply;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mReceived;
        if (mKeepLog) {
            mRequests.append(line);
            mRequestTimes.append(monoUs() / 1000);
        }
        if (!lineMatches())
            return;
        fault = mFault;
        if (mFaultCount > 0 && --mFaultCount == 0)
            mFault = FaultMode::None;
        if (fault == FaultMode::Deaf)
            return;
        reply = replyFor(line, fault);
        if (fault == FaultMode::Slow)
            delayMs = mSlowMs;
        if (!mLateHead.isEmpty() && line.startsWith(mLateHead)) {
            delayMs = mLateMs;
            mLateHead.clear();
        }
    }
    if (fault == FaultMode::Vanish) {
        std::lock_guard<std::mutex> lock(mMutex);
        mVanish = true;
        return;
    }
    if (fault == FaultMode::Silent || reply.isEmpty())
        return;
    QByteArray frame = reply + "\r\n";
    if (fault == FaultMode::TwoLines)
        frame += "x:99second line\r\n";
    if (delayMs > 0) {
        std::unique_lock<std::mutex> lock(mMutex);
        mCond.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return mStop || mVanish; });
        if (mStop || mVanish)
            return;
    }
    writePaced(frame, line.size() + 2);
}

void ValveSimulator::run()
{
    // Paced characters leave on time, not up to the kernel's default 50 us late.
    prctl(PR_SET_TIMERSLACK, 1UL);
    QByteArray inbuf;
    qint64 nextTraceUs = 0;
    int traceCounter = 0;
    // Under the lock: true when stopped, or when the port is to vanish (then it is closed and the
    // waiters told).
    auto ending = [this] {
        if (mStop)
            return true;
        if (mVanish) {
            closeFds();
            mGone = true;
            mCond.notify_all();
            return true;
        }
        return false;
    };
    for (;;) {
        int traceMs;
        bool traceOn;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (ending())
                return;
            traceMs = mTraceIntervalMs;
            traceOn = mModel.state().traceOn;
        }
        int timeout = -1;
        if (traceOn && traceMs > 0) {
            if (nextTraceUs == 0)
                nextTraceUs = monoUs() + qint64(traceMs) * 1000;
            timeout = int(std::max<qint64>(0, (nextTraceUs - monoUs()) / 1000));
        } else {
            nextTraceUs = 0;
        }
        pollfd fds[2] = {{mMaster, POLLIN, 0}, {mWakeRead, POLLIN, 0}};
        ::poll(fds, 2, timeout);
        if (fds[1].revents & POLLIN) {
            char drain[64];
            while (::read(mWakeRead, drain, sizeof drain) > 0) { }
        }
        std::deque<QByteArray> outbox;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (ending())
                return;
            outbox.swap(mOutbox);
        }
        for (const QByteArray &b : outbox)
            writeAll(b);
        if (!outbox.empty()) {
            std::lock_guard<std::mutex> lock(mMutex);
            mUnsent -= int(outbox.size());
        }
        if (fds[0].revents & POLLIN) {
            char buf[512];
            ssize_t n;
            while ((n = ::read(mMaster, buf, sizeof buf)) > 0)
                inbuf.append(buf, int(n));
        }
        if (!inbuf.isEmpty() && inBootLoader())
            inbuf = feedBootLoader(inbuf);
        int nl;
        while ((nl = inbuf.indexOf('\n')) >= 0) {
            QByteArray line = inbuf.left(nl);
            inbuf.remove(0, nl + 1);
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty())
                continue; // a bare line end asks nothing
            handleLine(line);
            std::lock_guard<std::mutex> lock(mMutex);
            ++mHandled;
            if (mVanish)
                break;
        }
        if (nextTraceUs != 0 && monoUs() >= nextTraceUs) {
            SimValveState s = state();
            writeAll(simTraceLine(traceMs, ++traceCounter, s));
            nextTraceUs += qint64(traceMs) * 1000;
        }
    }
}
