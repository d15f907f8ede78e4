#include "sensor/SensorAnalysisDlgModel.h"

#include "base/NumberHelpers.h"
#include "base/PressureUnitTable.h"
#include "command/ValveSProvider.h"

#include <QDebug>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// A unit the valve reports outside the table is shown unconverted; say so once per read.
void checkSensorUnit(int sensor, int unit)
{
    if (!PressureUnitTable::isUnit(unit))
        qWarning() << "[SensorAnalysisDlgModel] sensor" << sensor << "unit" << unit
                   << "out of range, shown unconverted";
}

} // namespace

SensorAnalysisDlgModel::SensorAnalysisDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStrStatus(QStringLiteral("Loading"));
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedSensorVersion, this,
            &SensorAnalysisDlgModel::onValveChangedSensorVersion);
    connect(p, &ValveSProvider::signalEventReadedSensorConfig, this,
            &SensorAnalysisDlgModel::onValveReadedSensorConfig);
    connect(p, &ValveSProvider::signalEventReadedCrossoverHigh, this,
            &SensorAnalysisDlgModel::onValveReadedCrossoverHigh);
    connect(p, &ValveSProvider::signalEventReadedCrossoverLow, this,
            &SensorAnalysisDlgModel::onValveReadedCrossoverLow);
    connect(p, &ValveSProvider::signalEventReadedSensorScale, this, &SensorAnalysisDlgModel::onValveReadedSensorScale);
    connect(p, &ValveSProvider::signalEventReadedSensorOffset, this,
            &SensorAnalysisDlgModel::onValveReadedSensorOffset);
    connect(p, &ValveSProvider::signalEventReadedSensorValue, this, &SensorAnalysisDlgModel::onValveReadedSensorValue);
    onValveChangedSensorVersion();
    onValveChangedPressureDpUnit();
    setStep(StepConfig);
}

SensorAnalysisDlgModel::~SensorAnalysisDlgModel()
{
    // No reply still travelling may reach this address; then the cache is read afresh.
    provider()->releaseRequester(this);
    provider()->reLoad();
}

void SensorAnalysisDlgModel::onValveChangedSensorVersion()
{
    setIsSensor02Support(provider()->sensorVersion() == 2);
}

void SensorAnalysisDlgModel::onValveChangedPressureDpUnit()
{
    setDpUnit(provider()->pressureDpUnit());
}

void SensorAnalysisDlgModel::setStep(int step)
{
    const int s = std::min<int>(step, StepValue);
    if (s <= StepScale)
        runStep(s, QStringLiteral("loading"), s * 25);
    else
        runStep(s, QStringLiteral("scan"), 100);
}

void SensorAnalysisDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepConfig: p->readSensorConfig(requester(), 0); break;
    case StepCrossoverHigh: p->readCrossoverHigh(requester(), 0); break;
    case StepCrossoverLow: p->readCrossoverLow(requester(), 0); break;
    case StepScale: p->readSensorScale(requester(), 0); break;
    case StepOffset: p->readSensorOffset(requester(), 0); break;
    default: p->readSensorValue(requester(), 0); break;
    }
}

void SensorAnalysisDlgModel::onValveReadedSensorConfig(ValveResponseSensorConfigDto dto)
{
    if (!takeReadReply(dto, StepConfig))
        return;
    struct Use
    {
        bool s01High, s01, s02;
    };
    static const Use kUse[] = {{true, true, false}, {true, true, true}, {false, false, true}, {false, true, true}};
    if (dto.mSensorOp >= 1 && dto.mSensorOp <= 4) {
        const Use &u = kUse[dto.mSensorOp - 1];
        setIsS01HighSensor(u.s01High);
        setS01Selction(u.s01);
        setS02Selction(u.s02);
    }
    setIsEnableZero(dto.mZeroEnable);
    setStep(StepCrossoverHigh);
}

void SensorAnalysisDlgModel::onValveReadedCrossoverHigh(ValveResponseSimpleValueDto dto)
{
    if (!takeReadReply(dto, StepCrossoverHigh))
        return;
    mCrossoverHighPct = decimalTextValue(dto.mValue) / 10000;
    setStep(StepCrossoverLow);
}

void SensorAnalysisDlgModel::onValveReadedCrossoverLow(ValveResponseSimpleValueDto dto)
{
    if (!takeReadReply(dto, StepCrossoverLow))
        return;
    mCrossoverLowPct = decimalTextValue(dto.mValue) / 10000;
    setStep(StepScale);
}

void SensorAnalysisDlgModel::onValveReadedSensorScale(ValveResponseSensorScaleDto dto)
{
    if (!takeReadReply(dto, StepScale))
        return;
    checkSensorUnit(1, dto.mS01Unit);
    checkSensorUnit(2, dto.mS02Unit);
    setS01Unit(dto.mS01Unit);
    setS02Unit(dto.mS02Unit);
    // The graph starts in the high-range sensor's unit, when it is one of the table's.
    const int highUnit = mIsS01HighSensor ? mS01Unit : mS02Unit;
    if (PressureUnitTable::isUnit(highUnit))
        setDpUnit(highUnit);
    setS01FullScale(ValveReplyParsers::sensorFullScale(dto.mS01Mantissa, dto.mS01Exponent));
    setS02FullScale(ValveReplyParsers::sensorFullScale(dto.mS02Mantissa, dto.mS02Exponent));
    setS01Exponent(dto.mS01Exponent);
    setS02Exponent(dto.mS02Exponent);
    const PressureUnitTable &units = pressureUnitTable();
    setSensor01Min(0);
    setSensor01Max(units.factorAt(mS01Unit, mDpUnit) * mS01FullScale);
    setSensor02Min(0);
    setSensor02Max(units.factorAt(mS02Unit, mDpUnit) * mS02FullScale);
    setStep(StepOffset);
}

void SensorAnalysisDlgModel::onValveReadedSensorOffset(ValveResponseSensorOffsetValuesDto dto)
{
    if (!takeReadReply(dto, StepOffset))
        return;
    setS01OffsetOriValue(dto.mS01Offset);
    setS02OffsetOriValue(dto.mS02Offset);
    updateDisplayTexts();
    setStep(StepValue);
}

double SensorAnalysisDlgModel::displayValue(double raw, double fullScale, int unit) const
{
    if (mDpUnit == PRESSURE_UNIT_VOLT)
        return raw * 0.00001;
    if (mDpUnit == PRESSURE_UNIT_MVOLT)
        return raw * 0.01;
    return raw * 0.000001 * fullScale * pressureUnitTable().factorAt(unit, mDpUnit);
}

void SensorAnalysisDlgModel::onValveReadedSensorValue(ValveResponseSensorValueDto dto)
{
    if (!takeReadReply(dto, StepValue))
        return;
    setS01OriValue(dto.mS01Value);
    setS02OriValue(dto.mS02Value);
    setS01GraphConvertFactor(decimalTextValue(mStrS01FullScale) * 0.000001);
    setS02GraphConvertFactor(decimalTextValue(mStrS02FullScale) * 0.000001);
    setResultingOriPressure(dto.mResultingPressure);

    const double highFullScale = mIsS01HighSensor ? mS01FullScale : mS02FullScale;
    const int highUnit = mIsS01HighSensor ? mS01Unit : mS02Unit;
    setStrS01Value(general(displayValue(mS01OriValue, mS01FullScale, mS01Unit)));
    setStrS01MeasuredValue(general(displayValue(mS01OriValue + mS01OffsetOriValue, mS01FullScale, mS01Unit)));
    setStrS02Value(general(displayValue(mS02OriValue, mS02FullScale, mS02Unit)));
    setStrS02MeasuredValue(general(displayValue(mS02OriValue + mS02OffsetOriValue, mS02FullScale, mS02Unit)));
    setStrResultingPressure(general(displayValue(mResultingOriPressure, highFullScale, highUnit)));
    updateProcessing();
    // The local time of day; the chart places it on its running clock, midnight included.
    emit signalEventAddSensorValue(QTime::currentTime().msecsSinceStartOfDay(), mS01OriValue, mS02OriValue);
    setStep(StepValue + 1);
}

void SensorAnalysisDlgModel::updateDisplayTexts()
{
    const int g = mDpUnit;
    if (g == PRESSURE_UNIT_VOLT || g == PRESSURE_UNIT_MVOLT) {
        const bool volt = g == PRESSURE_UNIT_VOLT;
        const QString fullScale = volt ? QStringLiteral("10") : QStringLiteral("10000");
        setStrS01FullScale(fullScale);
        setStrS02FullScale(fullScale);
        setS01GraphPrecN(volt ? 5 : 2);
        setS02GraphPrecN(volt ? 5 : 2);
        setStrS01OffsetValue(general(displayValue(mS01OffsetOriValue, mS01FullScale, mS01Unit)));
        setStrS02OffsetValue(general(displayValue(mS02OffsetOriValue, mS02FullScale, mS02Unit)));
        return;
    }
    const PressureUnitTable &units = pressureUnitTable();
    ValveSProvider *p = provider();
    setStrS01FullScale(general(units.factorAt(mS01Unit, g) * mS01FullScale));
    setStrS02FullScale(general(units.factorAt(mS02Unit, g) * mS02FullScale));
    setS01GraphPrecN(std::clamp(p->s01FullScalePrec() - units.exponentAt(p->s01Unit(), g), 0, 6));
    setS02GraphPrecN(std::clamp(p->s02FullScalePrec() - units.exponentAt(p->s02Unit(), g), 0, 6));
    setStrS01OffsetValue(general(displayValue(mS01OffsetOriValue, mS01FullScale, mS01Unit)));
    setStrS02OffsetValue(general(displayValue(mS02OffsetOriValue, mS02FullScale, mS02Unit)));
}

void SensorAnalysisDlgModel::updateProcessing()
{
    if (mS01Selction != mS02Selction) {
        setS01IsProcessing(mS01Selction);
        setS01ProcessingPct(mS01Selction ? 100 : 0);
        setS02IsProcessing(mS02Selction);
        setS02ProcessingPct(mS02Selction ? 100 : 0);
        return;
    }
    const bool lowIsS02 = mIsS01HighSensor;
    const double lowRaw = lowIsS02 ? mS02OriValue : mS01OriValue;
    const int p = int(lowRaw / 1000000 * 100);
    bool highOn = false;
    bool lowOn = false;
    int highPct = 0;
    if (p >= mCrossoverHighPct) {
        highOn = true;
        highPct = 100;
    } else if (p <= mCrossoverLowPct) {
        lowOn = true;
    } else {
        highOn = lowOn = true;
        highPct = int((p - mCrossoverLowPct) / (mCrossoverHighPct - mCrossoverLowPct) * 100);
    }
    const int lowPct = lowOn ? 100 - highPct : 0;
    setS01IsProcessing(lowIsS02 ? highOn : lowOn);
    setS01ProcessingPct(lowIsS02 ? highPct : lowPct);
    setS02IsProcessing(lowIsS02 ? lowOn : highOn);
    setS02ProcessingPct(lowIsS02 ? lowPct : highPct);
}

void SensorAnalysisDlgModel::onCommandSetDpUnit(int unitIdx)
{
    setDpUnit(unitIdx);
    updateDisplayTexts();
}

void SensorAnalysisDlgModel::onCommandSetTimeInterval(int intervalIdx)
{
    if (intervalIdx >= 0 && intervalIdx < mTimeIntervals.size())
        setXMsec(mTimeIntervals.at(intervalIdx));
}

void SensorAnalysisDlgModel::onCommandSetAutoScale(bool value)
{
    setAutoScale(value);
}

// The limits change only through onCommandSetGraphSetting.
void SensorAnalysisDlgModel::onCommandSetSensor01Min(double) { }
void SensorAnalysisDlgModel::onCommandSetSensor01Max(double) { }
void SensorAnalysisDlgModel::onCommandSetSensor02Min(double) { }
void SensorAnalysisDlgModel::onCommandSetSensor02Max(double) { }

void SensorAnalysisDlgModel::onCommandSetGraphSetting(int unitIdx, int intervalIdx, bool autoScale, double s01Min,
                                                      double s01Max, double s02Min, double s02Max)
{
    if (unitIdx < 0 || unitIdx > PRESSURE_UNIT_MVOLT || intervalIdx < 0 || intervalIdx >= mTimeIntervals.size())
        return;
    setIsErrSensor01MinMax(false);
    setIsErrSensor02MinMax(false);
    if (!autoScale) {
        if (mS01Selction)
            setIsErrSensor01MinMax(!(s01Max > s01Min));
        if (mS02Selction)
            setIsErrSensor02MinMax(!(s02Max > s02Min));
        if (mIsErrSensor01MinMax || mIsErrSensor02MinMax)
            return;
    }
    onCommandSetIsEdit(false);
    setDpUnit(unitIdx);
    setSensor01Min(s01Min);
    setSensor01Max(s01Max);
    setSensor02Min(s02Min);
    setSensor02Max(s02Max);
    setXMsec(mTimeIntervals.at(intervalIdx));
    setAutoScale(autoScale);
    updateDisplayTexts();
    emit signalEventChangedGraphSetting();
}

void SensorAnalysisDlgModel::onCommandSetIsEditDpUnit(bool value)
{
    setIsEditDpUnit(value ? 1 : 0);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditAutoScale(bool value)
{
    setIsEditAutoScale(value);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditXMsec(bool value)
{
    setIsEditXMsec(value ? 1 : 0);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditSensor01Min(bool value)
{
    setIsEditSensor01Min(value);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditSensor01Max(bool value)
{
    setIsEditSensor01Max(value);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditSensor02Min(bool value)
{
    setIsEditSensor02Min(value);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEditSensor02Max(bool value)
{
    setIsEditSensor02Max(value);
    setIsEdit(value);
}

void SensorAnalysisDlgModel::onCommandSetIsEdit(bool value)
{
    setIsEditDpUnit(value ? 1 : 0);
    setIsEditAutoScale(value);
    setIsEditXMsec(value ? 1 : 0);
    setIsEditSensor01Min(value);
    setIsEditSensor01Max(value);
    setIsEditSensor02Min(value);
    setIsEditSensor02Max(value);
    setIsEdit(value);
}
