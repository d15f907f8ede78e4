#include "valve/ChangeAccessDlgModel.h"

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"

#include <QDebug>

ChangeAccessDlgModel::ChangeAccessDlgModel(QObject *parent) : QObject(parent)
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(100);
    connect(&mTimer, &QTimer::timeout, this, &ChangeAccessDlgModel::onTimeout);
    connect(ValveSProvider::getInstance(), &ValveSProvider::signalEventWrittenAccess, this,
            &ChangeAccessDlgModel::onValveWrittenAcces);
}

ChangeAccessDlgModel::~ChangeAccessDlgModel()
{
    // A reply still on its way must never reach a later object at this address.
    ValveSProvider::getInstance()->releaseRequester(this);
}

void ChangeAccessDlgModel::setProgress(int value)
{
    if (mProgress == value)
        return;
    mProgress = value;
    emit signalEventChangedProgress(value);
}

void ChangeAccessDlgModel::onCommandChangeLocalMode()
{
    setProgress(0);
    mTimer.start(100);
}

void ChangeAccessDlgModel::onTimeout()
{
    ValveSProvider::getInstance()->setAccess(ValveEnumDef::ACCESS_LOCAL, this, 0);
}

void ChangeAccessDlgModel::onValveWrittenAcces(ValveResponseDto dto)
{
    if (dto.mRequester != this)
        return;
    if (dto.mIsFail) {
        mTimer.start(100);
        return;
    }
    if (!dto.mIsSucc)
        qDebug() << "["
                 << "void ChangeAccessDlgModel::onValveWrittenAcces(ValveResponseDto)"
                 << "]errMsg = " << dto.mErrMsg;
    setProgress(100);
    emit signalEventResult(dto.mIsSucc);
}
