#include "valve/ValveRecoveryDlgModel.h"

#include "command/ValveSProvider.h"

ValveRecoveryDlgModel::ValveRecoveryDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedLoadProgress, this,
            &ValveRecoveryDlgModel::onValveChangedLoadProgress);
    connect(p, &ValveSProvider::signalResultConnect, this, &ValveRecoveryDlgModel::onValveResultConnect);
    connect(p, &ValveSProvider::signalEventReadedFatalErrStatus, this,
            &ValveRecoveryDlgModel::onValveReadedFatalErrStatus);
    connect(p, &ValveSProvider::signalEventReadedWarnings, this, &ValveRecoveryDlgModel::onValveReadedWarnings);
    connect(p, &ValveSProvider::signalEventWrittenReboot, this, &ValveRecoveryDlgModel::onValveWrittenReboot);
    setStrStatus(QStringLiteral("Loading"));
    setStep(StepReadCode);
}

void ValveRecoveryDlgModel::setStep(int step)
{
    if (step == StepPassDone) {
        mLoading = false;
        storeStep(StepReadCode);
        showScanRate();
        restartStepTimer();
        return;
    }
    storeStep(step);
    if (mLoading) {
        setStrStatus(QStringLiteral("loading"));
        setProgress(step * 25);
    }
    switch (step) {
    case StepReboot:
        setStrStatus(QStringLiteral("reboot"));
        setProgress(0);
        break;
    case StepReconnect:
        setReConnect(true);
        setStrStatus(QStringLiteral("reboot wait"));
        setProgress(0);
        break;
    case StepWaitLoad:
        setStrStatus(QStringLiteral("reconnect..."));
        setProgress(0);
        break;
    case StepReadCode: showScanRate(); break;
    default: break;
    }
    restartStepTimer();
}

void ValveRecoveryDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepReboot:
        p->reboot(requester(), 0);
        // The reply is not awaited: the valve may be in no state to give one.
        setStep(StepReconnect);
        break;
    case StepReconnect: p->reConnectDevice(); break;
    case StepReadCode: p->readFatalErrStatus(requester(), 0); break;
    case StepReadWarnings: p->readWarnings(requester(), 0); break;
    default: break;
    }
}

void ValveRecoveryDlgModel::onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto)
{
    if (!takeReadReply(dto, StepReadCode))
        return;
    setFatalErrStatus(dto.mStatus);
    setIsFatalErrStatusRead(true);
    setStep(StepReadWarnings);
}

void ValveRecoveryDlgModel::onValveReadedWarnings(ValveResponseWarningsDto dto)
{
    if (!takeReadReply(dto, StepReadWarnings))
        return;
    setIsSvcRequest(dto.mWarnings == 1);
    setIsSvcRequestRead(true);
    setStep(StepPassDone);
}

void ValveRecoveryDlgModel::onCommandReboot()
{
    // What was read before the restart says nothing about the restarted valve.
    setIsFatalErrStatusRead(false);
    setIsSvcRequestRead(false);
    setStep(StepReboot);
}

void ValveRecoveryDlgModel::onValveWrittenReboot(ValveResponseDto) { }

void ValveRecoveryDlgModel::onValveChangedLoadProgress(int progress)
{
    if (step() != StepWaitLoad)
        return;
    if (progress == ValveEnumDef::LOAD_COMPLETED)
        setStep(StepReadCode);
    else
        setProgress(qRound(progress * 100.0 / ValveEnumDef::LOAD_COMPLETED));
}

void ValveRecoveryDlgModel::onValveResultConnect(bool isConnected, QString)
{
    if (step() == StepReconnect)
        setStep(isConnected ? StepWaitLoad : StepReconnect);
}
