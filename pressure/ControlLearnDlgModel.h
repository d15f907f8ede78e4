#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define CONTROL_LEARN_DLG_PROPERTIES(X) \
    X(int, SensorFullScaleUnit, sensorFullScaleUnit, 4) \
    X(double, SensorFullScale, sensorFullScale, 0.0) \
    X(int, PressureLimit, pressureLimit, 1000000) \
    X(int, Running, running, 0) \
    X(int, DataSetPresent, dataSetPresent, 1) \
    X(int, Abort, abortCode, 0) \
    X(int, IsOKOpenPressure, isOKOpenPressure, 0) \
    X(int, IsOKClosePressure, isOKClosePressure, 0) \
    X(int, PressureRaising, pressureRaising, 0) \
    X(int, PressureStability, pressureStability, 0) \
    X(bool, IsShowState, isShowState, false)
// clang-format on

// Model of the learn dialog: starts the valve's learn run up to a pressure limit ("L:"), follows
// it through the learn status ("i:32") and terminates it by commanding the current position
// ("R:"). The main window keeps the dialog for its whole life, so the model goes on polling a
// running learn while the dialog is hidden.
//
// States: 0 constructed; 1 loading (the first showing reads the status); 2 monitoring a run;
// 3 writing the learn command; 4 terminating; 5 finished (a run was seen to end); 6 ready.
// The limit is in millionths of the sensor's full scale (1000000 = the full scale); one beyond
// the full scale is refused and nothing is sent.
class ControlLearnDlgModel : public DialogModelBase
{
    Q_OBJECT
    CONTROL_LEARN_DLG_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kFullScaleLimit = 1000000;

    enum State {
        StateConstructed,
        StateLoading,
        StateMonitoring,
        StateWriting,
        StateTerminating,
        StateFinished,
        StateReady
    };

    explicit ControlLearnDlgModel(QObject *parent = nullptr);

    CONTROL_LEARN_DLG_PROPERTIES(DLG_GETTER)

signals:
    CONTROL_LEARN_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onValveChangedS01FullScale();
    void onValveChangedS02FullScale();
    void onValveChangedSensorOperation();
    void onValveReadedLearnStatus(ValveResponseLearnStatusDto dto);
    void onCommandDlgOpened();
    void onCommandDlgClosed();
    void onCommandLearn(int pressureLimit);
    void onValveWrittenLearnRun(ValveResponseDto dto);
    void onCommandTerminateLearn();
    void onValveWrittenTargetPosition(ValveResponseDto dto);

protected:
    void setStep(int state) override;
    void requestStep(int state) override;

private:
    CONTROL_LEARN_DLG_PROPERTIES(DLG_SETTER)
    CONTROL_LEARN_DLG_PROPERTIES(DLG_MEMBER)

    // The full scale and unit of the sensor that the sensor operation uses (1 or 2).
    void applyFullScale(int sensor);

    qint64 mTimeMark = 0;
    int mPendingLimit = 0;
};
