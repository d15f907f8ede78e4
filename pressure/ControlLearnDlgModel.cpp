#include "pressure/ControlLearnDlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

#include <QDateTime>
#include <QDebug>

#include <cmath>

ControlLearnDlgModel::ControlLearnDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedS01FullScale, this,
            &ControlLearnDlgModel::onValveChangedS01FullScale);
    connect(p, &ValveSProvider::signalEventChangedS02FullScale, this,
            &ControlLearnDlgModel::onValveChangedS02FullScale);
    connect(p, &ValveSProvider::signalEventChangedSensorOperation, this,
            &ControlLearnDlgModel::onValveChangedSensorOperation);
    connect(p, &ValveSProvider::signalEventReadedLearnStatus, this, &ControlLearnDlgModel::onValveReadedLearnStatus);
    connect(p, &ValveSProvider::signalEventWrittenLearnRun, this, &ControlLearnDlgModel::onValveWrittenLearnRun);
    connect(p, &ValveSProvider::signalEventWrittenTargetPosition, this,
            &ControlLearnDlgModel::onValveWrittenTargetPosition);
    applyFullScale(1);
    applyFullScale(2);
}

void ControlLearnDlgModel::applyFullScale(int sensor)
{
    const ValveSProvider *p = provider();
    const int op = p->sensorOperation();
    if (sensor == 1 &&
        (op == ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT || op == ValveEnumDef::SENSOROP_02_SENSOR_LOW_02_HIGHT_01)) {
        setSensorFullScale(p->s01FullScale());
        setSensorFullScaleUnit(p->s01Unit());
    } else if (sensor == 2 &&
               (op == ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT ||
                op == ValveEnumDef::SENSOROP_02_SENSOR_LOW_01_HIGHT_02)) {
        setSensorFullScale(p->s02FullScale());
        setSensorFullScaleUnit(p->s02Unit());
    }
}

void ControlLearnDlgModel::onValveChangedS01FullScale()
{
    applyFullScale(1);
}

void ControlLearnDlgModel::onValveChangedS02FullScale()
{
    applyFullScale(2);
}

void ControlLearnDlgModel::onValveChangedSensorOperation()
{
    applyFullScale(1);
    applyFullScale(2);
}

void ControlLearnDlgModel::setStep(int state)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    switch (state) {
    case StateLoading:
        mTimeMark = now;
        setIsShowState(false);
        runStep(state, QStringLiteral("loading"), 0);
        break;
    case StateMonitoring: {
        // The time since the last status request: the pace the run is watched at.
        const QString status = QStringLiteral("scan-rate %1 ms").arg(now - mTimeMark);
        mTimeMark = now;
        runStep(state, status, 100);
        break;
    }
    case StateWriting: runStep(state, QStringLiteral("writting"), 0); break;
    case StateTerminating: runStep(state, QStringLiteral("terminating"), 0); break;
    case StateFinished:
        storeStep(state);
        setProgress(100);
        setStrStatus(QStringLiteral("finished"));
        break;
    case StateReady:
        finishSteps(state);
        setIsShowState(false);
        break;
    default: storeStep(state); break;
    }
}

void ControlLearnDlgModel::requestStep(int state)
{
    ValveSProvider *p = provider();
    switch (state) {
    case StateLoading:
    case StateMonitoring: p->readLearnStatus(requester(), 0); break;
    case StateWriting: p->learnRun(mPendingLimit, requester(), 0); break;
    case StateTerminating:
        // Commanding the position it stands at ends the valve's run.
        p->setTargetPosition(p->currPosition(), requester(), 0);
        break;
    default: break;
    }
}

void ControlLearnDlgModel::onValveReadedLearnStatus(ValveResponseLearnStatusDto dto)
{
    const int state = step();
    if ((state != StateLoading && state != StateMonitoring) || !isReplyTo(dto, state))
        return;
    setErrMsg(dto.mErrMsg);
    if (!dto.mIsSucc) {
        setStep(state);
        return;
    }
    const bool running = dto.mRunning == ValveEnumDef::LEARN_RUN_STATE_RUNNING;
    const bool ended = dto.mRunning == ValveEnumDef::LEARN_RUN_STATE_NOT_RUNNING &&
        (mRunning == ValveEnumDef::LEARN_RUN_STATE_RUNNING || mIsShowState);
    setRunning(dto.mRunning);
    setDataSetPresent(dto.mDataSetPresent);
    setAbort(dto.mAbort);
    setIsOKOpenPressure(dto.mIsOKOpenPressure);
    setIsOKClosePressure(dto.mIsOKClosePressure);
    setPressureRaising(dto.mPressureRaising);
    setPressureStability(dto.mPressureStability);
    if (running) {
        setIsShowState(true);
        setStep(StateMonitoring);
    } else if (ended) {
        setIsShowState(true);
        setStep(StateFinished);
    } else if (state == StateLoading) {
        setStep(StateReady);
    }
    // Otherwise (a refused learn command, no run seen): monitoring stays without a request.
}

void ControlLearnDlgModel::onCommandDlgOpened()
{
    if (step() == StateConstructed)
        setStep(StateLoading);
}

void ControlLearnDlgModel::onCommandDlgClosed()
{
    if (step() == StateFinished)
        setStep(StateReady);
}

void ControlLearnDlgModel::onCommandLearn(int pressureLimit)
{
    // Without a sensor's full scale the limit the view computed has no meaning.
    if (!(mSensorFullScale > 0) || !std::isfinite(mSensorFullScale)) {
        qWarning() << "[ControlLearnDlgModel]no sensor full scale, learn not started";
        return;
    }
    // The input takes 0.0001 to the full scale, which the view turns into millionths of it.
    if (pressureLimit < 0 || pressureLimit > kFullScaleLimit) {
        showOutOfRange(0.0001, mSensorFullScale);
        return;
    }
    mPendingLimit = pressureLimit;
    setStep(StateWriting);
    setErrMsg2(QString());
}

void ControlLearnDlgModel::onValveWrittenLearnRun(ValveResponseDto dto)
{
    qDebug() << "[" << Q_FUNC_INFO << "]" << dto.mResponse;
    if (!takeWriteReply(dto, StateWriting))
        return;
    setErrMsg2(dto.mErrMsg);
    if (dto.mIsSucc)
        setIsShowState(true);
    setStep(StateMonitoring);
}

void ControlLearnDlgModel::onCommandTerminateLearn()
{
    setStep(StateTerminating);
    setErrMsg2(QString());
}

void ControlLearnDlgModel::onValveWrittenTargetPosition(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StateTerminating))
        return;
    setErrMsg2(dto.mErrMsg);
    setStep(StateMonitoring);
}
