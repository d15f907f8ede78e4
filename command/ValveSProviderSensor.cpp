#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Basic sensor commands with rules of their own: the two writes and the cache of the scale
// and the configuration.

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
                                    int s02Mantissa, int s02ExpSign, int s02Exponent, ValveRequester requester, int tag)
{
    bool fit = false;
    const QString command = sensorScaleCommand(s01Unit, s01Mantissa, s01ExpSign, s01Exponent, s02Unit, s02Mantissa,
                                               s02ExpSign, s02Exponent, &fit);
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenSensorScale, false, requester, tag);
}

void ValveSProvider::setSensorConfig(int sensorOp, bool zeroEnable, int ratio, ValveRequester requester, int tag)
{
    bool ok = false;
    QString ratioText = ValveCommandText::number(ratio, 6, &ok);
    if (!ok)
        ratioText = QString::number(ratio); // the ratio is the last field: more digits shift nothing
    const QString command = QStringLiteral("s:01") + QString::number(sensorOp) + (zeroEnable ? "1" : "0") + ratioText;
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]" << command;
    // The operation is one digit; a wider one would shift the flag and the ratio.
    sendNumericWrite(command, sensorOp >= 0 && sensorOp <= 9, &ValveSProvider::staticProcWrittenSensorConfig, true,
                     requester, tag);
}

void ValveSProvider::storeSensorScale(const ValveResponseSensorScaleDto &record)
{
    using namespace ValveReplyParsers;
    updateS01FullScalePrec(sensorFullScalePrecision(record.mS01Mantissa, record.mS01Exponent));
    updateS02FullScalePrec(sensorFullScalePrecision(record.mS02Mantissa, record.mS02Exponent));
    storeSensorFullScale(1, record.mS01Unit, sensorFullScale(record.mS01Mantissa, record.mS01Exponent));
    storeSensorFullScale(2, record.mS02Unit, sensorFullScale(record.mS02Mantissa, record.mS02Exponent));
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

void ValveSProvider::storeSensorConfig(const ValveResponseSensorConfigDto &record)
{
    updateSensorOperation(record.mSensorOp);
    updateZeroEnable(record.mZeroEnable);
}
