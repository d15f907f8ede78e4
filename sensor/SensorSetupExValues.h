#pragma once

#include <QString>

// The extended sensor setup's conversions between the dialog's texts and the valve's values;
// pure functions. A text that is no number counts as 0, so garbage from the valve or the user
// never fails a conversion.
namespace SensorSetupExValues {

// Decimal floating point in the C locale; anything else (empty, garbage, infinite) is 0.
double number(const QString &text);
// Base-10 integer; anything else (a fraction, garbage, out of range) is 0.
qint64 integer(const QString &text);
// The same for a list index or switch (an int).
int index(const QString &text);
// The nearest integer, halves upward: 2.5 gives 3, -2.5 gives -2.
double roundHalfUp(double value);
// Plain decimal notation with exactly `decimals` digits after the point.
QString fixed(double value, int decimals);
// Equal within a relative 1e-12; two zeros are equal, zero equals nothing else.
bool relativelyEqual(double a, double b);

// Written values: a scaled item's text times factor, rounded; a digital value in millionths
// of the full scale (both texts), rounded, "0" when the full scale is zero.
QString scaledWrite(const QString &value, double factor);
QString digitalWrite(const QString &value, const QString &fullScale);

// Values a load shows from the valve's reply r.
QString textLoad(const QString &r, int decimals);
QString scaledLoad(const QString &r, double factor, int decimals);
QString digitalLoad(const QString &r, const QString &fullScale);

// Read-back after an Apply: true when the valve does not hold what was written.
bool textDiffers(const QString &r, int decimals, const QString &written);
bool integerDiffers(const QString &r, const QString &written);

// The selection of both ports as one valve value: bit 0 port 1, bit 1 port 2.
int selectionBits(int s01Selection, int s02Selection);
int selectionOf(int bits, int port);

// The dialog's input checks: five significant characters kept, the rest zeroed; a digital
// value snapped to one millionth of the full scale, 6 decimals ("0.000000" at full scale 0).
QString checkScaleValue(const QString &value);
QString checkDigitalValue(const QString &fullScale, const QString &digital);

} // namespace SensorSetupExValues
