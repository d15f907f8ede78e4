#include "fieldbus/InterfaceSetupLogicDlgModel.h"

#include "command/ValveSProvider.h"

#include <algorithm>

using Model = InterfaceSetupLogicDlgModel;

Model::InterfaceSetupLogicDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigLogic, this, &Model::onValveReadedInterfaceConfigLogic);
    connect(p, &ValveSProvider::signalEventWrittenInterfaceConfigLogic, this,
            &Model::onValveWrittenInterfaceConfigLogic);
    setStrStatus(QStringLiteral("Loading"));
    setStep(StepRead);
}

void Model::setStep(int step)
{
    switch (step) {
    case StepWrite: runStep(step, QStringLiteral("writting"), 0); break;
    case StepRead: runStep(step, QStringLiteral("loading"), 50); break;
    default:
        if (!mIsApplied)
            emit signalEventCompletedLoad();
        finishSteps(StepReady);
        break;
    }
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step == StepWrite)
        p->setInterfaceConfigLogic(mWrite[0], mWrite[1], mWrite[2], mWrite[3], mWrite[4], requester(), 0);
    else if (step == StepRead)
        p->readInterfaceConfigLogic(requester(), 0);
}

void Model::onCommandApply(int diOpen, int diClose, int doOpen, int doClose, int learnRange)
{
    const int values[5] = {diOpen, diClose, doOpen, doClose, learnRange};
    // One digit each on the wire: a wider value would shift every later field.
    if (std::any_of(values, values + 5, [](int v) { return v < 0 || v > 9; })) {
        setErrMsg2(QStringLiteral("value out of range"));
        return;
    }
    std::copy(values, values + 5, mWrite);
    mIsApplied = true;
    // A late reply to an earlier write must not pass for this one's.
    forgetPendingReplies();
    setErrMsg2(QString());
    setStep(StepWrite);
}

void Model::onValveWrittenInterfaceConfigLogic(ValveResponseDto dto)
{
    takeWrite(dto, StepWrite);
}

void Model::onValveReadedInterfaceConfigLogic(ValveResponseInterfaceConfigLogicDto dto)
{
    if (!takeReadReply(dto, StepRead))
        return;
    if (!mIsApplied) {
        setDIOpen(dto.mDIOpen);
        setDIClose(dto.mDIClose);
        setDOOpen(dto.mDOOpen);
        setDOClose(dto.mDOClose);
        setLearnRange(dto.mLearnRange);
    } else {
        setErrDIOpen(dto.mDIOpen != mWrite[0]);
        setErrDIClose(dto.mDIClose != mWrite[1]);
        setErrDOOpen(dto.mDOOpen != mWrite[2]);
        setErrDOClose(dto.mDOClose != mWrite[3]);
        setErrLearnRange(dto.mLearnRange != mWrite[4]);
        setIsEdit(mErrDIOpen || mErrDIClose || mErrDOOpen || mErrDOClose || mErrLearnRange);
    }
    setStep(StepReady);
}
