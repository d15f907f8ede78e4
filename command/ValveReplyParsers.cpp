#include "command/ValveReplyParsers.h"

#include "command/ValveCommandText.h"

#include <cmath>

using ValveCommandText::digitAt;
using ValveCommandText::hexAt;
using ValveCommandText::intField;
using ValveCommandText::longField;

namespace ValveReplyParsers {

bool isValveStatusLine(const QString &response)
{
    return response.startsWith(QLatin1String("x:10")) && response.length() > 40;
}

void valveStatus(const QString &p, ValveResponseValveStatusDto &r)
{
    r.mCurrPosition = longField(p, 0, 6);
    r.mCurrPressure = longField(p, 6, 8);
    r.mTargetValue = longField(p, 14, 8);
    r.mValveSpeed = longField(p, 22, 4);
    r.mStatusDigit26 = intField(p, 26, 1);
    r.mAccess = intField(p, 27, 1);
    r.mMode = hexAt(p, 28);
    r.mPressureCtrlMode = hexAt(p, 29);
    const int f30 = hexAt(p, 30);
    r.mIsSimulation = f30 & 1;
    r.mEnablePFO = f30 & 2;
    r.mIsTestMode = f30 & 4;
    const int f31 = hexAt(p, 31);
    r.mFieldBusError = f31 & 1;
    r.mIsSaving = f31 & 2;
    r.mIsIDMissing = f31 & 4;
    r.mIsPFOMissing = f31 & 8;
    const int f32 = hexAt(p, 32);
    r.mFirmwareError = f32 & 1;
    r.mUnknowInterface = f32 & 2;
    r.mNoSensorSignal = f32 & 4;
    r.mNoAnalogSignal = f32 & 8;
    const int f33 = hexAt(p, 33);
    r.mNetworkFailure = f33 & 8;
    r.mSlaveOffline = f33 & 4;
    r.mIsolationValve = f33 & 2;
    r.mSensorError = f33 & 1;
    const int f34 = hexAt(p, 34);
    r.mSvcRequest = f34 & 1;
    r.mLearnNotPresent = f34 & 2;
    r.mAirNotReady = f34 & 4;
    r.mPFONotReady = f34 & 8;
    r.mStatusDigit35 = intField(p, 35, 1);
    r.mStatusDigit36 = intField(p, 36, 1);
}

QString dashedValveId(const QString &payload)
{
    QString id = payload;
    auto insertDash = [&id](int pos) {
        if (id.length() < pos)
            id = id.leftJustified(pos, QLatin1Char(' '));
        id.insert(pos, QLatin1Char('-'));
    };
    for (int pos : {1, 3, 5, 9, 11, 13, 16, 18, 20, 25})
        insertDash(pos);
    if (id.length() > 30)
        insertDash(30);
    return id;
}

bool isAnalogOutInterface(int interface)
{
    return interface == 3 || interface == 9;
}

void hwConfig(const QString &p, ValveResponseHWConfigDto &r)
{
    r.mIsSupportPFO = digitAt(p, 0) != 0;
    r.mIsSupportSPS = digitAt(p, 1) != 0;
    r.mInterface = hexAt(p, 2);
    r.mSensorVersion = digitAt(p, 3);
}

void displayConfig(const QString &p, const QList<int> &resolutions, const QList<int> &decades,
                   ValveResponseDisplayConfigDto &r)
{
    const int resIdx = digitAt(p, 0);
    const int decIdx = digitAt(p, 5);
    r.mPositionResolution = resIdx < resolutions.size() ? resolutions.at(resIdx) : resolutions.value(0);
    r.mPressureDpUnit = digitAt(p, 3);
    r.mPressureAxisMode = digitAt(p, 4);
    r.mPressureDecades = decIdx < decades.size() ? decades.at(decIdx) : decades.value(0);
}

QString displayConfigField(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                           const QList<int> &resolutions, const QList<int> &decades)
{
    using ValveCommandText::indexChar;
    const int resIdx = std::max(0, int(resolutions.indexOf(posResolution)));
    const int decIdx = std::max(0, int(decades.indexOf(pressureDecades)));
    return indexChar(resIdx) + QStringLiteral("12") + indexChar(pressureDpUnit) + indexChar(pressureAxisMode) +
        indexChar(decIdx) + QString(18, QLatin1Char('0'));
}

int maxSpeed(const QString &payload, bool succeeded)
{
    if (!succeeded)
        return 1000;
    const qint64 v = longField(payload, 0, payload.length());
    return v > 0 && v <= std::numeric_limits<int>::max() ? int(v) : 1000;
}

void sensorScale(const QString &p, ValveResponseSensorScaleDto &r)
{
    auto exponent = [&p](int signPos) {
        const int magnitude = digitAt(p, signPos + 1);
        return digitAt(p, signPos) == 1 ? magnitude : -magnitude;
    };
    r.mS01Unit = digitAt(p, 0);
    r.mS01Mantissa = intField(p, 1, 5);
    r.mS01Exponent = exponent(6);
    r.mS02Unit = digitAt(p, 8);
    r.mS02Mantissa = intField(p, 9, 5);
    r.mS02Exponent = exponent(14);
}

double sensorFullScale(int mantissa, int exponent)
{
    return mantissa * 0.0001 * std::pow(10.0, exponent);
}

int sensorFullScalePrecision(int mantissa, int exponent)
{
    return 8 - QString::number(mantissa).length() - exponent;
}

void sensorConfig(const QString &p, ValveResponseSensorConfigDto &r)
{
    r.mSensorOp = digitAt(p, 0);
    r.mZeroEnable = digitAt(p, 1) != 0;
    r.mRatio = longField(p, 2, 6);
}

void sensorOffsetValues(const QString &p, ValveResponseSensorOffsetValuesDto &r)
{
    r.mS01Offset = double(longField(p, 0, 6));
    r.mS02Offset = double(longField(p, 6, 6));
}

void sensorValue(const QString &p, ValveResponseSensorValueDto &r)
{
    r.mResultingPressure = double(longField(p, 0, 8));
    r.mS01Value = double(longField(p, 8, 8));
    r.mS02Value = double(longField(p, 16, 8));
}

void pressureCtrlConfig(const QString &p, ValveResponsePressureCtrlConfigDto &r)
{
    r.mControlMode = digitAt(p, 0);
    r.mGainFactor = hexAt(p, 1);
    r.mSensorDelay = hexAt(p, 2);
    r.mRampTime = hexAt(p, 3);
}

void learnStatus(const QString &p, ValveResponseLearnStatusDto &r)
{
    r.mRunning = digitAt(p, 0);
    r.mDataSetPresent = digitAt(p, 1);
    r.mAbort = digitAt(p, 2);
    r.mIsOKOpenPressure = digitAt(p, 3);
    r.mIsOKClosePressure = digitAt(p, 4);
    r.mPressureRaising = digitAt(p, 5);
    r.mPressureStability = digitAt(p, 6);
}

void learnParam(const QString &text, ValveResponseLearnParamDto &r)
{
    r.mIdx = intField(text, 0, 3);
    r.mValue = text.mid(3, 8);
    r.mValueText = text.left(11);
}

void learnPressureLimit(const QString &p, ValveResponseLearnPressureLimitDto &r)
{
    r.mPressureLimit = intField(p, 0, 8);
}

} // namespace ValveReplyParsers
