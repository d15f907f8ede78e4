#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Basic sensor commands: scale, configuration and offsets of the two sensor inputs.

#define VSP_TRAMPOLINE(name) \
    void ValveSProvider::staticProc##name(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->proc##name(pResData); \
    }
VSP_TRAMPOLINE(ReadSensorScale)
VSP_TRAMPOLINE(ReadSensorConfig)
VSP_TRAMPOLINE(ReadSensor01Offset)
VSP_TRAMPOLINE(ReadSensor02Offset)
VSP_TRAMPOLINE(ReadSensorOffset)
VSP_TRAMPOLINE(ReadSensorValue)
#undef VSP_TRAMPOLINE

void ValveSProvider::readSensorScale(void *requester, int tag)
{
    sendRead(QStringLiteral("j:00"), 24, &ValveSProvider::staticProcReadSensorScale, requester, tag);
}

void ValveSProvider::readSensorConfig(void *requester, int tag)
{
    sendRead(QStringLiteral("i:01"), 8, &ValveSProvider::staticProcReadSensorConfig, requester, tag);
}

void ValveSProvider::readSensor01Offset(void *requester, int tag)
{
    sendRead(QStringLiteral("i:60"), 8, &ValveSProvider::staticProcReadSensor01Offset, requester, tag);
}

void ValveSProvider::readSensor02Offset(void *requester, int tag)
{
    sendRead(QStringLiteral("i:61"), 8, &ValveSProvider::staticProcReadSensor02Offset, requester, tag);
}

void ValveSProvider::readSensorOffset(void *requester, int tag)
{
    sendRead(QStringLiteral("x:06"), 12, &ValveSProvider::staticProcReadSensorOffset, requester, tag);
}

void ValveSProvider::readSensorValue(void *requester, int tag)
{
    sendRead(QStringLiteral("x:03"), 24, &ValveSProvider::staticProcReadSensorValue, requester, tag);
}

QString ValveSProvider::sensorScaleCommand(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit,
                                           int s02Mantissa, int s02ExpSign, int s02Exponent, bool *ok)
{
    // The layout of the "j:00" reply: one digit, five digits, one digit, one digit per sensor.
    // A mantissa is zero-padded to its five digits; a value that does not fit its field is
    // refused rather than cut, which would change the full scale tenfold.
    bool fit = true;
    auto digit = [&fit](int v) {
        fit = fit && v >= 0 && v <= 9;
        return QString::number(v);
    };
    auto sensor = [&](int unit, int mantissa, int sign, int exponent) {
        bool mantissaFits = mantissa >= 0;
        const QString m = mantissaFits ? ValveCommandText::number(mantissa, 5, &mantissaFits) : QString();
        fit = fit && mantissaFits;
        return digit(unit) + (mantissaFits ? m : QString::number(mantissa)) + digit(sign) + digit(exponent);
    };
    const QString command = QStringLiteral("J:00") + sensor(s01Unit, s01Mantissa, s01ExpSign, s01Exponent) +
        sensor(s02Unit, s02Mantissa, s02ExpSign, s02Exponent) + QStringLiteral("00000000");
    if (ok)
        *ok = fit;
    return command;
}

void ValveSProvider::setSensorScale(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit,
                                    int s02Mantissa, int s02ExpSign, int s02Exponent, void *requester, int tag)
{
    bool fit = false;
    const QString command = sensorScaleCommand(s01Unit, s01Mantissa, s01ExpSign, s01Exponent, s02Unit, s02Mantissa,
                                               s02ExpSign, s02Exponent, &fit);
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenSensorScale, false, requester, tag);
}

void ValveSProvider::setSensorConfig(int sensorOp, bool zeroEnable, int ratio, void *requester, int tag)
{
    bool ok = false;
    QString ratioText = ValveCommandText::number(ratio, 6, &ok);
    if (!ok)
        ratioText = QString::number(ratio); // the ratio is the last field: more digits shift nothing
    const QString command = QStringLiteral("s:01") + QString::number(sensorOp) + (zeroEnable ? "1" : "0") + ratioText;
    qDebug() << "["
             << "void ValveSProvider::setSensorConfig(int, bool, int, void*, int)"
             << "]" << command;
    // The operation is one digit; a wider one would shift the flag and the ratio.
    sendNumericWrite(command, sensorOp >= 0 && sensorOp <= 9, &ValveSProvider::staticProcWrittenSensorConfig, true,
                     requester, tag);
}

void ValveSProvider::procReadSensorScale(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSensorScaleDto record(*pResData);
    if (pResData->mIsSucc)
        ValveReplyParsers::sensorScale(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix), record);
    if (isOwnRequest(record)) {
        if (record.mIsSucc) {
            using namespace ValveReplyParsers;
            updateS01FullScalePrec(sensorFullScalePrecision(record.mS01Mantissa, record.mS01Exponent));
            updateS02FullScalePrec(sensorFullScalePrecision(record.mS02Mantissa, record.mS02Exponent));
            storeSensorFullScale(1, record.mS01Unit, sensorFullScale(record.mS01Mantissa, record.mS01Exponent));
            storeSensorFullScale(2, record.mS02Unit, sensorFullScale(record.mS02Mantissa, record.mS02Exponent));
        }
        advanceLoad(record, 4);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedSensorScale(record);
}

void ValveSProvider::storeSensorFullScale(int sensor, int unit, double fullScale)
{
    // Unit and full scale are one value to the listeners: both are stored when either differs.
    if (sensor == 1) {
        if (mS01FullScale == fullScale && mS01Unit == unit)
            return;
        updateS01Unit(unit);
        if (!updateS01FullScale(fullScale) && mLoadProgress == ValveEnumDef::LOAD_COMPLETED)
            emit signalEventChangedS01FullScale();
    } else {
        if (mS02FullScale == fullScale && mS02Unit == unit)
            return;
        updateS02Unit(unit);
        if (!updateS02FullScale(fullScale) && mLoadProgress == ValveEnumDef::LOAD_COMPLETED)
            emit signalEventChangedS02FullScale();
    }
}

void ValveSProvider::procReadSensorConfig(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSensorConfigDto record(*pResData);
    if (pResData->mIsSucc)
        ValveReplyParsers::sensorConfig(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix), record);
    if (isOwnRequest(record)) {
        if (record.mIsSucc) {
            updateSensorOperation(record.mSensorOp);
            updateZeroEnable(record.mZeroEnable);
        }
        advanceLoad(record, 5);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedSensorConfig(record);
}

ValveResponseSensorOffsetDto ValveSProvider::parseSensorOffset(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSensorOffsetDto record(*pResData);
    if (pResData->mIsSucc)
        record.mOffset =
            ValveCommandText::intField(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix), 0, 8);
    return record;
}

void ValveSProvider::procReadSensor01Offset(ValveResponseDto *pResData)
{
    const ValveResponseSensorOffsetDto record = parseSensorOffset(pResData);
    if (isOwnRequest(record)) {
        if (record.mIsSucc)
            updateSensor01Offset(record.mOffset);
        advanceLoad(record, 6);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedSensor01Offset(record);
}

void ValveSProvider::procReadSensor02Offset(ValveResponseDto *pResData)
{
    const ValveResponseSensorOffsetDto record = parseSensorOffset(pResData);
    if (isOwnRequest(record)) {
        if (record.mIsSucc)
            updateSensor02Offset(record.mOffset);
        advanceLoad(record, 7);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedSensor02Offset(record);
}

void ValveSProvider::procReadSensorOffset(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSensorOffsetValuesDto record(*pResData);
    if (pResData->mIsSucc)
        ValveReplyParsers::sensorOffsetValues(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix),
                                              record);
    if (isForOtherRequester(record))
        emit signalEventReadedSensorOffset(record);
}

void ValveSProvider::procReadSensorValue(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSensorValueDto record(*pResData);
    if (pResData->mIsSucc)
        ValveReplyParsers::sensorValue(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix), record);
    if (isForOtherRequester(record))
        emit signalEventReadedSensorValue(record);
}
