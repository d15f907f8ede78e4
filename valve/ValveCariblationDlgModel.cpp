#include "valve/ValveCariblationDlgModel.h"

#include "command/ValveSProvider.h"

ValveCariblationDlgModel::ValveCariblationDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventWrittenSensorZero, this,
            &ValveCariblationDlgModel::onValveWrittenSensorZero);
    connect(p, &ValveSProvider::signalEventWrittenAdcGainZero, this,
            &ValveCariblationDlgModel::onValveWrittenAdcGainZero);
    connect(p, &ValveSProvider::signalEventWrittenSensorConfig, this,
            &ValveCariblationDlgModel::onValveWrittenSensorConfig);
    connect(p, &ValveSProvider::signalEventReadedSensorConfig, this,
            &ValveCariblationDlgModel::onValveReadedSensorConfig);
    setStep(StepReadConfig);
}

void ValveCariblationDlgModel::onCommandZeroEnable(bool value)
{
    mZeroEnableToWrite = value;
    command(StepZeroEnable);
}

void ValveCariblationDlgModel::onCommandGainCalibration()
{
    command(StepGainCalibration);
}

void ValveCariblationDlgModel::onCommandZeroCalibration()
{
    command(StepZeroCalibration);
}

void ValveCariblationDlgModel::command(int step)
{
    // Before the first configuration reply the zero-enable write would carry no sensor
    // operation and no ratio the valve has.
    if (mHasConfig)
        setStep(step);
}

void ValveCariblationDlgModel::setStep(int step)
{
    if (step == StepReady)
        finishSteps(step);
    else
        runStep(step, QStringLiteral("writting"), 25 * step);
}

void ValveCariblationDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepZeroCalibration: p->sensorZero(requester(), 0); break;
    case StepGainCalibration: p->setAdcGainZero(QString(), requester(), 0); break;
    case StepZeroEnable: p->setSensorConfig(mSensorOp, mZeroEnableToWrite, int(mRatio), requester(), 0); break;
    case StepReadConfig: p->readSensorConfig(requester(), 0); break;
    default: break;
    }
}

void ValveCariblationDlgModel::takeCalibration(const ValveResponseDto &dto, int step)
{
    if (!takeWriteReply(dto, step))
        return;
    setErrMsg(dto.mErrMsg);
    emit signalEventResult(dto.mIsSucc, dto.mErrMsg);
    setStep(StepReady);
}

void ValveCariblationDlgModel::onValveWrittenSensorZero(ValveResponseDto dto)
{
    takeCalibration(dto, StepZeroCalibration);
}

void ValveCariblationDlgModel::onValveWrittenAdcGainZero(ValveResponseDto dto)
{
    takeCalibration(dto, StepGainCalibration);
}

void ValveCariblationDlgModel::onValveWrittenSensorConfig(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepZeroEnable))
        return;
    // Refused or not, the read-back shows what the valve holds.
    setErrMsg(dto.mErrMsg);
    setStep(StepReadConfig);
}

void ValveCariblationDlgModel::onValveReadedSensorConfig(ValveResponseSensorConfigDto dto)
{
    if (!takeReadReply(dto, StepReadConfig))
        return;
    // Written back as the valve reported them, so the zero-enable write changes nothing else.
    mSensorOp = dto.mSensorOp;
    mRatio = dto.mRatio;
    mHasConfig = true;
    setIsZeroEnable(dto.mZeroEnable);
    setStep(StepReady);
}
