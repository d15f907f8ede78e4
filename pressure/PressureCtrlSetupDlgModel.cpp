#include "pressure/PressureCtrlSetupDlgModel.h"

#include "command/ValveSProvider.h"

PressureCtrlSetupDlgModel::PressureCtrlSetupDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedPressureCtrlConfig, this,
            &PressureCtrlSetupDlgModel::onValveReadedPressureCtrlConfig);
    connect(p, &ValveSProvider::signalEventWrittenPressureCtrlConfig, this,
            &PressureCtrlSetupDlgModel::onValveWrittenPressureCtrlConfig);
    setStep(StepRead);
}

void PressureCtrlSetupDlgModel::setStep(int step)
{
    if (step == StepRead) {
        runStep(step, QStringLiteral("Loading"), 50);
    } else if (step == StepWrite) {
        runStep(step, QStringLiteral("writting"), 0);
    } else {
        // Announced before "ready": the view shows the loaded values and then clears its edit mark.
        if (!mIsApplied)
            emit signalEventCompletedLoad();
        finishSteps(step);
    }
}

void PressureCtrlSetupDlgModel::requestStep(int step)
{
    if (step == StepWrite)
        provider()->setPressureCtrlConfig(mAppliedControlMode, mAppliedGainFactor, mAppliedSensorDelay,
                                          mAppliedRampTime, requester(), 0);
    else if (step == StepRead)
        provider()->readPressureCtrlConfig(requester(), 0);
}

void PressureCtrlSetupDlgModel::onValveReadedPressureCtrlConfig(ValveResponsePressureCtrlConfigDto dto)
{
    if (!takeReadReply(dto, StepRead))
        return;
    if (mIsApplied) {
        const bool differs = dto.mControlMode != mAppliedControlMode || dto.mGainFactor != mAppliedGainFactor ||
            dto.mSensorDelay != mAppliedSensorDelay || dto.mRampTime != mAppliedRampTime;
        setErrValue(differs);
        // The edit mark stays only while the valve did not take the values.
        setIsEdit(differs);
    } else {
        setControlMode(dto.mControlMode);
        setGainFactor(dto.mGainFactor);
        setSensorDelay(dto.mSensorDelay);
        setRampTime(dto.mRampTime);
    }
    setStep(StepReady);
}

void PressureCtrlSetupDlgModel::onCommandApply(int controlMode, int gainFac, int sensorDelay, int rampTime)
{
    mAppliedControlMode = controlMode;
    mAppliedGainFactor = gainFac;
    mAppliedSensorDelay = sensorDelay;
    mAppliedRampTime = rampTime;
    mIsApplied = true;
    forgetPendingReplies();
    setStep(StepWrite);
}

void PressureCtrlSetupDlgModel::onValveWrittenPressureCtrlConfig(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepWrite))
        return;
    // Refused or not, read back what the valve holds now.
    setErrMsg2(dto.mErrMsg);
    setStep(StepRead);
}
