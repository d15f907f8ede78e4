#pragma once

#include "dialog/DialogModelBase.h"

// Model of the change-access popup: switches the valve to local access with one access
// write, repeated after every failed exchange until the valve answers, and reports the answer.
// mProgress is 100 while idle and 0 while the write is outstanding.
class ChangeAccessDlgModel : public DialogModelBase
{
    Q_OBJECT

public:
    enum Step { StepSwitch = 0, StepIdle = 1 };

    explicit ChangeAccessDlgModel(QObject *parent = nullptr);

    // The getter's name before the dialog-model base named it progress().
    int getProgress() const { return progress(); }

signals:
    // The access write was answered; true when the valve accepted it.
    void signalEventResult(bool value);

public slots:
    void onCommandChangeLocalMode();
    void onValveWrittenAcces(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;
};
