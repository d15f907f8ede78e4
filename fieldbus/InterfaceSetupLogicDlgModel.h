#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// Hand-laid tables: one row a line.
// clang-format off
#define LOGIC_SETUP_DLG_PROPERTIES(X) \
    X(int, DIOpen, diOpen, 0) \
    X(int, DIClose, diClose, 0) \
    X(int, DOOpen, doOpen, 0) \
    X(int, DOClose, doClose, 0) \
    X(int, LearnRange, learnRange, 0) \
    X(bool, ErrDIOpen, errDIOpen, false) \
    X(bool, ErrDIClose, errDIClose, false) \
    X(bool, ErrDOOpen, errDOOpen, false) \
    X(bool, ErrDOClose, errDOClose, false) \
    X(bool, ErrLearnRange, errLearnRange, false)
// clang-format on

// Model of the logic I/O setup dialog: the polarity of the two digital inputs, the function of
// the two digital outputs and the learn range, written with one "s:20" and read with "i:20".
//
// Step 0 writes, 1 reads, 2 is "ready". The load at construction reads once and announces
// signalEventCompletedLoad; an Apply writes the five values and reads them back, flagging each
// one the valve did not take, while the shown values stay those of the load.
class InterfaceSetupLogicDlgModel : public DialogModelBase
{
    Q_OBJECT
    LOGIC_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepWrite = 0, StepRead = 1, StepReady = 2 };

    explicit InterfaceSetupLogicDlgModel(QObject *parent = nullptr);

    LOGIC_SETUP_DLG_PROPERTIES(DLG_GETTER)

signals:
    LOGIC_SETUP_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onValveReadedInterfaceConfigLogic(ValveResponseInterfaceConfigLogicDto dto);
    void onCommandApply(int diOpen, int diClose, int doOpen, int doClose, int learnRange);
    void onValveWrittenInterfaceConfigLogic(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    LOGIC_SETUP_DLG_PROPERTIES(DLG_SETTER)
    LOGIC_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    // The values of the last Apply, in wire order.
    int mWrite[5] = {0, 0, 0, 0, 0};
};
