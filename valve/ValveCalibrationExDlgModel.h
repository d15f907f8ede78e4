#pragma once

#include "dialog/DialogModelBase.h"

// Model of the ADC calibration dialog of newer firmware: gain and zero calibration of each of
// the three converter channels, one "G:" command with the channel's code per button.
//
// Steps: 1 a calibration is outstanding, 2 idle. A failed exchange sends the same command again
// after the step delay, as often as it takes; an answer (accepted or refused) ends the run with
// one signalEventResult.
class ValveCalibrationExDlgModel : public DialogModelBase
{
    Q_OBJECT

public:
    enum Step { StepCalibrate = 1, StepIdle = 2 };

    explicit ValveCalibrationExDlgModel(QObject *parent = nullptr);

    // The code of a button text ("Sensor 01", "Sensor 02", "Analog input"), empty for any other.
    static QString gainCode(const QString &btnName);
    static QString zeroCode(const QString &btnName);

signals:
    void signalEventResult(bool isSucc, QString errMsg);

public slots:
    void onCommandGainCalibration(QString btnName);
    void onCommandZeroCalibration(QString btnName);
    void onValveWrittenAdcGainZero(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    void calibrate(const QString &code);

    QString mCode;
};
