#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define CONTROL_ZERO_DLG_PROPERTIES(X) \
    X(int, SensorOp, sensorOp, 0) \
    X(int, ZeroEnable, zeroEnable, 0) \
    X(int, PosPosition, posPosition, 0) \
    X(bool, IsOpenedValve, isOpenedValve, false) \
    X(int, Sensor01Offset, sensor01Offset, 0) \
    X(int, Sensor02Offset, sensor02Offset, 0) \
    X(bool, ErrSensor01Offset, errSensor01Offset, false) \
    X(bool, ErrSensor02Offset, errSensor02Offset, false)
// clang-format on

// Model of the sensor zero dialog: watches the sensor configuration and the two sensor offsets
// while it is open, and opens the valve, enables the zero adjustment and zeroes the sensors.
//
// Steps: 0 open ("O:"), 1 zero enable ("s:01"), 2 zero ("Z:"), 3 configuration read ("i:01"),
// 4 offset of sensor 1 ("i:60"), 5 offset of sensor 2 ("i:61"). The first pass reads only the
// offsets; then the reads cycle 3, 4, 5 for as long as the dialog is open, each pass ending
// with "scan-rate %1 ms". The sensor operation decides which offsets are read. A command
// interrupts the cycle (the outstanding read's reply no longer matches) and returns to it at 3.
// The zero enable writes back the ratio the valve reported; before the first configuration
// reply it reads the configuration first.
class ControlZeroDlgModel : public DialogModelBase
{
    Q_OBJECT
    CONTROL_ZERO_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepOpen = 0,
        StepZeroEnable = 1,
        StepZero = 2,
        StepReadConfig = 3,
        StepReadOffset01 = 4,
        StepReadOffset02 = 5,
        StepPassEnd = 6
    };

    explicit ControlZeroDlgModel(QObject *parent = nullptr);

    CONTROL_ZERO_DLG_PROPERTIES(DLG_GETTER)

    // The position in whole percent, rounded down (100000 is fully open).
    static int positionPercent(qint64 position);

signals:
    CONTROL_ZERO_DLG_PROPERTIES(DLG_SIGNAL)

public slots:
    void onCommandOpenValve();
    void onCommandZeroEnable();
    void onCommandZero();
    void onValveChangedSensorOperation();
    void onValveChangedCurrPosition();
    void onValveWrittenOpenPosition(ValveResponseDto dto);
    void onValveWrittenSensorConfig(ValveResponseDto dto);
    void onValveWrittenSensorZero(ValveResponseDto dto);
    void onValveReadedSensorConfig(ValveResponseSensorConfigDto dto);
    void onValveReadedSensor01Offset(ValveResponseSensorOffsetDto dto);
    void onValveReadedSensor02Offset(ValveResponseSensorOffsetDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    CONTROL_ZERO_DLG_PROPERTIES(DLG_SETTER)
    void command(int step);
    // The offset read of that step; true for a good one.
    bool takeOffset(const ValveResponseSensorOffsetDto &dto, int step);
    void showPassEnd();

    CONTROL_ZERO_DLG_PROPERTIES(DLG_MEMBER)

    bool mFirstPass = true;
    qint64 mLastPassEndMs = 0;
    // From the last configuration reply; mHasRatio false until the first one.
    qint64 mRatio = 0;
    bool mHasRatio = false;
    // A zero enable asked for before the ratio was known: it follows the configuration read.
    bool mEnableAfterRead = false;
};
