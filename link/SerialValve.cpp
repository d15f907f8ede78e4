#include "link/SerialValve.h"

#include "link/SerialPortList.h"
#include "link/ValveConnectOption.h"

#include <QDateTime>
#include <QDebug>
#include <QMetaEnum>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>

#include <poll.h>

namespace {

// Shared by every SerialValve of the process; the probe fills it, connectValve(QString) reads it.
QMutex gSearchedMutex;
QMap<QString, SerialConnectionOpt> &searchedStore()
{
    static QMap<QString, SerialConnectionOpt> *store = new QMap<QString, SerialConnectionOpt>();
    return *store;
}

std::atomic<bool> gBusy {false};

struct BusyGuard
{
    BusyGuard(const char *signature)
    {
        if (gBusy.exchange(true))
            qDebug() << "[" << signature << "]error";
    }
    ~BusyGuard() { gBusy.store(false); }
};

void setErr(IValve::eValveError *err, int code)
{
    if (err)
        *err = static_cast<IValve::eValveError>(code > 13 ? 11 : code);
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 monoMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Room for the longest reply line: the rest of a late one has arrived within this many characters.
constexpr int kGuardLineChars = 64;
// What the OS and a USB adapter may hold bytes back by (an adapter's latency timer is 16 ms).
constexpr qint64 kGuardSlackMs = 20;
// A line that never goes quiet holds the next request back no longer than this.
constexpr qint64 kGuardMaxMs = 500;
// A reply later than this is no longer waited for: the valve is taken to have dropped the request.
constexpr qint64 kLateReplyMs = 1000;
// An unended line longer than any reply is noise.
constexpr int kMaxLineBytes = 4096;

// The tty behind the port has hung up (device removed, or the pseudo-terminal's master closed).
bool hungUp(QSerialPort &port)
{
    pollfd pfd {int(port.handle()), POLLIN, 0};
    return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL));
}

QString portErrorName(QSerialPort::SerialPortError e)
{
    const char *key = QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(e);
    return key ? QString::fromLatin1(key) : QString::number(e);
}

// Text up to the first NUL, as UTF-8.
QString textOf(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

} // namespace

SerialValve::SerialValve() = default;

SerialValve::~SerialValve()
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    disconnectValve();
}

QMap<QString, SerialConnectionOpt> SerialValve::searchedOptions()
{
    QMutexLocker lock(&gSearchedMutex);
    return searchedStore();
}

QString SerialValve::getConnectionType()
{
    return QStringLiteral("Serial");
}

QString SerialValve::getPortName()
{
    return mPortName;
}

QString SerialValve::getConnectionInfo()
{
    QString parity;
    switch (mPort.parity()) {
    case QSerialPort::NoParity: parity = QStringLiteral("N"); break;
    case QSerialPort::EvenParity: parity = QStringLiteral("E"); break;
    case QSerialPort::OddParity: parity = QStringLiteral("O"); break;
    case QSerialPort::SpaceParity: parity = QStringLiteral("S"); break;
    case QSerialPort::MarkParity: parity = QStringLiteral("M"); break;
    default: parity = QStringLiteral("U"); break;
    }
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(mPortName)
        .arg(mPort.baudRate())
        .arg(int(mPort.dataBits()))
        .arg(int(mPort.stopBits()))
        .arg(parity);
}

SerialConnectionOpt SerialValve::currentSetting() const
{
    SerialConnectionOpt opt;
    opt.mName.clear();
    opt.mIsSelect = true;
    opt.mBaudRate = mPort.baudRate();
    opt.mDataBits = mPort.dataBits();
    opt.mStopBits = mPort.stopBits();
    opt.mParity = mPort.parity();
    return opt;
}

bool SerialValve::sendCmd(QString cmd, QString param, QString respPrefix, int respLen, QString &response,
                          qint64 timeoutMs, IValve::eValveError *err)
{
    return sendCmdInt(cmd, param, respPrefix, respLen, response, timeoutMs, err);
}

bool SerialValve::sendCmdInt(QString cmd, QString param, QString respPrefix, int respLen, QString &response,
                             qint64 timeoutMs, IValve::eValveError *err)
{
    BusyGuard busy(Q_FUNC_INFO);
    const QByteArray frame = QStringLiteral("%1%2\r\n").arg(cmd, param).toUtf8();

    if (mPort.isOpen())
        settleLine();
    if (!write(frame, timeoutMs, err))
        return false;
    const qint64 written = monoMs();
    while (!mOwed.empty() && written - mOwed.front() > kLateReplyMs)
        mOwed.pop_front();
    mOwed.push_back(written);

    QByteArray bytes;
    if (!readReply(timeoutMs, bytes, err) || bytes.isEmpty())
        return failExchange();

    const QString reply = textOf(bytes);
    response = reply;

    const int needed = respLen == 0 ? 0 : respLen + respPrefix.size();
    const bool hasPrefix = reply.startsWith(respPrefix);
    const bool refusal = reply.startsWith(QLatin1String("E:"));
    const bool badPrefix = !respPrefix.isEmpty() && !hasPrefix && !refusal;
    // A refusal is accepted whatever its length, even when the prefix is "E:"-like.
    const bool tooShort = hasPrefix && !refusal && reply.size() < needed;
    if (badPrefix || tooShort) {
        qDebug() << "[" << Q_FUNC_INFO << "] reponse invaild packet : data = " << reply;
        return failExchange();
    }
    return true;
}

bool SerialValve::failExchange()
{
    mGuard = true;
    mHeardMs = monoMs();
    return false;
}

void SerialValve::resetLine()
{
    mOwed.clear();
    mLine.clear();
    mGuard = false;
}

qint64 SerialValve::guardMs() const
{
    const qint64 baud = std::max<qint32>(mPort.baudRate(), 1200);
    const int parityBits = mPort.parity() == QSerialPort::NoParity ? 0 : 1;
    const int stopBits = mPort.stopBits() == QSerialPort::OneStop ? 1 : 2;
    const qint64 bits = 1 + int(mPort.dataBits()) + parityBits + stopBits;
    return (kGuardLineChars * bits * 1000 + baud - 1) / baud + kGuardSlackMs;
}

QList<QByteArray> SerialValve::takeLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    mLine.append(bytes);
    int from = 0;
    for (int end; (end = mLine.indexOf("\r\n", from)) >= 0; from = end + 2)
        lines.append(mLine.mid(from, end - from));
    mLine.remove(0, from);
    if (mLine.size() > kMaxLineBytes)
        mLine.clear();
    return lines;
}

void SerialValve::dropInput(const QByteArray &bytes)
{
    qDebug() << "[SerialValve][sendCmd]remained buffer = " << bytes;
    // Each line that ends here answers the oldest request still waiting for one.
    const int lines = takeLines(bytes).size();
    mOwed.erase(mOwed.begin(), mOwed.begin() + std::min<qsizetype>(lines, qsizetype(mOwed.size())));
}

void SerialValve::settleLine()
{
    // Bytes still in the OS buffer from a late reply belong to no one: drop them.
    QByteArray stale = waitForInput(0);
    if (!stale.isEmpty())
        dropInput(stale);
    if (!mGuard)
        return;
    // After a failed exchange the rest of a late line may still be on its way: wait until the line
    // has been quiet for the guard time, dropping what comes meanwhile.
    mGuard = false;
    const qint64 start = monoMs();
    qint64 heard = stale.isEmpty() ? mHeardMs : start;
    const qint64 guard = guardMs();
    for (;;) {
        const qint64 now = monoMs();
        const qint64 left = heard + guard - now;
        if (left <= 0 || now - start >= kGuardMaxMs || hungUp(mPort)) {
            // A line still in flight would have ended by now: what has no end is noise.
            mLine.clear();
            return;
        }
        const QByteArray bytes = waitForInput(int(std::min<qint64>(left, 10)));
        if (!bytes.isEmpty()) {
            dropInput(bytes);
            heard = monoMs();
        }
    }
}

QByteArray SerialValve::waitForInput(int ms)
{
    mPort.waitForReadyRead(ms);
    // A wait that simply ran out is no port error; silence is judged by the caller's time-out.
    if (mPort.error() == QSerialPort::TimeoutError)
        mPort.clearError();
    return mPort.readAll();
}

bool SerialValve::waitFailed(qint64 t0, qint64 timeoutMs, bool heardNothing, const QByteArray &collected,
                             IValve::eValveError *err)
{
    QSerialPort::SerialPortError portErr = mPort.error();
    // On Linux a removed or hung-up device reads as end of file, which the port reports as a
    // read error or not at all: that is the device gone, as a resource error says.
    if ((portErr == QSerialPort::NoError || portErr == QSerialPort::ReadError) && heardNothing && hungUp(mPort))
        portErr = QSerialPort::ResourceError;
    // A removed device will not answer: no use waiting out the time-out.
    const bool gone = portErr == QSerialPort::ResourceError;
    if (!gone && nowMs() - t0 <= timeoutMs)
        return false;
    qDebug() << "[" << Q_FUNC_INFO << "]read error, req time = " << t0 << ", cmp time = " << nowMs()
             << ", data = " << collected;
    if (portErr == QSerialPort::NoError) {
        qDebug() << "[" << Q_FUNC_INFO << "]read error(user error) = unknow error";
        setErr(err, IValve::ReadError);
    } else {
        qDebug() << "[" << Q_FUNC_INFO << "]read error(system error) = " << portErrorName(portErr);
        setErr(err, portErr);
    }
    return true;
}

bool SerialValve::beginIo(const char *signature, IValve::eValveError *err)
{
    if (!mPort.isOpen()) {
        qDebug() << "[" << signature << "] port is not openned";
        setErr(err, IValve::OpenError);
        return false;
    }
    mPort.clearError();
    return true;
}

bool SerialValve::readReply(qint64 timeoutMs, QByteArray &reply, IValve::eValveError *err)
{
    if (!beginIo(Q_FUNC_INFO, err))
        return false;
    const qint64 t0 = nowMs();
    // The rest of a line begun before this request, and the lines the valve still owes to earlier
    // requests, come before this request's reply and are no one's.
    bool oldLine = !mLine.isEmpty();
    qsizetype ahead = qsizetype(mOwed.size()) - 1;
    bool paid = false;
    for (;;) {
        const QByteArray chunk = waitForInput(10);
        const QList<QByteArray> lines = takeLines(chunk);
        for (const QByteArray &line : lines) {
            if (!oldLine && ahead <= 0) {
                // Lines after the reply in the same chunk answer nothing: dropped.
                mOwed.clear();
                reply = line;
                setErr(err, IValve::NoError);
                return true;
            }
            if (ahead > 0) {
                --ahead;
                mOwed.pop_front();
                paid = true;
            }
            oldLine = false;
        }
        if (waitFailed(t0, timeoutMs, chunk.isEmpty(), mLine, err)) {
            // The valve answers, yet not this request: it dropped one, and no more is owed.
            if (paid)
                mOwed.clear();
            return false;
        }
    }
}

bool SerialValve::write(QByteArray bytes, qint64 timeoutMs, IValve::eValveError *err)
{
    if (!beginIo(Q_FUNC_INFO, err))
        return false;
    const qint64 t0 = nowMs();
    const qint64 count = mPort.write(bytes);
    if (count == bytes.size() && mPort.waitForBytesWritten(int(timeoutMs))) {
        setErr(err, IValve::NoError);
        return true;
    }
    qDebug() << "[" << Q_FUNC_INFO << "]write error, req time = " << t0 << ", cmp time = " << nowMs()
             << ", data = " << bytes;
    if (count != bytes.size() && count != -1 && mPort.error() != QSerialPort::NoError) {
        qDebug() << "[" << Q_FUNC_INFO << "]write error = " << portErrorName(mPort.error());
        setErr(err, mPort.error());
    } else if (count != bytes.size() && count != -1) {
        qDebug() << "[" << Q_FUNC_INFO << "]write error = unknow error";
        setErr(err, IValve::WriteError);
    } else {
        qDebug() << "[" << Q_FUNC_INFO << "]write str = write size error";
        setErr(err, IValve::WriteError);
    }
    return false;
}

QByteArray SerialValve::read(const char *terminator, int maxLen, qint64 timeoutMs, IValve::eValveError *err)
{
    return readLoop(QByteArray(terminator ? terminator : ""), maxLen, timeoutMs, err);
}

QByteArray SerialValve::readLoop(const QByteArray &terminator, int maxLen, qint64 timeoutMs, IValve::eValveError *err)
{
    QByteArray result;
    if (!beginIo(Q_FUNC_INFO, err))
        return result;
    const qint64 t0 = nowMs();
    for (;;) {
        const QByteArray chunk = waitForInput(10);
        bool stop = false;
        for (char c : chunk) {
            result.append(c);
            if (terminator.isEmpty() || result.endsWith(terminator) || (maxLen > 0 && result.size() >= maxLen)) {
                stop = true;
                break; // the rest of this chunk is dropped
            }
        }
        if (stop) {
            setErr(err, IValve::NoError);
            if (!terminator.isEmpty() && result.endsWith(terminator))
                result.chop(terminator.size());
            if (maxLen > 0 && result.size() != maxLen)
                qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]maxLen = " << maxLen << ", size = " << result.size()
                         << ", read data = " << textOf(result);
            return result;
        }
        if (waitFailed(t0, timeoutMs, chunk.isEmpty(), result, err))
            return QByteArray();
    }
}

bool SerialValve::connectValve(QString address)
{
    int baud = QSerialPort::Baud38400;
    int dataBits = QSerialPort::Data7;
    int stopBits = QSerialPort::OneStop;
    int parity = QSerialPort::EvenParity;

    qDebug() << "[" << Q_FUNC_INFO << "]" << address;
    disconnectValve();
    {
        QMutexLocker lock(&gSearchedMutex);
        const auto &store = searchedStore();
        const auto it = store.constFind(SerialPortList::normalName(address));
        if (it != store.constEnd()) {
            qDebug() << "[" << Q_FUNC_INFO << "] port found";
            baud = it->mBaudRate;
            dataBits = it->mDataBits;
            stopBits = it->mStopBits;
            parity = it->mParity;
        }
    }
    mPortName = address;
    mPort.setPortName(address);
    mPort.setBaudRate(baud, QSerialPort::AllDirections);
    mPort.setDataBits(QSerialPort::DataBits(dataBits));
    mPort.setStopBits(QSerialPort::StopBits(stopBits));
    mPort.setParity(QSerialPort::Parity(parity));
    qDebug() << "[SerialValve][connectValve]" << address << ", baudRate = " << ValveConnectOption::baudName(baud)
             << ", dataBit = " << ValveConnectOption::dataBitsName(dataBits)
             << ", stopBit = " << ValveConnectOption::stopBitsName(stopBits)
             << ", parity = " << ValveConnectOption::parityName(parity);
    const bool ok = mPort.open(QIODevice::ReadWrite);
    if (!ok)
        qDebug() << "[SerialValve][connectValve]failed";
    return ok;
}

bool SerialValve::connectValve(QString portName, QSerialPort::BaudRate baudRate, QSerialPort::DataBits dataBits,
                               QSerialPort::StopBits stopBits, QSerialPort::Parity parity)
{
    qDebug() << "[" << Q_FUNC_INFO << "]" << portName << ", baudRate = " << ValveConnectOption::baudName(baudRate)
             << ", dataBit = " << ValveConnectOption::dataBitsName(dataBits)
             << ", stopBit = " << ValveConnectOption::stopBitsName(stopBits)
             << ", parity = " << ValveConnectOption::parityName(parity);
    disconnectValve();
    mPortName = portName;
    mPort.setPortName(portName);
    mPort.setBaudRate(baudRate, QSerialPort::AllDirections);
    mPort.setDataBits(dataBits);
    mPort.setStopBits(stopBits);
    mPort.setParity(parity);
    const bool ok = mPort.open(QIODevice::ReadWrite);
    if (!ok)
        qDebug() << "[" << Q_FUNC_INFO << "] failed : " << portErrorName(mPort.error());
    return ok;
}

void SerialValve::disconnectValve()
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    resetLine();
    if (mPort.isOpen()) {
        qDebug() << "[" << Q_FUNC_INFO << "]Is Open";
        mPort.close();
    }
    qDebug() << "[" << Q_FUNC_INFO << "]END";
}

QString SerialValve::readTarce(const char *terminator)
{
    QString result;
    if (!mPort.isOpen())
        return result;
    mPort.clearError();
    const QByteArray bytes = mPort.readAll();
    qDebug() << "[" << Q_FUNC_INFO << "])recv = " << bytes;
    mTraceBuffer.append(textOf(bytes));
    const QString term = QString::fromLatin1(terminator ? terminator : "");
    if (!mTraceBuffer.isEmpty() && mTraceBuffer.endsWith(term)) {
        result = mTraceBuffer;
        mTraceBuffer.clear();
    }
    return result;
}

void SerialValve::clearReadBuffer()
{
    if (mPort.isOpen()) {
        mPort.waitForReadyRead(0);
        mPort.readAll();
        mPort.clearError();
    }
}

bool SerialValve::readByte(char &byte, qint64 timeoutMs)
{
    if (!mPort.isOpen()) {
        qDebug() << "[" << Q_FUNC_INFO << "] port is not openned";
        return false;
    }
    mPort.clearError();
    const qint64 t0 = nowMs();
    for (;;) {
        if (mPort.bytesAvailable() == 0 && !mPort.waitForReadyRead(10) && mPort.error() == QSerialPort::TimeoutError)
            mPort.clearError();
        if (mPort.getChar(&byte))
            return true;
        QSerialPort::SerialPortError portErr = mPort.error();
        if ((portErr == QSerialPort::NoError || portErr == QSerialPort::ReadError) && hungUp(mPort))
            portErr = QSerialPort::ResourceError;
        if (portErr == QSerialPort::ResourceError || nowMs() - t0 > timeoutMs) {
            qDebug() << "[" << Q_FUNC_INFO << "]read error, req time = " << t0 << ", cmp time = " << nowMs()
                     << ", error = " << portErrorName(portErr);
            return false;
        }
        if (QThread::currentThread()->isInterruptionRequested())
            return false;
    }
}

QStringList SerialValve::searchDevice(QList<SerialConnectionOpt> options, QString cmd, QString param,
                                      QString respPrefix, int respLen, QString extra)
{
    Q_UNUSED(extra)
    {
        QMutexLocker lock(&gSearchedMutex);
        searchedStore().clear();
    }
    QStringList result;
    const QString ownPort = mPort.isOpen() ? SerialPortList::normalName(mPortName) : QString();
    const QStringList ports = SerialPortList::portNames();
    for (const QString &portName : ports) {
        const QString key = SerialPortList::normalName(portName);
        bool accepted = false;
        QString reply;
        if (!ownPort.isEmpty() && key == ownPort) {
            accepted = sendCmdInt(cmd, param, respPrefix, respLen, reply, 300, nullptr);
            {
                QMutexLocker lock(&gSearchedMutex);
                searchedStore().insert(key, currentSetting());
            }
            qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]connected port[" << portName
                     << "] search : result = " << accepted;
        } else {
            for (const SerialConnectionOpt &opt : options) {
                qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "] port[" << portName << "] TRY";
                SerialValve probe;
                if (!probe.connectValve(portName, QSerialPort::BaudRate(opt.mBaudRate),
                                        QSerialPort::DataBits(opt.mDataBits), QSerialPort::StopBits(opt.mStopBits),
                                        QSerialPort::Parity(opt.mParity))) {
                    qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "] port[" << portName << "] is open fail";
                    continue;
                }
                accepted = probe.sendCmdInt(cmd, param, respPrefix, respLen, reply, 300, nullptr);
                if (accepted) {
                    {
                        QMutexLocker lock(&gSearchedMutex);
                        searchedStore().insert(key, opt);
                    }
                    qDebug() << "[" << Q_FUNC_INFO << "]Inerted connection info : " << portName
                             << ", baudRate = " << ValveConnectOption::baudName(opt.mBaudRate)
                             << ", dataBit = " << ValveConnectOption::dataBitsName(opt.mDataBits)
                             << ", stopBit = " << ValveConnectOption::stopBitsName(opt.mStopBits)
                             << ", parity = " << ValveConnectOption::parityName(opt.mParity);
                }
                qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "]port[" << portName
                         << "] search : result = " << accepted;
                probe.disconnectValve();
                if (accepted)
                    break;
            }
        }
        if (accepted) {
            const bool identity = reply.startsWith(respPrefix) && !reply.startsWith(QLatin1String("E:"));
            result.append(QStringLiteral("A:%1:%2").arg(portName, identity ? reply.mid(respPrefix.size()) : QString()));
        } else {
            result.append(QStringLiteral("D:%1:").arg(portName));
        }
    }
    return result;
}
