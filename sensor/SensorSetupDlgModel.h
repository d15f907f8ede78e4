#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define SENSOR_SETUP_PROPERTIES(X) \
    X(bool, IsSensor02Support, isSensor02Support, false) \
    X(bool, Sensor01Selction, sensor01Selction, true) \
    X(int, Sensor01Unit, sensor01Unit, 4) \
    X(double, Sensor01FullScale, sensor01FullScale, 1000.0) \
    X(int, Sensor01Exponent, sensor01Exponent, 3) \
    X(bool, Sensor02Selction, sensor02Selction, false) \
    X(int, Sensor02Unit, sensor02Unit, 4) \
    X(double, Sensor02FullScale, sensor02FullScale, 1000.0) \
    X(int, Sensor02Exponent, sensor02Exponent, 3) \
    X(bool, IsEnableZero, isEnableZero, false) \
    X(bool, ErrSensorScale, errSensorScale, false) \
    X(bool, ErrSensorSelction, errSensorSelction, false)
// clang-format on

// Model of the basic sensor setup dialog: which inputs are used, their units and full scales and
// the zero adjustment; the valve's sensor operation and full-scale ratio are derived from them.
//
// Steps: 0 writes "s:01", 1 writes "J:00", 2 reads "i:01", 3 reads "j:00", 4 is ready. Opening
// runs 2, 3, 4 and ends in signalEventCompletedLoad; an Apply runs 0..4 and compares what it
// reads back with what it wrote, flagging differences instead of loading them.
class SensorSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    SENSOR_SETUP_PROPERTIES(DLG_PROPERTY)

public:
    // One sensor's three fields of the "J:00" write.
    struct FullScaleFields
    {
        int mantissa = 0;
        int expSign = 1;
        int exponent = 0;
        bool operator==(const FullScaleFields &o) const
        {
            return mantissa == o.mantissa && expSign == o.expSign && exponent == o.exponent;
        }
    };
    static FullScaleFields parseFullScaleText(const QString &text);

    explicit SensorSetupDlgModel(QObject *parent = nullptr);
    ~SensorSetupDlgModel() override;

    SENSOR_SETUP_PROPERTIES(DLG_GETTER)

    // What the last accepted Apply writes; for tests and diagnostics.
    int writeSensorOp() const { return mWriteSensorOp; }
    int writeRatio() const { return mWriteRatio; }

signals:
    SENSOR_SETUP_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();
    // Declared for the dialog; the end of an Apply shows as "ready" with progress 100.
    void signalEventCompletedApply();

public slots:
    void onValveChangedSensorVersion();
    void onValveReadedSensorConfig(ValveResponseSensorConfigDto dto);
    void onValveReadedSensorScale(ValveResponseSensorScaleDto dto);
    void onCommandApply(bool sensor01Selction, int sensor01Unit, QString strSensor01FullScale, bool sensor02Selction,
                        int sensor02Unit, QString strSensor02FullScale, bool isEnableZero);
    void onValveWrittenSensorConfig(ValveResponseDto dto);
    void onValveWrittenSensorScale(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    enum Step { StepWriteConfig, StepWriteScale, StepReadConfig, StepReadScale, StepReady };

    SENSOR_SETUP_PROPERTIES(DLG_SETTER)
    SENSOR_SETUP_PROPERTIES(DLG_MEMBER)

    bool mIsApply = false;
    int mWriteSensorOp = 0;
    int mWriteRatio = 0;
    bool mWriteZeroEnable = false;
    int mWriteS01Unit = 0;
    int mWriteS02Unit = 0;
    FullScaleFields mWriteS01;
    FullScaleFields mWriteS02;
};
