#include "sensor/SensorSetupDlgModel.h"

#include "base/NumberHelpers.h"
#include "base/PressureUnitTable.h"
#include "command/ValveSProvider.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// The ratio when a two-sensor ratio has no divisor.
constexpr int kNoRatio = 100000;

// The exponent of a value's leading digit; the small offsets keep exact powers of ten exact.
int leadingExponent(double value)
{
    return value > 0 ? int(std::floor(std::log10(value) + 0.000000001)) : 0;
}

int signedExponent(int sign, int exponent)
{
    return sign >= 1 ? exponent : -exponent;
}

} // namespace

SensorSetupDlgModel::FullScaleFields SensorSetupDlgModel::parseFullScaleText(const QString &text)
{
    const double value = decimalTextValue(text);
    bool ok = false;
    int digits = QString(text).remove(QLatin1Char('.')).toInt(&ok, 10);
    if (!ok)
        digits = 0;
    FullScaleFields f;
    const QString mantissaText = (QString::number(digits) + QStringLiteral("00000")).left(5);
    f.mantissa = mantissaText.toInt();
    const int a = leadingExponent(value + 0.0000001);
    const double m = decimalTextValue(QString::number(f.mantissa).insert(1, QLatin1Char('.'))) + 0.0000001;
    const int b = leadingExponent(m);
    f.expSign = a >= b ? 1 : 0;
    f.exponent = std::abs(a - b);
    return f;
}

SensorSetupDlgModel::SensorSetupDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStrStatus(QStringLiteral("Loading"));
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedSensorVersion, this,
            &SensorSetupDlgModel::onValveChangedSensorVersion);
    connect(p, &ValveSProvider::signalEventReadedSensorConfig, this, &SensorSetupDlgModel::onValveReadedSensorConfig);
    connect(p, &ValveSProvider::signalEventReadedSensorScale, this, &SensorSetupDlgModel::onValveReadedSensorScale);
    connect(p, &ValveSProvider::signalEventWrittenSensorConfig, this, &SensorSetupDlgModel::onValveWrittenSensorConfig);
    connect(p, &ValveSProvider::signalEventWrittenSensorScale, this, &SensorSetupDlgModel::onValveWrittenSensorScale);
    onValveChangedSensorVersion();
    setStep(StepReadConfig);
}

SensorSetupDlgModel::~SensorSetupDlgModel()
{
    // No reply still travelling may reach this address; then the cache follows what was written.
    provider()->releaseRequester(this);
    provider()->reLoad();
}

void SensorSetupDlgModel::onValveChangedSensorVersion()
{
    setIsSensor02Support(provider()->sensorVersion() == 2);
}

void SensorSetupDlgModel::onCommandApply(bool sensor01Selction, int sensor01Unit, QString strSensor01FullScale,
                                         bool sensor02Selction, int sensor02Unit, QString strSensor02FullScale,
                                         bool isEnableZero)
{
    // Sensor 2 alone needs the input; beside sensor 1 it is written as chosen, and a valve with
    // one input refuses it as it refuses anything.
    if (!sensor01Selction && !(sensor02Selction && mIsSensor02Support)) {
        setErrMsg(QStringLiteral("No sensor select"));
        setErrSensorSelction(true);
        return;
    }

    const FullScaleFields f1 = parseFullScaleText(strSensor01FullScale);
    const FullScaleFields f2 = parseFullScaleText(strSensor02FullScale);
    const double v1 = decimalTextValue(strSensor01FullScale);
    const double v2 = decimalTextValue(strSensor02FullScale);
    // The valve's fields hold no sign and a one-digit exponent; such a write would be refused
    // and sent again for ever.
    if (v1 < 0 || v2 < 0 || f1.mantissa < 0 || f2.mantissa < 0 || f1.exponent > 9 || f2.exponent > 9) {
        setErrMsg(QStringLiteral("Invalid full scale"));
        setErrSensorScale(true);
        return;
    }

    const PressureUnitTable &units = pressureUnitTable();
    const int dpUnit = provider()->pressureDpUnit();
    const double fs1 = v1 * units.factorAt(sensor01Unit, dpUnit);
    const double fs2 = v2 * units.factorAt(sensor02Unit, dpUnit);
    int op = 0;
    double ratio = kNoRatio;
    if (!sensor02Selction) {
        op = ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT;
    } else if (!sensor01Selction) {
        op = ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT;
    } else if (fs2 > fs1) {
        op = ValveEnumDef::SENSOROP_02_SENSOR_LOW_01_HIGHT_02;
        if (f1.mantissa != 0 && fs1 > 0)
            ratio = std::trunc(fs2 / fs1 * 1000);
    } else {
        op = ValveEnumDef::SENSOROP_02_SENSOR_LOW_02_HIGHT_01;
        if (f2.mantissa != 0 && fs2 > 0)
            ratio = std::trunc(fs1 / fs2 * 1000);
    }
    if (!(ratio <= std::numeric_limits<int>::max())) {
        setErrMsg(QStringLiteral("Full scale ratio out of range"));
        setErrSensorSelction(true);
        return;
    }

    // A new run: a late reply of the interrupted one must not stand in for one of this run.
    forgetPendingReplies();
    mWriteSensorOp = op;
    mWriteRatio = int(ratio);
    mWriteZeroEnable = isEnableZero;
    mWriteS01Unit = sensor01Unit;
    mWriteS02Unit = sensor02Unit;
    mWriteS01 = f1;
    mWriteS02 = f2;
    mIsApply = true;
    setErrMsg2(QString());
    setStep(StepWriteConfig);
}

void SensorSetupDlgModel::onValveWrittenSensorConfig(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteConfig);
}

void SensorSetupDlgModel::onValveWrittenSensorScale(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteScale);
}

void SensorSetupDlgModel::onValveReadedSensorConfig(ValveResponseSensorConfigDto dto)
{
    if (!takeReadReply(dto, StepReadConfig))
        return;
    if (mIsApply) {
        // The reply's ratio field holds six digits; a larger ratio cannot be compared.
        const bool ratioDiffers = mWriteRatio < 1000000 && dto.mRatio != mWriteRatio;
        setErrSensorSelction(dto.mSensorOp != mWriteSensorOp || dto.mZeroEnable != mWriteZeroEnable || ratioDiffers);
    } else {
        switch (dto.mSensorOp) {
        case ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT:
            setSensor01Selction(true);
            setSensor02Selction(false);
            break;
        case ValveEnumDef::SENSOROP_02_SENSOR_LOW_02_HIGHT_01:
        case ValveEnumDef::SENSOROP_02_SENSOR_LOW_01_HIGHT_02:
            setSensor01Selction(true);
            setSensor02Selction(true);
            break;
        case ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT:
            setSensor01Selction(false);
            setSensor02Selction(true);
            break;
        default: break;
        }
        setIsEnableZero(dto.mZeroEnable);
    }
    setStep(StepReadScale);
}

void SensorSetupDlgModel::onValveReadedSensorScale(ValveResponseSensorScaleDto dto)
{
    if (!takeReadReply(dto, StepReadScale))
        return;
    if (mIsApply) {
        const bool differs = dto.mS01Unit != mWriteS01Unit || dto.mS01Mantissa != mWriteS01.mantissa ||
            dto.mS01Exponent != signedExponent(mWriteS01.expSign, mWriteS01.exponent) ||
            dto.mS02Unit != mWriteS02Unit || dto.mS02Mantissa != mWriteS02.mantissa ||
            dto.mS02Exponent != signedExponent(mWriteS02.expSign, mWriteS02.exponent);
        setErrSensorScale(differs);
        setIsEdit(mErrSensorScale || mErrSensorSelction);
    } else {
        setSensor01Unit(dto.mS01Unit);
        setSensor02Unit(dto.mS02Unit);
        setSensor01FullScale(ValveReplyParsers::sensorFullScale(dto.mS01Mantissa, dto.mS01Exponent));
        setSensor02FullScale(ValveReplyParsers::sensorFullScale(dto.mS02Mantissa, dto.mS02Exponent));
        setSensor01Exponent(dto.mS01Exponent);
        setSensor02Exponent(dto.mS02Exponent);
    }
    setStep(StepReady);
}

void SensorSetupDlgModel::setStep(int step)
{
    if (step >= StepReady) {
        finishSteps(StepReady);
        // Announced once the model shows ready, so a receiver that applies at once is not undone.
        if (!mIsApply)
            emit signalEventCompletedLoad();
        return;
    }
    const QString status = step < StepReadConfig ? QStringLiteral("writting") : QStringLiteral("loading");
    runStep(step, status, step * 25);
}

void SensorSetupDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepWriteConfig: p->setSensorConfig(mWriteSensorOp, mWriteZeroEnable, mWriteRatio, requester(), 0); break;
    case StepWriteScale:
        p->setSensorScale(mWriteS01Unit, mWriteS01.mantissa, mWriteS01.expSign, mWriteS01.exponent, mWriteS02Unit,
                          mWriteS02.mantissa, mWriteS02.expSign, mWriteS02.exponent, requester(), 0);
        break;
    case StepReadConfig: p->readSensorConfig(requester(), 0); break;
    case StepReadScale: p->readSensorScale(requester(), 0); break;
    default: break;
    }
}
