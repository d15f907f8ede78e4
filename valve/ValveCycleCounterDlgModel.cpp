#include "valve/ValveCycleCounterDlgModel.h"

#include "command/ValveSProvider.h"

ValveCycleCounterDlgModel::ValveCycleCounterDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedControlCycles, this,
            &ValveCycleCounterDlgModel::onValveReadedControlCycles);
    connect(p, &ValveSProvider::signalEventReadedTotalControlCycles, this,
            &ValveCycleCounterDlgModel::onValveReadedTotalControlCycles);
    connect(p, &ValveSProvider::signalEventReadedIsolationCycles, this,
            &ValveCycleCounterDlgModel::onValveReadedIsolationCycles);
    connect(p, &ValveSProvider::signalEventReadedTotalIsolationCycles, this,
            &ValveCycleCounterDlgModel::onValveReadedTotalIsolationCycles);
    connect(p, &ValveSProvider::signalEventWrittenControlCyclesReset, this,
            &ValveCycleCounterDlgModel::onValveWrittenControlCyclesReset);
    connect(p, &ValveSProvider::signalEventWrittenIsolationCyclesReset, this,
            &ValveCycleCounterDlgModel::onValveWrittenIsolationCyclesReset);
    setStrStatus(QStringLiteral("Loading"));
    setStep(StepReadControl);
}

void ValveCycleCounterDlgModel::setStep(int step)
{
    if (step == StepPassDone) {
        mFirstPass = false;
        storeStep(StepReadControl);
        showScanRate();
    } else {
        storeStep(step);
        if (mFirstPass) {
            setStrStatus(QStringLiteral("loading"));
            setProgress(step * 20);
        } else if (step == StepResetControl || step == StepResetIsolation) {
            setStrStatus(QStringLiteral("reset..."));
            setProgress(step * 20);
        } else if (step == StepReadControl) {
            showScanRate();
        }
    }
    restartStepTimer();
}

void ValveCycleCounterDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepResetControl: p->resetControlCycles(requester(), 0); break;
    case StepResetIsolation: p->resetIsolationCycles(requester(), 0); break;
    case StepReadControl: p->readControlCycles(requester(), 0); break;
    case StepReadTotalControl: p->readTotalControlCycles(requester(), 0); break;
    case StepReadIsolation: p->readIsolationCycles(requester(), 0); break;
    case StepReadTotalIsolation: p->readTotalIsolationCycles(requester(), 0); break;
    default: break;
    }
}

void ValveCycleCounterDlgModel::takeCount(const ValveResponseDto &dto, qint64 count, int step,
                                          void (ValveCycleCounterDlgModel::*setter)(const qlonglong &))
{
    if (!takeReadReply(dto, step))
        return;
    (this->*setter)(count);
    setStep(step + 1);
}

void ValveCycleCounterDlgModel::onValveReadedControlCycles(ValveResponseControlCyclesDto dto)
{
    takeCount(dto, dto.mCount, StepReadControl, &ValveCycleCounterDlgModel::setControlCycles);
}

void ValveCycleCounterDlgModel::onValveReadedTotalControlCycles(ValveResponseTotalControlCyclesDto dto)
{
    takeCount(dto, dto.mCount, StepReadTotalControl, &ValveCycleCounterDlgModel::setTotalControlCycles);
}

void ValveCycleCounterDlgModel::onValveReadedIsolationCycles(ValveResponseIsolationCyclesDto dto)
{
    takeCount(dto, dto.mCount, StepReadIsolation, &ValveCycleCounterDlgModel::setIsolationCycles);
}

void ValveCycleCounterDlgModel::onValveReadedTotalIsolationCycles(ValveResponseTotalIsolationCyclesDto dto)
{
    takeCount(dto, dto.mCount, StepReadTotalIsolation, &ValveCycleCounterDlgModel::setTotalIsolationCycles);
}

void ValveCycleCounterDlgModel::onCommandControlCycleReset()
{
    setStep(StepResetControl);
}

void ValveCycleCounterDlgModel::onCommandIsolationCycleReset()
{
    setStep(StepResetIsolation);
}

void ValveCycleCounterDlgModel::takeReset(const ValveResponseDto &dto, int step)
{
    if (!isReplyTo(dto, step))
        return;
    // Refused or failed, a reset is not sent again: its text stays, the counters are read afresh.
    setErrMsg2(dto.mErrMsg);
    setStep(StepReadControl);
}

void ValveCycleCounterDlgModel::onValveWrittenControlCyclesReset(ValveResponseDto dto)
{
    takeReset(dto, StepResetControl);
}

void ValveCycleCounterDlgModel::onValveWrittenIsolationCyclesReset(ValveResponseDto dto)
{
    takeReset(dto, StepResetIsolation);
}
