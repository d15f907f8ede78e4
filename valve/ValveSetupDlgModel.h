#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// The six one-digit setup fields of "i:04" / "s:04", by their record member's name.
#define VALVE_SETUP_FIELDS(X) \
    X(TargetPosSync) X(EventSync) X(SyncMode) X(StrokeLimitation) X(TargetPosPowerFail) X(TargetPosNetworkFail)

// clang-format off
#define VALVE_SETUP_DLG_PROPERTIES(X) \
    X(bool, IsSupportPFO, isSupportPFO, false) \
    X(int, Interface, interface, 1) \
    X(int, ValveSpeed, valveSpeed, 1000) \
    X(int, ValveMaxSpeed, valveMaxSpeed, 1000) \
    X(int, TargetPosSync, targetPosSync, 0) \
    X(int, EventSync, eventSync, 0) \
    X(int, SyncMode, syncMode, 0) \
    X(int, StrokeLimitation, strokeLimitation, 0) \
    X(int, TargetPosPowerFail, targetPosPowerFail, 0) \
    X(int, TargetPosNetworkFail, targetPosNetworkFail, 0) \
    X(bool, ErrValveSpeed, errValveSpeed, false) \
    X(bool, ErrTargetPosSync, errTargetPosSync, false) \
    X(bool, ErrEventSync, errEventSync, false) \
    X(bool, ErrSyncMode, errSyncMode, false) \
    X(bool, ErrStrokeLimitation, errStrokeLimitation, false) \
    X(bool, ErrTargetPosPowerFail, errTargetPosPowerFail, false) \
    X(bool, ErrTargetPosNetworkFail, errTargetPosNetworkFail, false)
// clang-format on

// Model of the valve setup dialog: the valve's speed and its synchronisation, stroke limitation
// and fail-safe targets.
//
// Steps: 0 speed write ("V:00"), 1 setup write ("s:04"), 2 speed check, 3 setup read ("i:04"),
// 4 done. Opening loads with steps 2 and 3 (the speed comes from the status line the provider
// keeps) and ends in signalEventCompletedLoad; an Apply runs 0 to 4, compares the read-back with
// what was written and flags with the mErr... properties what the valve did not take. A write
// the valve refuses shows its text in mErrMsg until the read-back succeeds. A speed above the
// valve's maximum is refused in the dialog and nothing is sent.
class ValveSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    VALVE_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepWriteSpeed = 0, StepWriteSetup = 1, StepCheckSpeed = 2, StepReadSetup = 3, StepDone = 4 };

    explicit ValveSetupDlgModel(QObject *parent = nullptr);

    VALVE_SETUP_DLG_PROPERTIES(DLG_GETTER)

signals:
    VALVE_SETUP_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();
    void signalEventCompletedApply();

public slots:
    void onCommandApply(int speed, int targetPosSync, int eventSync, int syncMode, int strokeLimit,
                        int targetPosPowerFail, int targetPosNetworkFail);
    void onValveChangedIsSupportPFO();
    void onValveChangedInterface();
    void onValveChangedValveMaxSpeed();
    void onValveWrittenValveSpeed(ValveResponseDto dto);
    void onValveWrittenValveSetup(ValveResponseDto dto);
    void onValveReadedValveSpeed();
    void onValveReadedValveSetup(ValveResponseValveSetupDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    VALVE_SETUP_DLG_PROPERTIES(DLG_SETTER)

    VALVE_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApply = false;
    // What the last Apply wrote.
    qint64 mAppliedSpeed = 0;
    struct Setup
    {
#define VALVE_SETUP_FIELD_MEMBER(name) int m##name = 0;
        VALVE_SETUP_FIELDS(VALVE_SETUP_FIELD_MEMBER)
#undef VALVE_SETUP_FIELD_MEMBER
    } mApplied;
};
