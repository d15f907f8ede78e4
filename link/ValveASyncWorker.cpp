#include "link/ValveASyncWorker.h"

#include "link/SerialValve.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace {
bool closesPort(IValve::eValveError err)
{
    return err == IValve::WriteError || err == IValve::ResourceError;
}
} // namespace

ValveASyncWorker::ValveASyncWorker(QObject *parent) : QObject(parent), mConnection(this)
{
    qDebug() << "[ValveASyncWorker]Create";
}

ValveASyncWorker::~ValveASyncWorker()
{
    qDebug() << "[ValveASyncWorker]Destruction";
    if (mTimer) {
        disconnect(mTimer, &QTimer::timeout, this, &ValveASyncWorker::onTimeout);
        mTimer->stop();
        // Deleted at once: the thread's event loop may already have ended.
        delete mTimer;
        mTimer = nullptr;
    }
}

void ValveASyncWorker::setClockForTest(std::function<qint64()> clock)
{
    mClock = std::move(clock);
}

qint64 ValveASyncWorker::now() const
{
    return mClock ? mClock() : QDateTime::currentMSecsSinceEpoch();
}

int ValveASyncWorker::pollIntervalMs() const
{
    return mTimer ? int(mPollIntervalMs) : -1;
}

void ValveASyncWorker::armPollTimer(qint64 ms)
{
    mPollIntervalMs = ms;
    mNextTick.start(mTimer, ms);
}

void ValveASyncWorker::setIsConnecting(bool value, bool retry)
{
    if (value == mIsConnected && retry == mRetryConnect)
        return;
    mIsConnected = value;
    mRetryConnect = retry;
    qDebug() << "[" << Q_FUNC_INFO << "] conn = " << value << ", retry = " << retry;
    emit signalEventChangedIsConnecting(value, retry);
}

void ValveASyncWorker::onStart() { }

ValveResponseDto ValveASyncWorker::onCommandRequest(ValveRequestDto dto)
{
    ValveResponseDto res(dto);
    bool ok = false;
    bool exchanged = false;
    IValve::eValveError err = IValve::NoError;
    QString reply;

    // A line that fails the request's own check counts as any other bad reply: no port error.
    auto send = [&]() {
        bool good = mConnection.sendCmd(dto.mCommand, QString(), dto.mRespPrefix, dto.mRespLen, reply, mTimeout, &err);
        if (good && dto.mReplyCheck && !reply.startsWith(QLatin1String("E:")) && !dto.mReplyCheck(reply)) {
            qDebug() << "[ValveASyncWorker]invalid reply:" << reply;
            good = false;
        }
        return good;
    };
    if (mConnection.hasDevice()) {
        ok = send();
        if (ok) {
            exchanged = true;
        } else if (closesPort(err)) {
            mConnection.disconnectValve();
            mIsTrace = false; // the trace reader went with the port
        } else {
            reply.clear();
            err = IValve::NoError;
            ok = send();
            exchanged = true;
        }
    }

    res.setOutcome(ok, reply, QDateTime::currentDateTime());
    emit signalEventResponseData(res);

    if (ok) {
        setIsConnecting(true, exchanged);
        mLastGoodMs = now();
    } else {
        bool report = closesPort(err);
        if (!report) {
            const qint64 since = now() - mLastGoodMs;
            report = since > kLinkDownGraceMs; // a clock that went back reports nothing
        }
        if (report) {
            if (err == IValve::WriteError)
                qDebug() << "Write error : disconnect," << false;
            setIsConnecting(false, exchanged);
        }
    }
    return res;
}

void ValveASyncWorker::onTimeout()
{
    mNextTick.sleepOut();
    if (mIsSearch)
        emit signalEventSearchedDevice(mConnection.searchDeviceSerial(QString()));
    if (mMonitoringDto.mProvider && !mIsTrace)
        onCommandRequest(mMonitoringDto);
    // Counted from the end of this tick, not from its start.
    if (mTimer)
        armPollTimer(mIsConnected ? mMonitoringCycle : kDownPollMs);
    ++mTicks;
}

void ValveASyncWorker::onCommandSetMonitoringCycle(qlonglong monitoringCycle, ValveRequestDto monitoringDto)
{
    qDebug() << "[ValveASyncWorker][onCommandSetMonitoringCycle]" << monitoringCycle;
    if (mTimer) {
        disconnect(mTimer, &QTimer::timeout, this, &ValveASyncWorker::onTimeout);
        mTimer->stop();
        mTimer->deleteLater();
        mTimer = nullptr;
    }
#ifdef Q_OS_LINUX
    // The poll's waits in this thread end on time, not up to the kernel's default 50 us late.
    prctl(PR_SET_TIMERSLACK, 1UL);
#endif
    mTimer = new QTimer();
    mTimer->setSingleShot(true);
    mTimer->setTimerType(Qt::PreciseTimer);
    connect(mTimer, &QTimer::timeout, this, &ValveASyncWorker::onTimeout);
    mMonitoringCycle = monitoringCycle;
    mMonitoringDto = monitoringDto;
    armPollTimer(mMonitoringCycle);
}

void ValveASyncWorker::onCommandSearch()
{
    qDebug() << "[ValveASyncWorker][onCommandSearch]";
    mIsSearch = true;
}

void ValveASyncWorker::onCommandSearchStop()
{
    qDebug() << "[ValveASyncWorker][onCommandSearchStop]";
    mIsSearch = false;
}

void ValveASyncWorker::onCommandConnect(int type, QString devAddr)
{
    qDebug() << "[ValveASyncWorker][onCommandConnect]type = " << type << ", devAddr=" << devAddr;
    setIsConnecting(false, false);
    mIsTrace = false; // a new port has no trace reader
    const bool ok = mConnection.connectValve(type, devAddr);
    if (ok)
        setIsConnecting(true, false);
    emit signalResultConnect(ok, mConnection.getConnectionInfo());
}

void ValveASyncWorker::onCommandReConnect()
{
    qDebug() << "[ValveASyncWorker][onCommandReConnect]";
    setIsConnecting(false, false);
    mIsTrace = false;
    const bool ok = mConnection.reConnectValve();
    if (ok)
        setIsConnecting(true, false);
    emit signalResultConnect(ok, mConnection.getConnectionInfo());
}

void ValveASyncWorker::onCommandReadyFirmwareUpdate()
{
    mConnection.disconnectValve();
    mIsTrace = false;
    emit signalResultReadyFirmwareUpdate(true);
    setIsConnecting(false, false);
}

void ValveASyncWorker::onCommandFirmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                               QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                               QString cpu2AppFile)
{
    // A search pass or the link in this thread would hold the port the firmware worker opens, and
    // a probe's bytes would reach the boot loader: both end here, before the worker starts.
    mIsSearch = false;
    if (mConnection.hasDevice()) {
        mConnection.disconnectValve();
        mIsTrace = false;
        setIsConnecting(false, false);
    }
    emit signalEventPortFreeForFirmwareUpdate(comPort, baudRate, dataBit, stopBit, parity, cpu1KernelFile,
                                              cpu2KernelFile, cpu1AppFile, cpu2AppFile);
}

void ValveASyncWorker::connectTraceReader(bool on)
{
    QObject::disconnect(mTraceConnection);
    mTraceConnection = QMetaObject::Connection();
    SerialValve *serial = mConnection.serialDevice();
    if (on && serial)
        mTraceConnection = connect(serial->port(), &QSerialPort::readyRead, this, &ValveASyncWorker::onTrace);
}

void ValveASyncWorker::onCommandSetTraceMode(bool value, ValveRequestDto dto)
{
    qDebug() << "[" << Q_FUNC_INFO << "]" << value;
    if (!value && mConnection.hasDevice())
        connectTraceReader(false);
    const ValveResponseDto res = onCommandRequest(dto);
    if (!res.mIsSucc)
        return;
    mIsTrace = value;
    qDebug() << "[" << Q_FUNC_INFO << "]OK";
    if (value) {
        if (SerialValve *serial = mConnection.serialDevice())
            serial->clearTraceBuffer();
        connectTraceReader(true);
    }
}

void ValveASyncWorker::onTrace()
{
    SerialValve *serial = mConnection.serialDevice();
    if (!serial)
        return;
    const QString text = serial->readTarce("\r\n");
    if (text.isEmpty())
        return;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        if (!line.isEmpty())
            emit signalEventTrace(line);
    }
}
