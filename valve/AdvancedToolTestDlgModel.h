#pragma once

#include "dialog/DialogModelBase.h"

#define ADVANCED_TOOL_TEST_DLG_PROPERTIES(X) X(bool, IsTestMode, isTestMode, false)

// Model of the advanced test tool: soft open and soft close, the valve's test mode, the encoder
// zero and the provider's RS-232 test flag.
//
// No step machine: each command goes out at once and nothing is read back; the valve's state
// shows through the status line (mIsTestMode). mErrMsg holds the error of the last soft open,
// soft close, test-mode or encoder-zero reply that failed, whoever sent the command, until the
// next command of this dialog clears it.
class AdvancedToolTestDlgModel : public DialogModelBase
{
    Q_OBJECT
    ADVANCED_TOOL_TEST_DLG_PROPERTIES(DLG_PROPERTY)

public:
    explicit AdvancedToolTestDlgModel(QObject *parent = nullptr);

    ADVANCED_TOOL_TEST_DLG_PROPERTIES(DLG_GETTER)

signals:
    ADVANCED_TOOL_TEST_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandSoftOpen();
    void onCommandSoftClose();
    void onCommandSetTestMode(bool value);
    void onCommandEncoderZero();
    void onCommandSetIsRS232Test(bool value);
    void onValveChangedIsTestMode();
    void onValveWrittenSoftOpen(ValveResponseDto dto);
    void onValveWrittenSoftClose(ValveResponseDto dto);
    void onValveWrittenTestMode(ValveResponseDto dto);
    void onValveWrittenEncoderZero(ValveResponseDto dto);

protected:
    void setStep(int) override { }
    void requestStep(int) override { }

private:
    ADVANCED_TOOL_TEST_DLG_PROPERTIES(DLG_SETTER)
    void showFailure(const ValveResponseDto &dto);

    ADVANCED_TOOL_TEST_DLG_PROPERTIES(DLG_MEMBER)
};
