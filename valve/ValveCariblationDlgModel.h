#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#define VALVE_CARIBLATION_DLG_PROPERTIES(X) X(bool, IsZeroEnable, isZeroEnable, false)

// Model of the ADC calibration dialog of older firmware: one gain ("G:") and one zero ("Z:")
// calibration for all channels, and the sensor zero adjustment, which must be off first.
//
// Steps: 0 zero calibration, 1 gain calibration, 2 zero-enable write ("s:01"), 3 configuration
// read ("i:01"), 4 ready. Opening reads the configuration; until that first reply no command is
// taken. The zero-enable write sends back the sensor operation and ratio of the last
// configuration reply with only the zero digit changed, then reads the configuration again.
class ValveCariblationDlgModel : public DialogModelBase
{
    Q_OBJECT
    VALVE_CARIBLATION_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepZeroCalibration = 0,
        StepGainCalibration = 1,
        StepZeroEnable = 2,
        StepReadConfig = 3,
        StepReady = 4
    };

    explicit ValveCariblationDlgModel(QObject *parent = nullptr);

    VALVE_CARIBLATION_DLG_PROPERTIES(DLG_GETTER)

signals:
    VALVE_CARIBLATION_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventResult(bool isSucc, QString errMsg);

public slots:
    void onCommandZeroEnable(bool value);
    void onCommandGainCalibration();
    void onCommandZeroCalibration();
    void onValveWrittenSensorZero(ValveResponseDto dto);
    void onValveWrittenAdcGainZero(ValveResponseDto dto);
    void onValveWrittenSensorConfig(ValveResponseDto dto);
    void onValveReadedSensorConfig(ValveResponseSensorConfigDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    VALVE_CARIBLATION_DLG_PROPERTIES(DLG_SETTER)
    void command(int step);
    void takeCalibration(const ValveResponseDto &dto, int step);

    VALVE_CARIBLATION_DLG_PROPERTIES(DLG_MEMBER)

    // From the last configuration reply; false until the first one.
    bool mHasConfig = false;
    int mSensorOp = 0;
    qint64 mRatio = 0;
    bool mZeroEnableToWrite = false;
};
