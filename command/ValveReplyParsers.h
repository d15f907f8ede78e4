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
// Fills the record from the payload; false when a decimal field holds anything but a number
// as a valve writes it (digits after optional blanks, one leading minus in a signed field):
// such a line is noise, not a sample, and the record is not to be used.
bool valveStatus(const QString &payload, ValveResponseValveStatusDto &record);
// A status line whose every field can be read (the link's check of the poll's replies).
bool isWellFormedValveStatus(const QString &response);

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

// Record fillers of the command tables, each (payload, record).
void valveId(const QString &payload, ValveResponseValveIdDto &record);
void firmwareVersion(const QString &payload, ValveResponseFirmwareVersionDto &record);
// "i:04": positions 0, 1, 3, 4, 6, 7.
void valveSetup(const QString &payload, ValveResponseValveSetupDto &record);
// "j:01".."j:06": position 0-7, pressure 8-15.
void setPoint(const QString &payload, ValveResponseSetPointDto &record);
// "i:60", "i:61": the first eight characters.
void sensorOffset(const QString &payload, ValveResponseSensorOffsetDto &record);
// "i:50": the first three characters.
void fatalErrStatus(const QString &payload, ValveResponseFatalErrStatusDto &record);
// "b:10" + index: the payload begins with the echoed two-digit index, then the value text.
void valveParam(const QString &payload, ValveResponseValveParamDto &record);
// The same for a read whose prefix ends in the echoed index: the payload is taken from two
// characters before the prefix's end.
void echoedValveParam(const QString &payload, ValveResponseValveParamDto &record);
// "i:51": the first character.
void warnings(const QString &payload, ValveResponseWarningsDto &record);
// "b:3310".."b:3312": position 0-9, total 10-19, each 0 when it does not fit 32 bits.
void fatalErrPos(const QString &payload, ValveResponseFatalErrPosDto &record);
// "i:70", "i:71", "b:3070", "b:3071": ten digits, 64-bit.
qint64 cycleCountOf(const QString &payload);
template<typename Record> void cycleCount(const QString &payload, Record &record)
{
    record.mCount = cycleCountOf(payload);
}
// "b:3244": millivolts, eight digits; "b:3044": ten digits, 0 when it does not fit 32 bits.
void pfoCurrentVoltage(const QString &payload, ValveResponsePFOCurrentVoltageDto &record);
void pfoPerformedCycles(const QString &payload, ValveResponsePFOPerformedCyclesDto &record);
// "i:02Z00"
void selectControlMode(const QString &payload, ValveResponseSelControlModeDto &record);
// Controller parameters: the text as sent, or its first character as a digit.
template<typename Record> void textValue(const QString &payload, Record &record)
{
    record.mValue = payload;
}
int firstDigit(const QString &payload);
template<typename Record> void digitValue(const QString &payload, Record &record)
{
    record.mValue = firstDigit(payload);
}
// "i:32": the first seven payload characters, one digit each (any other character reads 0).
void learnStatus(const QString &payload, ValveResponseLearnStatusDto &record);
// "u:" + index: the reply from its echoed index on, trimmed: three index digits, eight value characters.
void learnParam(const QString &fromIndex, ValveResponseLearnParamDto &record);
// The same for the read's reply, from the index its prefix ends in.
void echoedLearnParam(const QString &payload, ValveResponseLearnParamDto &record);
// The learn pressure limit: the first eight payload characters as a decimal number.
void learnPressureLimit(const QString &payload, ValveResponseLearnPressureLimitDto &record);

// EtherCAT and Profibus: "i:2601" / "i:2611" three digits; "i:25" characters 0-4; "i:23NN" the
// first digit; "i:24NN" split at "to"; "i:20" characters 0-2; "i:40" digits 1 and 3.
void ethCATDi(const QString &payload, ValveResponseInterfaceConfigEthCATDiDto &record);
void ethCATDo(const QString &payload, ValveResponseInterfaceConfigEthCATDoDto &record);
void ethCATDevID(const QString &payload, ValveResponseInterfaceConfigEthCATDevIDDto &record);
void ethCATPDODataType(const QString &payload, ValveResponseInterfaceConfigEthCATPDODataTypeDto &record);
void ethCATPDORange(const QString &payload, ValveResponseInterfaceConfigEthCATPDORangeDto &record);
void fieldbusNodeAddr(const QString &payload, ValveResponseInterfaceConfigFieldbusNodeAddrDto &record);
void ethCATStatus(const QString &payload, ValveResponseInterfaceStatusEtherCATDto &record);

} // namespace ValveReplyParsers
