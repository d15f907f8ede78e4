#include "valve/ChangeAccessDlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

#include <QDebug>

ChangeAccessDlgModel::ChangeAccessDlgModel(QObject *parent) : DialogModelBase(parent)
{
    connect(provider(), &ValveSProvider::signalEventWrittenAccess, this, &ChangeAccessDlgModel::onValveWrittenAcces);
    setStep(StepIdle);
}

void ChangeAccessDlgModel::setStep(int step)
{
    if (step == StepSwitch) {
        runStep(step, strStatus(), 0);
        return;
    }
    // Idle shows no status of its own: the popup has none.
    storeStep(step);
    setProgress(100);
}

void ChangeAccessDlgModel::requestStep(int step)
{
    if (step == StepSwitch)
        provider()->setAccess(ValveEnumDef::ACCESS_LOCAL, requester(), 0);
}

void ChangeAccessDlgModel::onCommandChangeLocalMode()
{
    setStep(StepSwitch);
}

void ChangeAccessDlgModel::onValveWrittenAcces(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepSwitch))
        return;
    if (!dto.mIsSucc)
        qDebug() << "["
                 << "void ChangeAccessDlgModel::onValveWrittenAcces(ValveResponseDto)"
                 << "]errMsg = " << dto.mErrMsg;
    setStep(StepIdle);
    emit signalEventResult(dto.mIsSucc);
}
