#pragma once

#include <QString>

// What the DeviceNet dialogs make of the module's values: engineering-unit codes, gains as the
// setup dialog shows them, status texts. Pure functions.
namespace DeviceNetCodes {

// Engineering-unit codes as the setup dialog writes them: four lower-case hexadecimal digits.
// Position: 0 counts, 1 percent, 2 degrees. Pressure: 0 counts, 1 percent, 2 psi, 3 Torr,
// 4 mTorr, 5 bar, 6 mbar, 7 Pa, 8 atm. Any other index is counts.
QString positionUnitCode(int index);
QString pressureUnitCode(int index);
// The index a code read from the module shows (either case); a code that is not listed, or
// no number, shows index 0.
int positionUnitFromCode(const QString &code);
int pressureUnitFromCode(const QString &code);
// The status dialog's name of a code: "counts" ... "atm", "degree", or "unknow".
QString unitName(const QString &code);

// The setup dialog shows and edits a gain times 10000, rounded to single precision.
double rangeFromGainText(const QString &text);
QString gainTextFromRange(double range);
// The status dialog shows the gain itself, three decimals.
QString gainDisplayText(const QString &text);

// MAC ID as shown (two decimal digits at least) and as written (two lower-case hex digits).
QString macDisplayText(int mac);
QString macWriteText(int mac);
// Baud-rate code as written ("00" .. "03") and as the status dialog names it ("" for a code
// outside 0..3).
QString baudrateWriteText(int index);
QString baudrateName(int code);

// The device status by its hexadecimal code, "undefined" for any other.
QString deviceStatusName(const QString &code);
// The exception-status byte (hexadecimal; no number gives 0).
int exceptionStatus(const QString &code);

// Whether a value fits its field on the wire.
inline bool macFits(int mac)
{
    return mac >= 0 && mac <= 0xff;
}
inline bool baudrateFits(int index)
{
    return index >= 0 && index <= 99;
}
inline bool digitFits(int code)
{
    return code >= 0 && code <= 9;
}

} // namespace DeviceNetCodes
