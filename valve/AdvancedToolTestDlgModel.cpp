#include "valve/AdvancedToolTestDlgModel.h"

#include "command/ValveSProvider.h"

AdvancedToolTestDlgModel::AdvancedToolTestDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedIsTestMode, this,
            &AdvancedToolTestDlgModel::onValveChangedIsTestMode);
    // Every such reply, also to the main window's soft open and soft close.
    connect(p, &ValveSProvider::signalEventWrittenSoftOpen, this, &AdvancedToolTestDlgModel::onValveWrittenSoftOpen);
    connect(p, &ValveSProvider::signalEventWrittenSoftClose, this, &AdvancedToolTestDlgModel::onValveWrittenSoftClose);
    connect(p, &ValveSProvider::signalEventWrittenTestMode, this, &AdvancedToolTestDlgModel::onValveWrittenTestMode);
    connect(p, &ValveSProvider::signalEventWrittenEncoderZero, this,
            &AdvancedToolTestDlgModel::onValveWrittenEncoderZero);
    setStrStatus(QStringLiteral("ready"));
    setProgress(100);
    onValveChangedIsTestMode();
}

void AdvancedToolTestDlgModel::onCommandSoftOpen()
{
    setErrMsg(QString());
    provider()->softOpen(requester(), 0);
}

void AdvancedToolTestDlgModel::onCommandSoftClose()
{
    setErrMsg(QString());
    provider()->softClose(requester(), 0);
}

void AdvancedToolTestDlgModel::onCommandSetTestMode(bool value)
{
    setErrMsg(QString());
    provider()->setTestMode(value, requester(), 0);
}

void AdvancedToolTestDlgModel::onCommandEncoderZero()
{
    setErrMsg(QString());
    provider()->encoderZero(requester(), 0);
}

void AdvancedToolTestDlgModel::onCommandSetIsRS232Test(bool value)
{
    // The provider keeps the flag and announces it to every dialog, this one included.
    provider()->setIsRS232Test(value);
}

void AdvancedToolTestDlgModel::onValveChangedIsTestMode()
{
    setIsTestMode(provider()->isTestMode());
}

void AdvancedToolTestDlgModel::showFailure(const ValveResponseDto &dto)
{
    if (!dto.mIsSucc)
        setErrMsg(dto.mErrMsg);
}

void AdvancedToolTestDlgModel::onValveWrittenSoftOpen(ValveResponseDto dto)
{
    showFailure(dto);
}

void AdvancedToolTestDlgModel::onValveWrittenSoftClose(ValveResponseDto dto)
{
    showFailure(dto);
}

void AdvancedToolTestDlgModel::onValveWrittenTestMode(ValveResponseDto dto)
{
    showFailure(dto);
}

void AdvancedToolTestDlgModel::onValveWrittenEncoderZero(ValveResponseDto dto)
{
    showFailure(dto);
}
