#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <QVector>

// clang-format off
// One sensor's properties: X(type, name, getter, initial) with P / p the sensor's prefix.
#define SENSOR_ANALYSIS_PORT(X, P, p) \
    X(bool, P##Selction, p##Selction, true) \
    X(int, P##Unit, p##Unit, 4) \
    X(double, P##FullScale, p##FullScale, 1000.0) \
    X(double, P##GraphConvertFactor, p##GraphConvertFactor, 1.0) \
    X(int, P##GraphPrecN, p##GraphPrecN, 0) \
    X(QString, Str##P##FullScale, str##P##FullScale, QStringLiteral("0")) \
    X(int, P##Exponent, p##Exponent, 3) \
    X(bool, P##IsProcessing, p##IsProcessing, false) \
    X(int, P##ProcessingPct, p##ProcessingPct, 0) \
    X(double, P##MeasuredOriValue, p##MeasuredOriValue, 0.0) \
    X(QString, Str##P##MeasuredValue, str##P##MeasuredValue, QStringLiteral("0")) \
    X(double, P##OffsetOriValue, p##OffsetOriValue, 0.0) \
    X(QString, Str##P##OffsetValue, str##P##OffsetValue, QStringLiteral("0")) \
    X(double, P##OriValue, p##OriValue, 0.0) \
    X(QString, Str##P##Value, str##P##Value, QStringLiteral("0"))
#define SENSOR_ANALYSIS_PROPERTIES(X) \
    X(bool, IsSensor02Support, isSensor02Support, false) \
    X(bool, IsS01HighSensor, isS01HighSensor, true) \
    X(bool, IsEnableZero, isEnableZero, false) \
    X(double, SensorFactor, sensorFactor, 0.0) \
    X(double, ResultingOriPressure, resultingOriPressure, 0.0) \
    X(QString, StrResultingPressure, strResultingPressure, QStringLiteral("0")) \
    SENSOR_ANALYSIS_PORT(X, S01, s01) \
    SENSOR_ANALYSIS_PORT(X, S02, s02) \
    X(int, DpUnit, dpUnit, 4) \
    X(bool, AutoScale, autoScale, true) \
    X(int, PrecN, precN, 6) \
    X(int, XMsec, xMsec, 30000) \
    X(double, Sensor01Min, sensor01Min, 0.0) \
    X(double, Sensor01Max, sensor01Max, 0.0) \
    X(double, Sensor02Min, sensor02Min, 0.0) \
    X(double, Sensor02Max, sensor02Max, 0.0) \
    X(int, IsEditDpUnit, isEditDpUnit, 0) \
    X(bool, IsEditAutoScale, isEditAutoScale, false) \
    X(int, IsEditXMsec, isEditXMsec, 0) \
    X(bool, IsEditSensor01Min, isEditSensor01Min, false) \
    X(bool, IsEditSensor01Max, isEditSensor01Max, false) \
    X(bool, IsEditSensor02Min, isEditSensor02Min, false) \
    X(bool, IsEditSensor02Max, isEditSensor02Max, false) \
    X(bool, IsErrSensor01MinMax, isErrSensor01MinMax, false) \
    X(bool, IsErrSensor02MinMax, isErrSensor02MinMax, false)
// clang-format on

// Model of the live sensor analysis window: reads the sensor configuration, the crossover
// limits, the scale and the offsets once (steps 0..4), then polls "x:03" (step 5) for as long as
// the window is open, showing both sensors in the graph unit and which of them the valve uses.
class SensorAnalysisDlgModel : public DialogModelBase
{
    Q_OBJECT
    SENSOR_ANALYSIS_PROPERTIES(DLG_PROPERTY)

public:
    // Graph units beyond the nine pressure units.
    enum { PRESSURE_UNIT_VOLT = 9, PRESSURE_UNIT_MVOLT = 10 };

    explicit SensorAnalysisDlgModel(QObject *parent = nullptr);
    ~SensorAnalysisDlgModel() override;

    SENSOR_ANALYSIS_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    double crossoverLowPct() const { return mCrossoverLowPct; }
    double crossoverHighPct() const { return mCrossoverHighPct; }

signals:
    SENSOR_ANALYSIS_PROPERTIES(DLG_SIGNAL)
    void signalEventChangedGraphSetting();
    void signalEventAddSensorValue(qlonglong msec, double sensor01Value, double sensor02Value);

public slots:
    void onValveChangedSensorVersion();
    void onValveChangedPressureDpUnit();
    void onValveReadedSensorConfig(ValveResponseSensorConfigDto dto);
    void onValveReadedCrossoverHigh(ValveResponseSimpleValueDto dto);
    void onValveReadedCrossoverLow(ValveResponseSimpleValueDto dto);
    void onValveReadedSensorScale(ValveResponseSensorScaleDto dto);
    void onValveReadedSensorOffset(ValveResponseSensorOffsetValuesDto dto);
    void onValveReadedSensorValue(ValveResponseSensorValueDto dto);
    void onCommandSetDpUnit(int unitIdx);
    void onCommandSetTimeInterval(int intervalIdx);
    void onCommandSetAutoScale(bool value);
    void onCommandSetSensor01Min(double value);
    void onCommandSetSensor01Max(double value);
    void onCommandSetSensor02Min(double value);
    void onCommandSetSensor02Max(double value);
    void onCommandSetGraphSetting(int unitIdx, int intervalIdx, bool autoScale, double s01Min, double s01Max,
                                  double s02Min, double s02Max);
    void onCommandSetIsEditDpUnit(bool value);
    void onCommandSetIsEditAutoScale(bool value);
    void onCommandSetIsEditXMsec(bool value);
    void onCommandSetIsEditSensor01Min(bool value);
    void onCommandSetIsEditSensor01Max(bool value);
    void onCommandSetIsEditSensor02Min(bool value);
    void onCommandSetIsEditSensor02Max(bool value);
    void onCommandSetIsEdit(bool value);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    enum Step { StepConfig, StepCrossoverHigh, StepCrossoverLow, StepScale, StepOffset, StepValue };

    // A value of the graph unit from a raw value of a sensor in unit `unit` with `fullScale`.
    double displayValue(double raw, double fullScale, int unit) const;
    void updateDisplayTexts();
    void updateProcessing();

    SENSOR_ANALYSIS_PROPERTIES(DLG_SETTER)
    SENSOR_ANALYSIS_PROPERTIES(DLG_MEMBER)

    const QVector<int> mTimeIntervals {30000, 60000, 120000, 300000};
    double mCrossoverHighPct = 0.0;
    double mCrossoverLowPct = 0.0;
};
