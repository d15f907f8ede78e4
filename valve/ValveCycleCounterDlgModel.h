#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define CYCLE_COUNTER_DLG_PROPERTIES(X) \
    X(qlonglong, ControlCycles, controlCycles, 0) \
    X(qlonglong, TotalControlCycles, totalControlCycles, 0) \
    X(qlonglong, IsolationCycles, isolationCycles, 0) \
    X(qlonglong, TotalIsolationCycles, totalIsolationCycles, 0) \
    X(bool, ErrControlCycles, errControlCycles, false) \
    X(bool, ErrTotalControlCycles, errTotalControlCycles, false) \
    X(bool, ErrIsolationCycles, errIsolationCycles, false) \
    X(bool, ErrTotalIsolationCycles, errTotalIsolationCycles, false)
// clang-format on

// Model of the cycle counter dialog: reads the four motion counters over and over while the
// dialog is open ("i:70", "b:3070", "i:71", "b:3071") and resets the two resettable ones
// ("c:2000", "c:2100").
//
// Steps: 0 and 1 the resets, 2 to 5 the reads; entering 6 ends a pass and starts the next at
// 2 with the time the pass took. A failed or refused read is asked again; a reset is sent once,
// its outcome shown in mErrMsg2, and the counters are read afresh.
class ValveCycleCounterDlgModel : public DialogModelBase
{
    Q_OBJECT
    CYCLE_COUNTER_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepResetControl = 0,
        StepResetIsolation = 1,
        StepReadControl = 2,
        StepReadTotalControl = 3,
        StepReadIsolation = 4,
        StepReadTotalIsolation = 5,
        StepPassDone = 6
    };

    explicit ValveCycleCounterDlgModel(QObject *parent = nullptr);

    CYCLE_COUNTER_DLG_PROPERTIES(DLG_GETTER)

signals:
    CYCLE_COUNTER_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveReadedControlCycles(ValveResponseControlCyclesDto dto);
    void onValveReadedTotalControlCycles(ValveResponseTotalControlCyclesDto dto);
    void onValveReadedIsolationCycles(ValveResponseIsolationCyclesDto dto);
    void onValveReadedTotalIsolationCycles(ValveResponseTotalIsolationCyclesDto dto);
    void onCommandControlCycleReset();
    void onValveWrittenControlCyclesReset(ValveResponseDto dto);
    void onCommandIsolationCycleReset();
    void onValveWrittenIsolationCyclesReset(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    CYCLE_COUNTER_DLG_PROPERTIES(DLG_SETTER)
    // A read of step: its count into setter on success, then the next step.
    void takeCount(const ValveResponseDto &dto, qint64 count, int step,
                   void (ValveCycleCounterDlgModel::*setter)(const qlonglong &));
    void takeReset(const ValveResponseDto &dto, int step);

    CYCLE_COUNTER_DLG_PROPERTIES(DLG_MEMBER)

    bool mFirstPass = true;
};
