#include "valve/AdvancedToolDiskHoriCalibDlgModel.h"

#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

using Model = AdvancedToolDiskHoriCalibDlgModel;

Model::AdvancedToolDiskHoriCalibDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedCurrPosition, this, &Model::onValveChangedCurrPosition);
    connect(p, &ValveSProvider::signalEventChangedLoadProgress, this, &Model::onValveChangedLoadProgress);
    connect(p, &ValveSProvider::signalEventReadedValveParam, this, &Model::onValveReadedValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParam, this, &Model::onValveWrittenValveParam);
    connect(p, &ValveSProvider::signalEventWrittenValveParamStart, this, &Model::onValveWrittenValveParamStart);
    connect(p, &ValveSProvider::signalEventWrittenValveParamEnd, this, &Model::onValveWrittenValveParamEnd);
    onValveChangedCurrPosition();
    setStep(StepRead);
}

Model::~AdvancedToolDiskHoriCalibDlgModel()
{
    // Closed inside the parameter write: the valve must not be left with the bracket open.
    if (step() >= StepStart && step() <= StepEnd)
        provider()->setValveParamEnd(nullptr, 0);
    provider()->reLoad();
}

void Model::setStep(int step)
{
    switch (step) {
    case StepReady:
        finishSteps(StepReady);
        if (mIsFirstLoad) {
            mIsFirstLoad = false;
            emit signalEventCompletedLoad();
        }
        return;
    case StepRead: runStep(step, QStringLiteral("loading"), step * 100 / StepReady); return;
    default: runStep(step, QStringLiteral("writting"), step * 100 / StepReady); return;
    }
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepReboot:
        // The reply is not awaited: the valve restarts and the provider reloads.
        p->reboot(requester(), 0);
        setStep(StepWaitLoad);
        break;
    case StepStart: p->setValveParamStart(requester(), 0); break;
    case StepWrite: p->setValveParam(kSyncOffsetParam, mSyncOffsetText, requester(), 0); break;
    case StepEnd: p->setValveParamEnd(requester(), 0); break;
    case StepRead: p->readValveParam(kSyncOffsetParam, requester(), 0); break;
    default: break;
    }
}

void Model::onCommandReboot()
{
    setErrMsg(QString());
    setErrMsg2(QString());
    forgetPendingReplies();
    setStep(StepReboot);
}

void Model::onCommandSetSyncOffset(int value)
{
    if (!checkRange(value, -kMaxSyncOffset, kMaxSyncOffset)) {
        // Announced again, so the field shows the offset the valve has.
        emit signalEventChangedCurrSyncOffset(mCurrSyncOffset);
        return;
    }
    bool ok = false;
    const QString text = ValveCommandText::valveParamText(value, &ok);
    // The valve's field takes no more; a longer text would name another value.
    if (!ok)
        return;
    setErrMsg(QString());
    setErrMsg2(QString());
    mSyncOffsetText = text;
    forgetPendingReplies();
    setStep(StepStart);
}

bool Model::onCommandPosition(int value)
{
    if (!checkRange(value, 0, kMaxPosition))
        return false;
    provider()->setTargetPosition(qlonglong(value) * 10, requester(), 0);
    return true;
}

void Model::onValveChangedCurrPosition()
{
    setCurrPos(int(provider()->currPosition() / 10));
}

void Model::onValveChangedLoadProgress(int value)
{
    if (value == ValveEnumDef::LOAD_COMPLETED && step() == StepWaitLoad)
        setStep(StepRead);
}

void Model::onValveWrittenValveParamStart(ValveResponseDto dto)
{
    takeWrite(dto, StepStart);
}

void Model::onValveWrittenValveParam(ValveResponseDto dto)
{
    takeWrite(dto, StepWrite);
}

void Model::onValveWrittenValveParamEnd(ValveResponseDto dto)
{
    takeWrite(dto, StepEnd);
}

void Model::onValveReadedValveParam(ValveResponseValveParamDto dto)
{
    if (!takeReadReply(dto, StepRead))
        return;
    bool ok = false;
    const qint64 value = ValveCommandText::valveParamValue(dto.mValue, &ok);
    if (!ok) {
        // An answer that is no value text: asked again like a failed read.
        setErrMsg(QStringLiteral("invalid value : ") + dto.mValue);
        setStep(StepRead);
        return;
    }
    setCurrSyncOffset(int(value));
    setStep(StepReady);
}
