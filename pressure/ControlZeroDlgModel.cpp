#include "pressure/ControlZeroDlgModel.h"

#include "command/ValveSProvider.h"

#include <QDateTime>
#include <QDebug>

ControlZeroDlgModel::ControlZeroDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedSensorOperation, this,
            &ControlZeroDlgModel::onValveChangedSensorOperation);
    connect(p, &ValveSProvider::signalEventChangedCurrPosition, this, &ControlZeroDlgModel::onValveChangedCurrPosition);
    connect(p, &ValveSProvider::signalEventWrittenOpenPosition, this, &ControlZeroDlgModel::onValveWrittenOpenPosition);
    connect(p, &ValveSProvider::signalEventWrittenSensorConfig, this, &ControlZeroDlgModel::onValveWrittenSensorConfig);
    connect(p, &ValveSProvider::signalEventWrittenSensorZero, this, &ControlZeroDlgModel::onValveWrittenSensorZero);
    connect(p, &ValveSProvider::signalEventReadedSensorConfig, this, &ControlZeroDlgModel::onValveReadedSensorConfig);
    connect(p, &ValveSProvider::signalEventReadedSensor01Offset, this,
            &ControlZeroDlgModel::onValveReadedSensor01Offset);
    connect(p, &ValveSProvider::signalEventReadedSensor02Offset, this,
            &ControlZeroDlgModel::onValveReadedSensor02Offset);
    setStrStatus(QStringLiteral("ready"));
    setProgress(100);
    onValveChangedSensorOperation();
    onValveChangedCurrPosition();
    mLastPassEndMs = QDateTime::currentMSecsSinceEpoch();
    setStep(mSensorOp == ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT ? StepReadOffset02 : StepReadOffset01);
}

int ControlZeroDlgModel::positionPercent(qint64 position)
{
    const qint64 scaled = position * 100;
    const qint64 percent = scaled / 100000;
    // Down, also below 0.
    return int(scaled % 100000 < 0 ? percent - 1 : percent);
}

void ControlZeroDlgModel::onCommandOpenValve()
{
    command(StepOpen);
}

void ControlZeroDlgModel::onCommandZeroEnable()
{
    if (mHasRatio) {
        command(StepZeroEnable);
        return;
    }
    // "s:01" carries the ratio: never one the valve has not reported.
    command(StepReadConfig);
    mEnableAfterRead = true;
}

void ControlZeroDlgModel::onCommandZero()
{
    command(StepZero);
}

void ControlZeroDlgModel::command(int step)
{
    mEnableAfterRead = false;
    setStep(step);
}

void ControlZeroDlgModel::onValveChangedSensorOperation()
{
    setSensorOp(provider()->sensorOperation());
}

void ControlZeroDlgModel::onValveChangedCurrPosition()
{
    const qint64 position = provider()->currPosition();
    setPosPosition(positionPercent(position));
    setIsOpenedValve(position == 100000);
}

void ControlZeroDlgModel::setStep(int step)
{
    if (mSensorOp == ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT && step == StepReadOffset01) {
        // Sensor 1 is not read.
        storeStep(StepReadOffset02);
        if (mFirstPass) {
            setStrStatus(QStringLiteral("loading"));
            setProgress(100);
        }
    } else if ((mSensorOp == ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT && step == StepReadOffset02) ||
               step == StepPassEnd) {
        mFirstPass = false;
        storeStep(StepReadConfig);
        showPassEnd();
    } else {
        storeStep(step);
        if (mFirstPass) {
            setStrStatus(QStringLiteral("loading"));
            setProgress(step * 20);
        } else if (step == StepReadConfig) {
            showPassEnd();
        } else if (step < StepReadConfig) {
            setStrStatus(QStringLiteral("writting"));
            setProgress(step * 20);
        }
    }
    restartStepTimer();
}

void ControlZeroDlgModel::showPassEnd()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    setStrStatus(QStringLiteral("scan-rate %1 ms").arg(now - mLastPassEndMs));
    setProgress(100);
    mLastPassEndMs = now;
}

void ControlZeroDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepOpen: p->openPosition(requester(), 0); break;
    case StepZeroEnable: p->setSensorConfig(mSensorOp, true, int(mRatio), requester(), 0); break;
    case StepZero: p->sensorZero(requester(), 0); break;
    case StepReadConfig: p->readSensorConfig(requester(), 0); break;
    case StepReadOffset01: p->readSensor01Offset(requester(), 0); break;
    case StepReadOffset02: p->readSensor02Offset(requester(), 0); break;
    default: break;
    }
}

void ControlZeroDlgModel::onValveWrittenOpenPosition(ValveResponseDto dto)
{
    // Every command resumes the monitoring with its read.
    takeWrite(dto, StepOpen, WriteText::ReplyInErrMsg2, StepReadConfig);
}

void ControlZeroDlgModel::onValveWrittenSensorConfig(ValveResponseDto dto)
{
    takeWrite(dto, StepZeroEnable, WriteText::ReplyInErrMsg, StepReadConfig);
}

void ControlZeroDlgModel::onValveWrittenSensorZero(ValveResponseDto dto)
{
    takeWrite(dto, StepZero, WriteText::ReplyInErrMsg, StepReadConfig);
}

void ControlZeroDlgModel::onValveReadedSensorConfig(ValveResponseSensorConfigDto dto)
{
    qDebug().noquote() << "[void ControlZeroDlgModel::onValveReadedSensorConfig(ValveResponseSensorConfigDto)]" +
            dto.mResponse;
    if (!takeReadReply(dto, StepReadConfig))
        return;
    // The sensor operation follows the provider's cache, not the reply.
    mRatio = dto.mRatio;
    mHasRatio = true;
    setZeroEnable(dto.mZeroEnable ? 1 : 0);
    if (mEnableAfterRead) {
        mEnableAfterRead = false;
        setStep(StepZeroEnable);
    } else {
        setStep(StepReadOffset01);
    }
}

bool ControlZeroDlgModel::takeOffset(const ValveResponseSensorOffsetDto &dto, int step)
{
    if (!isReplyTo(dto, step))
        return false;
    const bool good = takeReadReply(dto, step);
    if (step == StepReadOffset01)
        setErrSensor01Offset(!good);
    else
        setErrSensor02Offset(!good);
    return good;
}

void ControlZeroDlgModel::onValveReadedSensor01Offset(ValveResponseSensorOffsetDto dto)
{
    if (!takeOffset(dto, StepReadOffset01))
        return;
    setSensor01Offset(dto.mOffset);
    setStep(StepReadOffset02);
}

void ControlZeroDlgModel::onValveReadedSensor02Offset(ValveResponseSensorOffsetDto dto)
{
    if (!takeOffset(dto, StepReadOffset02))
        return;
    setSensor02Offset(dto.mOffset);
    setStep(StepPassEnd);
}
