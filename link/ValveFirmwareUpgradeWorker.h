#pragma once

#include "link/PaceDeadline.h"
#include "link/ValveFirmwareUpgradeDef.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QFile;
class QTimer;
class SerialValve;

// Carries out one firmware update at a time in the firmware thread, as a step machine driven
// by a single-shot timer: the kernel and application image of CPU1, then those of CPU2, through
// the processors' serial boot loaders at 19200 baud. Reports its step, six percentages and a
// final result. A failure names its step and what went wrong ("CPU1 application: no answer from
// the boot loader"; the boot loader's own texts go to the log) and leaves the percentages where
// they stopped; a new update starts them at 0. Every exchange blocks this thread only.
class ValveFirmwareUpgradeWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mStep READ step NOTIFY signalEventChangedStep)
    Q_PROPERTY(int mPercentCpu1Kernel READ percentCpu1Kernel NOTIFY signalEventChangedPercentCpu1Kernel)
    Q_PROPERTY(int mPercentCpu2Kernel READ percentCpu2Kernel NOTIFY signalEventChangedPercentCpu2Kernel)
    Q_PROPERTY(int mPercentCpu1App READ percentCpu1App NOTIFY signalEventChangedPercentCpu1App)
    Q_PROPERTY(int mPercentCpu2App READ percentCpu2App NOTIFY signalEventChangedPercentCpu2App)
    Q_PROPERTY(int mPercentCpu1Verify READ percentCpu1Verify NOTIFY signalEventChangedPercentCpu1Verify)
    Q_PROPERTY(int mPercentCpu2Verify READ percentCpu2Verify NOTIFY signalEventChangedPercentCpu2Verify)

public:
    explicit ValveFirmwareUpgradeWorker(QObject *parent = nullptr);
    ~ValveFirmwareUpgradeWorker() override;

    int step() const { return mStep; }
    int percentCpu1Kernel() const { return mPercentCpu1Kernel; }
    int percentCpu2Kernel() const { return mPercentCpu2Kernel; }
    int percentCpu1App() const { return mPercentCpu1App; }
    int percentCpu2App() const { return mPercentCpu2App; }
    int percentCpu1Verify() const { return mPercentCpu1Verify; }
    int percentCpu2Verify() const { return mPercentCpu2Verify; }

    // The time-out of every write and one-byte read, in ms.
    static int byteTimeoutMs();
    // The pause after a successful step before the next one (after READY: before the first), in ms.
    static int pauseAfterMs(int step);
    // Tests shorten the byte time-out so that a silent valve fails a step quickly (0: the default).
    static void setByteTimeoutForTest(int ms);
    // Tests divide every pause between steps by this so that an update runs in moments (1: none).
    static void setPauseDivisorForTest(int divisor);

signals:
    void signalEventChangedStep(int value);
    void signalEventChangedPercentCpu1Kernel(int value);
    void signalEventChangedPercentCpu2Kernel(int value);
    void signalEventChangedPercentCpu1App(int value);
    void signalEventChangedPercentCpu2App(int value);
    void signalEventChangedPercentCpu1Verify(int value);
    void signalEventChangedPercentCpu2Verify(int value);
    void signalEventResult(bool result, QString resultMsg);

public slots:
    void onTimeout();
    void onCommandUpgrade(QString comPort, int baudRate, int dataBit, int stopBit, int parity, QString cpu1KernelFile,
                          QString cpu2KernelFile, QString cpu1AppFile, QString cpu2AppFile);

private:
    void setStep(int step);
    // the pause before the next step: onTimeout once ms have passed, never sooner
    void startTimer(int ms);
    void setPercent(int &member, int value, void (ValveFirmwareUpgradeWorker::*changed)(int));
    void updateProgress(int *percent, qint64 fileSize);
    void setProgress(int *percent, int value);
    int *kernelPercent();
    int *imagePercent();
    qint64 sizeOf(const QString &path) const;

    // What made a step fail, noted by the first exchange that went wrong.
    enum class Cause { None, NoAnswer, WrongAnswer, ChecksumMismatch, WriteFailed };
    void noteCause(Cause cause);
    // A processor's step in words ("CPU1 application"); empty for any other step.
    static QString stepName(int step);
    // The result text of a failed step: the step in words, then what went wrong.
    QString failureText(int step) const;
    void resetPercentages();

    bool runStep(QString &text);
    bool checkImages(QString &text);
    bool connectSerial(QString &text);
    bool interrupted() const;

    // The boot-loader exchange; each appends its failure text and never clears it.
    bool writeByte(SerialValve *serial, quint8 byte);
    bool readByte(SerialValve *serial, quint8 &byte);
    bool autoBaudLock(SerialValve *serial);
    bool sendPacket(SerialValve *serial, QByteArray packet);
    bool sendACK(SerialValve *serial);
    bool receiveByte(SerialValve *serial, quint8 &byte);
    quint16 getWord(SerialValve *serial, quint16 &checksum, bool &ok);
    bool getPacket(SerialValve *serial, quint16 command);
    bool getPacketEx(SerialValve *serial, quint16 command, QList<quint16> &data);
    bool sendImageByte(QFile &file, SerialValve *serial, quint8 &byte, quint16 &checksum, bool *noToken = nullptr);
    bool checkImageChecksum(SerialValve *serial, bool logDifference);
    bool loadProgram(SerialValve *serial, QFile &file);
    bool downloadKernel(SerialValve *serial, QString path, QString &text);
    bool eraseCPU(SerialValve *serial, quint16 command, QString &text);
    bool downloadImage(SerialValve *serial, QFile &file);
    bool downloadApp(SerialValve *serial, quint16 command, QString path, QString &text);
    bool sendCommand(SerialValve *serial, quint16 command, QString &text);

    int mStep = ValveFirmwareUpgradeDef::READY;
    int mPercentCpu1Kernel = 0;
    int mPercentCpu2Kernel = 0;
    int mPercentCpu1App = 0;
    int mPercentCpu2App = 0;
    int mPercentCpu1Verify = 0;
    int mPercentCpu2Verify = 0;
    QTimer *mTimer = nullptr;
    PaceDeadline mPauseEnd;
    SerialValve *mSerial = nullptr;

    // The job.
    QString mComPort;
    int mBaudRate = 0; // stored, never used: the boot loaders run at 19200 baud
    int mDataBit = 0;
    int mStopBit = 0;
    int mParity = 0;
    QString mCpu1KernelFile;
    QString mCpu2KernelFile;
    QString mCpu1AppFile;
    QString mCpu2AppFile;
    qint64 mCpu1KernelSize = 0;
    qint64 mCpu2KernelSize = 0;
    qint64 mCpu1AppSize = 0;
    qint64 mCpu2AppSize = 0;

    // Why the running step failed: a cause, or words of their own (a file, the valve's status).
    Cause mCause = Cause::None;
    QString mCauseText;

    qint64 mCharCount = 0;
    quint16 mImageChecksum = 0;
    qint64 mCurrentFileSize = 0;
};
