#include "link/ValveFirmwareUpgradeWorker.h"

#include "link/SerialValve.h"

#include <QDebug>
#include <QTimer>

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

void ValveFirmwareUpgradeWorker::onCommandUpgrade(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                                  QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                                  QString cpu2AppFile)
{
    Q_UNUSED(comPort)
    Q_UNUSED(baudRate)
    Q_UNUSED(dataBit)
    Q_UNUSED(stopBit)
    Q_UNUSED(parity)
    Q_UNUSED(cpu1KernelFile)
    Q_UNUSED(cpu2KernelFile)
    Q_UNUSED(cpu1AppFile)
    Q_UNUSED(cpu2AppFile)
    const char *signature =
        "void ValveFirmwareUpgradeWorker::onCommandUpgrade(QString, int, int, int, int, QString, QString, QString, QString)";
    qDebug() << "[" << signature << "]";
    // Until the boot-loader transfer exists no update can start; the caller gets the
    // answer of a refused start and the step stays READY.
    qDebug() << "[" << signature << "] already upgrade";
    emit signalEventResult(false, QStringLiteral("not ready"));
}

void ValveFirmwareUpgradeWorker::onTimeout()
{
    qDebug() << "["
             << "void ValveFirmwareUpgradeWorker::onTimeout()"
             << "]step = " << mStep;
    // No transfer step is built yet; any step other than READY ends the update.
    if (mStep != ValveFirmwareUpgradeDef::READY) {
        setStep(ValveFirmwareUpgradeDef::READY);
        emit signalEventResult(false, QStringLiteral("not ready"));
    }
}

void ValveFirmwareUpgradeWorker::setPercent(int &member, int value, void (ValveFirmwareUpgradeWorker::*changed)(int))
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(value);
}

void ValveFirmwareUpgradeWorker::setStep(int step)
{
    if (step == mStep)
        return;
    mStep = step;
    if (step == ValveFirmwareUpgradeDef::READY) {
        delete mSerial;
        mSerial = nullptr;
        setPercent(mPercentCpu1Kernel, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Kernel);
        setPercent(mPercentCpu2Kernel, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Kernel);
        setPercent(mPercentCpu1App, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1App);
        setPercent(mPercentCpu2App, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2App);
        setPercent(mPercentCpu1Verify, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu1Verify);
        setPercent(mPercentCpu2Verify, 0, &ValveFirmwareUpgradeWorker::signalEventChangedPercentCpu2Verify);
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
        connect(mTimer, &QTimer::timeout, this, &ValveFirmwareUpgradeWorker::onTimeout);
    }
    mTimer->stop();
    mTimer->start(ms);
}
