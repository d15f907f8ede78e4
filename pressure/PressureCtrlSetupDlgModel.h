#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define PC_SETUP_DLG_PROPERTIES(X) \
    X(int, ControlMode, controlMode, 0) \
    X(int, GainFactor, gainFactor, 0) \
    X(int, SensorDelay, sensorDelay, 0) \
    X(int, RampTime, rampTime, 0) \
    X(bool, ErrValue, errValue, false)
// clang-format on

// Model of the basic pressure-control setup: control mode, gain factor, sensor delay and ramp
// time, read with "i:02" and written with "s:02", the three factors as list indices.
//
// Steps: 1 read, 2 ready, 0 write. The load at construction shows what the valve holds and ends
// in signalEventCompletedLoad; after an Apply the read-back sets mErrValue unless the valve
// holds all four values written, and the shown values stay those of the load.
class PressureCtrlSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    PC_SETUP_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepWrite = 0, StepRead = 1, StepReady = 2 };

    explicit PressureCtrlSetupDlgModel(QObject *parent = nullptr);

    PC_SETUP_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isApplied() const { return mIsApplied; }

signals:
    PC_SETUP_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onCommandApply(int controlMode, int gainFac, int sensorDelay, int rampTime);
    void onValveReadedPressureCtrlConfig(ValveResponsePressureCtrlConfigDto dto);
    void onValveWrittenPressureCtrlConfig(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    PC_SETUP_DLG_PROPERTIES(DLG_SETTER)
    PC_SETUP_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    // The four values of the last Apply: control mode and the three list indices.
    int mAppliedControlMode = 0;
    int mAppliedGainFactor = 0;
    int mAppliedSensorDelay = 0;
    int mAppliedRampTime = 0;
};
