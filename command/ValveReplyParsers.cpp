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

namespace {

// Digits, optionally after leading blanks and, where signed, one minus sign before the digits.
bool statusDecimal(const QString &p, int pos, int width, bool isSigned, qint64 *value)
{
    if (pos + width > p.length())
        return false;
    const QChar *c = p.constData() + pos;
    const QChar *end = c + width;
    while (c < end && *c == QLatin1Char(' '))
        ++c;
    const bool negative = isSigned && c < end && *c == QLatin1Char('-');
    if (negative)
        ++c;
    if (c == end)
        return false;
    qint64 v = 0;
    for (; c < end; ++c) {
        const ushort u = c->unicode();
        if (u < '0' || u > '9')
            return false;
        v = v * 10 + (u - '0');
    }
    *value = negative ? -v : v;
    return true;
}

constexpr bool Signed = true;
constexpr bool Unsigned = false;

} // namespace

bool valveStatus(const QString &p, ValveResponseValveStatusDto &r)
{
    qint64 v = 0;
#define VRP_DECIMAL(member, pos, width, sign) \
    if (!statusDecimal(p, pos, width, sign, &v)) \
        return false; \
    r.member = decltype(r.member)(v);
    VALVE_STATUS_DECIMALS(VRP_DECIMAL)
#undef VRP_DECIMAL
#define VRP_HEX(member, pos) r.member = hexAt(p, pos);
    VALVE_STATUS_HEX(VRP_HEX)
#undef VRP_HEX
#define VRP_FLAG(name, accessor, pos, bit, model, ...) r.m##name = (hexAt(p, pos) >> bit) & 1;
    VALVE_STATUS_FLAGS(VRP_FLAG)
#undef VRP_FLAG
    return true;
}

bool isWellFormedValveStatus(const QString &response)
{
    ValveResponseValveStatusDto record;
    return isValveStatusLine(response) &&
        valveStatus(ValveCommandText::payload(response, QStringLiteral("x:10")), record);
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

void valveId(const QString &p, ValveResponseValveIdDto &r)
{
    r.mValveID = dashedValveId(p);
}

void firmwareVersion(const QString &p, ValveResponseFirmwareVersionDto &r)
{
    r.mFirmwareVersion = p;
}

void valveSetup(const QString &p, ValveResponseValveSetupDto &r)
{
    r.mTargetPosSync = digitAt(p, 0);
    r.mTargetPosPowerFail = digitAt(p, 1);
    r.mStrokeLimitation = digitAt(p, 3);
    r.mTargetPosNetworkFail = digitAt(p, 4);
    r.mEventSync = digitAt(p, 6);
    r.mSyncMode = digitAt(p, 7);
}

void setPoint(const QString &p, ValveResponseSetPointDto &r)
{
    r.mPosition = intField(p, 0, 8);
    r.mPressure = intField(p, 8, 8);
}

void sensorOffset(const QString &p, ValveResponseSensorOffsetDto &r)
{
    r.mOffset = intField(p, 0, 8);
}

void fatalErrStatus(const QString &p, ValveResponseFatalErrStatusDto &r)
{
    r.mStatus = intField(p, 0, 3);
}

void valveParam(const QString &p, ValveResponseValveParamDto &r)
{
    r.mIndex = intField(p, 0, 2);
    r.mValue = p.mid(2);
}

void echoedValveParam(const QString &, ValveResponseValveParamDto &r)
{
    const QString head = r.mRespPrefix.left(qMax(0, r.mRespPrefix.length() - 2));
    valveParam(ValveCommandText::payload(r.mResponse, head), r);
}

void warnings(const QString &p, ValveResponseWarningsDto &r)
{
    r.mWarnings = digitAt(p, 0);
}

void fatalErrPos(const QString &p, ValveResponseFatalErrPosDto &r)
{
    r.mErrorPosition = intField(p, 0, 10);
    r.mTotalPosition = intField(p, 10, 10);
}

qint64 cycleCountOf(const QString &p)
{
    return longField(p, 0, 10);
}

void pfoCurrentVoltage(const QString &p, ValveResponsePFOCurrentVoltageDto &r)
{
    r.mVoltage = intField(p, 0, 8);
}

void pfoPerformedCycles(const QString &p, ValveResponsePFOPerformedCyclesDto &r)
{
    r.mCount = intField(p, 0, 10);
}

int firstDigit(const QString &p)
{
    return digitAt(p, 0);
}

void selectControlMode(const QString &p, ValveResponseSelControlModeDto &r)
{
    r.mSelControl = digitAt(p, 0);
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

void echoedLearnParam(const QString &, ValveResponseLearnParamDto &r)
{
    const int from = qMax(0, r.mRespPrefix.length() - 3);
    learnParam(r.mResponse.mid(from).trimmed(), r);
}

void learnPressureLimit(const QString &p, ValveResponseLearnPressureLimitDto &r)
{
    r.mPressureLimit = intField(p, 0, 8);
}

} // namespace ValveReplyParsers
