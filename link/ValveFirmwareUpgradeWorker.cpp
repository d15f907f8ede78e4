#include "link/ValveFirmwareUpgradeWorker.h"

#include "link/SerialValve.h"
#include "link/ValveFirmwareUpgradeImage.h"
#include "link/ValveFirmwareUpgradeImageWalk.h"
#include "link/ValveFirmwareUpgradePacket.h"
#include "link/ValveFirmwareUpgradeReply.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <atomic>

using Def = ValveFirmwareUpgradeDef;
using Packet = ValveFirmwareUpgradePacket;

namespace {

constexpr int kByteTimeoutMs = 10000;
std::atomic<int> gByteTimeoutForTest {0};
std::atomic<int> gPauseDivisorForTest {1};

} // namespace

int ValveFirmwareUpgradeWorker::byteTimeoutMs()
{
    const int ms = gByteTimeoutForTest.load();
    return ms > 0 ? ms : kByteTimeoutMs;
}

int ValveFirmwareUpgradeWorker::pauseAfterMs(int step)
{
    int ms = 2000;
    if (step == Def::READY || step == Def::CONNECT_SERIAL)
        ms = 1000;
    else if (step == Def::CPU1_DN_KERNEL || step == Def::CPU2_DN_KERNEL)
        ms = 3006;
    return ms / std::max(1, gPauseDivisorForTest.load());
}

void ValveFirmwareUpgradeWorker::setByteTimeoutForTest(int ms)
{
    gByteTimeoutForTest.store(ms);
}

void ValveFirmwareUpgradeWorker::setPauseDivisorForTest(int divisor)
{
    gPauseDivisorForTest.store(divisor);
}

ValveFirmwareUpgradeWorker::ValveFirmwareUpgradeWorker(QObject *parent) : QObject(parent)
{
    qDebug() << "["
             << "ValveFirmwareUpgradeWorker::ValveFirmwareUpgradeWorker(QObject*)"
             << "]";
}

ValveFirmwareUpgradeWorker::~ValveFirmwareUpgradeWorker()
{
    qDebug() << "["
             << "virtual ValveFirmwareUpgradeWorker::~ValveFirmwareUpgradeWorker()"
             << "]";
    delete mTimer;
    delete mSerial;
}

qint64 ValveFirmwareUpgradeWorker::sizeOf(const QString &path) const
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

void ValveFirmwareUpgradeWorker::onCommandUpgrade(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                                  QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                                  QString cpu2AppFile)
{
    const char *signature =
        "void ValveFirmwareUpgradeWorker::onCommandUpgrade(QString, int, int, int, int, QString, QString, QString, QString)";
    qDebug() << "[" << signature << "]";
    if (mStep != Def::READY) {
        qDebug() << "[" << signature << "] already upgrade";
        emit signalEventResult(false, QStringLiteral("not ready"));
        return;
    }
    mComPort = comPort;
    mBaudRate = baudRate;
    mDataBit = dataBit;
    mStopBit = stopBit;
    mParity = parity;
    mCpu1KernelSize = sizeOf(cpu1KernelFile);
    mCpu2KernelSize = sizeOf(cpu2KernelFile);
    mCpu1AppSize = sizeOf(cpu1AppFile);
    mCpu2AppSize = sizeOf(cpu2AppFile);
    mCpu1KernelFile = cpu1KernelFile;
    mCpu2KernelFile = cpu2KernelFile;
    mCpu1AppFile = cpu1AppFile;
    mCpu2AppFile = cpu2AppFile;
    // The bars of an earlier, failed update stayed where it stopped.
    resetPercentages();
    setStep(Def::CONNECT_SERIAL);
    startTimer(pauseAfterMs(Def::READY));
}

bool ValveFirmwareUpgradeWorker::interrupted() const
{
    return QThread::currentThread()->isInterruptionRequested();
}

void ValveFirmwareUpgradeWorker::onTimeout()
{
    qDebug() << "["
             << "void ValveFirmwareUpgradeWorker::onTimeout()"
             << "]step = " << mStep;
    if (mStep == Def::READY || mStep > Def::COMPLETE)
        return;
    if (mStep == Def::COMPLETE) {
        resetPercentages();
        setStep(Def::READY);
        emit signalEventResult(true, QString());
        return;
    }
    QString text;
    const int step = mStep;
    mCause = Cause::None;
    mCauseText.clear();
    bool ok = !interrupted() && runStep(text);
    // A program being closed asks the thread to stop: the step gave up between two bytes.
    if (!ok && interrupted()) {
        text = QStringLiteral("update interrupted");
        mCauseText = text;
    }
    if (!ok) {
        const QString shown = failureText(step);
        qDebug() << "["
                 << "void ValveFirmwareUpgradeWorker::onTimeout()"
                 << "]" << shown << "(" << text << ")";
        // The percentages stay: they show how far it got.
        setStep(Def::READY);
        emit signalEventResult(false, shown);
        return;
    }
    setStep(step + 1);
    startTimer(pauseAfterMs(step));
}

void ValveFirmwareUpgradeWorker::noteCause(Cause cause)
{
    if (mCause == Cause::None && !interrupted())
        mCause = cause;
}

QString ValveFirmwareUpgradeWorker::stepName(int step)
{
    static const char *const kSteps[] = {"kernel", "erase", "application", "verify", "reset"};
    const bool two = step >= Def::CPU2_DN_KERNEL;
    const int index = step - (two ? Def::CPU2_DN_KERNEL : Def::CPU1_DN_KERNEL);
    if (index < 0 || index > 4)
        return QString();
    return QStringLiteral("CPU%1 %2").arg(two ? 2 : 1).arg(QLatin1String(kSteps[index]));
}

QString ValveFirmwareUpgradeWorker::failureText(int step) const
{
    if (step == Def::CONNECT_SERIAL)
        return mCauseText.isEmpty() ? QStringLiteral("Serial port %1: can not connect valve").arg(mComPort)
                                    : mCauseText;
    const QString name = stepName(step);
    QString what = mCauseText;
    if (what.isEmpty()) {
        switch (mCause) {
        case Cause::NoAnswer: what = QStringLiteral("no answer from the boot loader"); break;
        case Cause::WrongAnswer: what = QStringLiteral("unexpected answer from the boot loader"); break;
        case Cause::ChecksumMismatch: what = QStringLiteral("the boot loader reports a checksum mismatch"); break;
        case Cause::WriteFailed: what = QStringLiteral("the port could not be written"); break;
        case Cause::None: what = QStringLiteral("failed"); break;
        }
    }
    return name + QStringLiteral(": ") + what;
}

bool ValveFirmwareUpgradeWorker::runStep(QString &text)
{
    if (mStep == Def::CONNECT_SERIAL)
        return checkImages(text) && connectSerial(text);
    // The five steps of each processor, CPU1's from CPU1_DN_KERNEL and CPU2's from CPU2_DN_KERNEL.
    const bool two = mStep >= Def::CPU2_DN_KERNEL;
    struct Cpu
    {
        const QString &kernel;
        qint64 kernelSize;
        const QString &app;
        qint64 appSize;
        quint16 erase, program, verify, reset;
    };
    const Cpu cpu = two ? Cpu {mCpu2KernelFile,   mCpu2KernelSize,     mCpu2AppFile,       mCpu2AppSize,
                               Packet::EraseCpu2, Packet::ProgramCpu2, Packet::VerifyCpu2, Packet::ResetCpu2}
                        : Cpu {mCpu1KernelFile,   mCpu1KernelSize,     mCpu1AppFile,       mCpu1AppSize,
                               Packet::EraseCpu1, Packet::ProgramCpu1, Packet::VerifyCpu1, Packet::ResetCpu1};
    switch (two ? mStep - Def::CPU2_DN_KERNEL + Def::CPU1_DN_KERNEL : mStep) {
    case Def::CPU1_DN_KERNEL: mCurrentFileSize = cpu.kernelSize; return downloadKernel(mSerial, cpu.kernel, text);
    case Def::CPU1_ERASE: return eraseCPU(mSerial, cpu.erase, text);
    case Def::CPU1_DN_APP: mCurrentFileSize = cpu.appSize; return downloadApp(mSerial, cpu.program, cpu.app, text);
    case Def::CPU1_VERIFY: mCurrentFileSize = cpu.appSize; return downloadApp(mSerial, cpu.verify, cpu.app, text);
    case Def::CPU1_RESET: return sendCommand(mSerial, cpu.reset, text);
    default: return false;
    }
}

bool ValveFirmwareUpgradeWorker::checkImages(QString &text)
{
    // Every image is read through before the first byte goes out: a bad file found after the
    // erase would leave a processor without firmware.
    const struct
    {
        const QString &path;
        bool application;
        int step; // the step that sends it
    } images[] = {{mCpu1KernelFile, false, Def::CPU1_DN_KERNEL},
                  {mCpu1AppFile, true, Def::CPU1_DN_APP},
                  {mCpu2KernelFile, false, Def::CPU2_DN_KERNEL},
                  {mCpu2AppFile, true, Def::CPU2_DN_APP}};
    for (const auto &image : images) {
        QString reason;
        const QString failure = ValveFirmwareUpgradeImage::check(image.path, image.application, &reason);
        if (!failure.isEmpty()) {
            qDebug() << "[" << Q_FUNC_INFO << "]" << failure << ":" << reason;
            text.append(failure);
            mCauseText = stepName(image.step) + QStringLiteral(": ") + failure;
            return false;
        }
    }
    return true;
}

bool ValveFirmwareUpgradeWorker::connectSerial(QString &text)
{
    const char *signature = "bool ValveFirmwareUpgradeWorker::connectSerial(QString)";
    qDebug() << "[" << signature << "]";
    mSerial = new SerialValve();
    // The job's baud rate is for the valve's normal operation; the boot loaders lock at 19200.
    if (!mSerial->connectValve(mComPort, QSerialPort::Baud19200, QSerialPort::DataBits(mDataBit),
                               QSerialPort::StopBits(mStopBit), QSerialPort::Parity(mParity))) {
        qDebug() << "[" << signature << "] can not connect valve";
        delete mSerial;
        mSerial = nullptr;
        text.append(QStringLiteral("can not connect valve"));
        return false;
    }
    // Bytes left in the line by an earlier, failed update would answer our first auto-baud byte.
    mSerial->clearReadBuffer();
    return true;
}

void ValveFirmwareUpgradeWorker::setPercent(int &member, int value, void (ValveFirmwareUpgradeWorker::*changed)(int))
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(value);
}

void ValveFirmwareUpgradeWorker::resetPercentages()
{
    setPercent(mPercentCpu1Kernel, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Kernel);
    setPercent(mPercentCpu2Kernel, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Kernel);
    setPercent(mPercentCpu1App, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1App);
    setPercent(mPercentCpu2App, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2App);
    setPercent(mPercentCpu1Verify, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Verify);
    setPercent(mPercentCpu2Verify, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Verify);
}

void ValveFirmwareUpgradeWorker::setStep(int step)
{
    if (step == mStep)
        return;
    mStep = step;
    if (step == Def::READY) {
        delete mSerial;
        mSerial = nullptr;
    }
    qDebug() << "[mivu_debug]["
             << "void ValveFirmwareUpgradeWorker::setStep(int)"
             << "] step = " << step;
    emit signalEventChangedStep(step);
}

void ValveFirmwareUpgradeWorker::startTimer(int ms)
{
    if (!mTimer) {
        // No parent: the timer belongs to the worker's thread.
        mTimer = new QTimer();
        mTimer->setSingleShot(true);
        // The pauses give the boot loader and the flash their time: never cut them short.
        mTimer->setTimerType(Qt::PreciseTimer);
        connect(mTimer, &QTimer::timeout, this, [this] {
            mPauseEnd.sleepOut();
            onTimeout();
        });
    }
    mTimer->stop();
    mPauseEnd.start(mTimer, ms);
}

int *ValveFirmwareUpgradeWorker::kernelPercent()
{
    return mStep == Def::CPU1_DN_KERNEL ? &mPercentCpu1Kernel : &mPercentCpu2Kernel;
}

int *ValveFirmwareUpgradeWorker::imagePercent()
{
    switch (mStep) {
    case Def::CPU1_DN_APP: return &mPercentCpu1App;
    case Def::CPU2_DN_APP: return &mPercentCpu2App;
    case Def::CPU1_VERIFY: return &mPercentCpu1Verify;
    case Def::CPU2_VERIFY: return &mPercentCpu2Verify;
    default: return nullptr;
    }
}

void ValveFirmwareUpgradeWorker::updateProgress(int *percent, qint64 fileSize)
{
    if (percent && fileSize > 0)
        // A file that grew since its size was taken must not show more than 100.
        setProgress(percent, int(std::min<qint64>(100, mCharCount * 100 / fileSize)));
}

void ValveFirmwareUpgradeWorker::setProgress(int *percent, int value)
{
    void (ValveFirmwareUpgradeWorker::*changed)(int) = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Verify;
    if (percent == &mPercentCpu1Kernel)
        changed = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Kernel;
    else if (percent == &mPercentCpu2Kernel)
        changed = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Kernel;
    else if (percent == &mPercentCpu1App)
        changed = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1App;
    else if (percent == &mPercentCpu2App)
        changed = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2App;
    else if (percent == &mPercentCpu1Verify)
        changed = &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Verify;
    setPercent(*percent, value, changed);
}

// ---- the boot-loader exchange ----

bool ValveFirmwareUpgradeWorker::writeByte(SerialValve *serial, quint8 byte)
{
    if (serial && !interrupted() && serial->write(QByteArray(1, char(byte)), byteTimeoutMs(), nullptr))
        return true;
    noteCause(Cause::WriteFailed);
    return false;
}

bool ValveFirmwareUpgradeWorker::readByte(SerialValve *serial, quint8 &byte)
{
    char c = 0;
    if (!serial || interrupted() || !serial->readByte(c, byteTimeoutMs())) {
        noteCause(Cause::NoAnswer);
        return false;
    }
    byte = quint8(c);
    return true;
}

bool ValveFirmwareUpgradeWorker::sendACK(SerialValve *serial)
{
    return writeByte(serial, Packet::kAck);
}

bool ValveFirmwareUpgradeWorker::receiveByte(SerialValve *serial, quint8 &byte)
{
    if (!readByte(serial, byte))
        return false;
    return sendACK(serial);
}

quint16 ValveFirmwareUpgradeWorker::getWord(SerialValve *serial, quint16 &checksum, bool &ok)
{
    ok = false;
    quint8 low = 0;
    quint8 high = 0;
    if (!readByte(serial, low))
        return 0;
    checksum = quint16(checksum + low);
    if (!sendACK(serial)) {
        qDebug() << "[" << Q_FUNC_INFO << "] getPacket : sendACK() failed";
        return 0;
    }
    if (!readByte(serial, high))
        return 0;
    checksum = quint16(checksum + high);
    if (!sendACK(serial)) {
        qDebug() << "[" << Q_FUNC_INFO << "] getPacket : sendACK() failed";
        return 0;
    }
    ok = true;
    return quint16(high * 256 + low);
}

bool ValveFirmwareUpgradeWorker::sendPacket(SerialValve *serial, QByteArray packet)
{
    // Nothing of the answer can have arrived yet: whatever is pending is stale. (The reply
    // readers never drop input, since a quick valve sends its first byte with the ACK.)
    if (serial)
        serial->clearReadBuffer();
    if (!serial || interrupted() || !serial->write(packet, byteTimeoutMs(), nullptr)) {
        qDebug() << "[" << Q_FUNC_INFO << "] sendPacket : write error";
        noteCause(Cause::WriteFailed);
        return false;
    }
    quint8 ack = 0;
    if (!readByte(serial, ack)) {
        qDebug() << "[" << Q_FUNC_INFO << "] sendPacket : read error";
        return false;
    }
    if (ack != Packet::kAck) {
        qDebug() << "[" << Q_FUNC_INFO << "] sendPacket : ack error = " << ack;
        noteCause(Cause::WrongAnswer);
        return false;
    }
    return true;
}

bool ValveFirmwareUpgradeWorker::getPacket(SerialValve *serial, quint16 command)
{
    QList<quint16> data;
    return getPacketEx(serial, command, data);
}

bool ValveFirmwareUpgradeWorker::getPacketEx(SerialValve *serial, quint16 command, QList<quint16> &data)
{
    ValveFirmwareUpgradeReply reply;
    ValveFirmwareUpgradeReply::Result result = ValveFirmwareUpgradeReply::More;
    while (result == ValveFirmwareUpgradeReply::More) {
        quint16 scratch = 0;
        bool ok = false;
        const quint16 word = getWord(serial, scratch, ok);
        if (!ok) {
            qDebug() << "[" << Q_FUNC_INFO << "]" << qPrintable(reply.missingText());
            return false;
        }
        result = reply.feed(word);
    }
    if (result == ValveFirmwareUpgradeReply::Bad) {
        qDebug() << "[" << Q_FUNC_INFO << "]" << qPrintable(reply.badText());
        noteCause(Cause::WrongAnswer);
        return false;
    }
    if (!sendACK(serial)) {
        qDebug() << "[" << Q_FUNC_INFO << "] getPacket : sendACK() failed";
        return false;
    }
    data.append(reply.data());
    if (reply.command() == command)
        return true;
    noteCause(Cause::WrongAnswer);
    return false;
}

bool ValveFirmwareUpgradeWorker::autoBaudLock(SerialValve *serial)
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    writeByte(serial, Packet::kAutoBaud);
    quint8 answer = 0;
    if (!readByte(serial, answer)) {
        qDebug() << "[" << Q_FUNC_INFO << "]responseBuf.size() != 1";
        return false;
    }
    if (answer != Packet::kAutoBaud) {
        qDebug() << "[" << Q_FUNC_INFO << "] responseBuf[0] = " << answer << ", key[0] = " << Packet::kAutoBaud;
        noteCause(Cause::WrongAnswer);
        return false;
    }
    return true;
}

bool ValveFirmwareUpgradeWorker::sendImageByte(QFile &file, SerialValve *serial, quint8 &byte, quint16 &checksum,
                                               bool *noToken)
{
    ValveFirmwareUpgradeImage::Token token;
    const bool found = ValveFirmwareUpgradeImage::nextToken(file, mCharCount, token);
    if (noToken)
        *noToken = !found;
    if (!found)
        return false;
    byte = token.byte;
    if (!writeByte(serial, byte))
        return false;
    checksum = quint16(checksum + byte);
    return true;
}

bool ValveFirmwareUpgradeWorker::loadProgram(SerialValve *serial, QFile &file)
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    mCharCount = 0;
    for (;;) {
        ValveFirmwareUpgradeImage::Token token;
        const bool found = ValveFirmwareUpgradeImage::nextToken(file, mCharCount, token);
        updateProgress(kernelPercent(), mCurrentFileSize);
        if (!found)
            return true;
        if (!writeByte(serial, token.byte)) {
            qDebug() << "[" << Q_FUNC_INFO << "] write failed";
            return false;
        }
        quint8 echo = 0;
        if (!readByte(serial, echo)) {
            qDebug() << "[" << Q_FUNC_INFO << "]readBuff.size() != 1";
            return false;
        }
        if (echo != token.byte) {
            qDebug() << "[" << Q_FUNC_INFO << "] readBuff[0] = " << echo << ", writeBuff[0] = " << token.byte;
            noteCause(Cause::WrongAnswer);
            return false;
        }
    }
}

bool ValveFirmwareUpgradeWorker::downloadKernel(SerialValve *serial, QString path, QString &text)
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[" << Q_FUNC_INFO << "] file open failed";
        text.append(QStringLiteral("open failed : ") + path);
        mCauseText = QStringLiteral("open failed : ") + path;
        return false;
    }
    if (!autoBaudLock(serial)) {
        qDebug() << "[" << Q_FUNC_INFO << "] autoBaudLock failed";
        text.append(QStringLiteral("auto baud lock failed"));
        return false;
    }
    const bool ok = loadProgram(serial, file);
    if (!ok) {
        qDebug() << "[" << Q_FUNC_INFO << "] load failed";
        text.append(QStringLiteral("load failed : ") + path);
    }
    file.close();
    if (serial)
        serial->clearReadBuffer();
    return ok;
}

bool ValveFirmwareUpgradeWorker::eraseCPU(SerialValve *serial, quint16 command, QString &text)
{
    if (!autoBaudLock(serial)) {
        text.append(Packet::commandError(command) + QStringLiteral(" : at auto baud lock"));
        return false;
    }
    if (sendPacket(serial, Packet::command(command, Packet::eraseData())) && getPacket(serial, command))
        return true;
    qDebug() << "[" << Q_FUNC_INFO << "]" << qPrintable(Packet::commandError(command));
    text.append(Packet::commandError(command));
    return false;
}

bool ValveFirmwareUpgradeWorker::sendCommand(SerialValve *serial, quint16 command, QString &text)
{
    if (sendPacket(serial, Packet::command(command)))
        return true;
    text.append(Packet::commandError(command));
    return false;
}

bool ValveFirmwareUpgradeWorker::checkImageChecksum(SerialValve *serial, bool logDifference)
{
    quint8 low = 0;
    quint8 high = 0;
    if (!receiveByte(serial, low) || !receiveByte(serial, high))
        return false;
    const quint16 received = quint16(high * 256 + low);
    if (received == mImageChecksum)
        return true;
    noteCause(Cause::ChecksumMismatch);
    if (logDifference)
        qDebug() << "[" << Q_FUNC_INFO << "]checksum error, checksum = " << mImageChecksum
                 << ", rcvChecksum = " << received;
    return false;
}

bool ValveFirmwareUpgradeWorker::downloadImage(SerialValve *serial, QFile &file)
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    mImageChecksum = 0;
    mCharCount = 0;
    int *percent = imagePercent();
    ValveFirmwareUpgradeImageWalk walk;
    for (;;) {
        quint8 byte = 0;
        bool noToken = false;
        if (!sendImageByte(file, serial, byte, mImageChecksum, &noToken))
            // Only where a word count would begin may the image end (separators after it count for nothing).
            return noToken && walk.atBlockStart();
        switch (walk.feed(byte)) {
        case ValveFirmwareUpgradeImageWalk::None: break;
        case ValveFirmwareUpgradeImageWalk::HeaderEnd:
            if (!checkImageChecksum(serial, true))
                return false;
            break;
        case ValveFirmwareUpgradeImageWalk::Word: updateProgress(percent, mCurrentFileSize); break;
        case ValveFirmwareUpgradeImageWalk::WordCheck:
            updateProgress(percent, mCurrentFileSize);
            if (!checkImageChecksum(serial, true))
                return false;
            break;
        case ValveFirmwareUpgradeImageWalk::BlockEnd:
            updateProgress(percent, mCurrentFileSize);
            if (!checkImageChecksum(serial, false))
                return false;
            updateProgress(percent, mCurrentFileSize);
            break;
        case ValveFirmwareUpgradeImageWalk::End:
            if (percent)
                setProgress(percent, 100);
            return true;
        }
    }
}

bool ValveFirmwareUpgradeWorker::downloadApp(SerialValve *serial, quint16 command, QString path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        text.append(QStringLiteral("open failed : ") + path);
        mCauseText = QStringLiteral("open failed : ") + path;
        return false;
    }
    QList<quint16> data;
    if (!sendPacket(serial, Packet::command(command)) || !downloadImage(serial, file) ||
        !getPacketEx(serial, command, data)) {
        if (serial)
            serial->clearReadBuffer();
        file.close();
        text.append(Packet::commandError(command));
        return false;
    }
    serial->clearReadBuffer();
    file.close();
    const QString failure = Packet::statusFailure(command, data);
    text.append(failure);
    if (!failure.isEmpty())
        mCauseText = failure;
    return failure.isEmpty();
}
