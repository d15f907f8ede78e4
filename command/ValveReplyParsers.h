#pragma once

#include "command/ValveResponseRecords.h"

#include <QList>
#include <QString>

// Pure parsers of the replies the load reads and of the status line. Each takes the trimmed
// payload (the reply text after its prefix) and fills the record's own fields; none looks at
// the provider, so tests feed them text.
namespace ValveReplyParsers {

// A status line is "x:10" and at least 37 payload characters (more than 40 in all).
bool isValveStatusLine(const QString &response);
void valveStatus(const QString &payload, ValveResponseValveStatusDto &record);

// "i:83": dashes at 1, 3, 5, 9, 11, 13, 16, 18, 20, 25 (blank-padded), and at 30 when longer.
QString dashedValveId(const QString &payload);
// "i:80"
void hwConfig(const QString &payload, ValveResponseHWConfigDto &record);
bool isAnalogOutInterface(int interface);
// "j:07": resolutions and decades are the provider's lists; an index outside a list gives its
// first entry.
void displayConfig(const QString &payload, const QList<int> &resolutions, const QList<int> &decades,
                   ValveResponseDisplayConfigDto &record);
// "J:07" field: resolution index, "12", unit, axis mode, decades index, 18 zeros.
QString displayConfigField(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                           const QList<int> &resolutions, const QList<int> &decades);
// "i:69": the speed, 1000 when refused or not above 0.
int maxSpeed(const QString &payload, bool succeeded);

// "j:00"
void sensorScale(const QString &payload, ValveResponseSensorScaleDto &record);
// mantissa x 0.0001 x 10^exponent
double sensorFullScale(int mantissa, int exponent);
// 8 - digits of the mantissa (no leading zeros) - exponent
int sensorFullScalePrecision(int mantissa, int exponent);
// "i:01"
void sensorConfig(const QString &payload, ValveResponseSensorConfigDto &record);
// "x:06", "x:03"
void sensorOffsetValues(const QString &payload, ValveResponseSensorOffsetValuesDto &record);
void sensorValue(const QString &payload, ValveResponseSensorValueDto &record);

// "i:02": control mode and three list indices.
void pressureCtrlConfig(const QString &payload, ValveResponsePressureCtrlConfigDto &record);

// "i:32": the first seven payload characters, one digit each (any other character reads 0).
void learnStatus(const QString &payload, ValveResponseLearnStatusDto &record);
// "u:" + index: the reply from its echoed index on, trimmed: three index digits, eight value characters.
void learnParam(const QString &fromIndex, ValveResponseLearnParamDto &record);
// The learn pressure limit: the first eight payload characters as a decimal number.
void learnPressureLimit(const QString &payload, ValveResponseLearnPressureLimitDto &record);

} // namespace ValveReplyParsers
