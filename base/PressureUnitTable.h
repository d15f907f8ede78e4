#pragma once

#include <QString>

// Conversion between the nine pressure units, in the fixed order of UnitUtilEnumDef::ePressureUnit
// (Pa, bar, mbar, ubar, Torr, mTorr, atm, psi, psf). Cells are indexed [from][to]:
// a value in unit "from" times factor[from][to] is the value in unit "to".
struct PressureUnitTable
{
    static constexpr int kUnitCount = 9;

    double factor[kUnitCount][kUnitCount];
    // Power of ten of each factor's leading digit (floor of its base-10 logarithm).
    int exponent[kUnitCount][kUnitCount];

    static bool isUnit(int index) { return index >= 0 && index < kUnitCount; }
    // Range-checked reads: a pair outside 0..8 (a voltage unit, a bad index from a file) converts 1:1.
    double factorAt(int from, int to) const { return isUnit(from) && isUnit(to) ? factor[from][to] : 1.0; }
    int exponentAt(int from, int to) const { return isUnit(from) && isUnit(to) ? exponent[from][to] : 0; }
};

// The shared table, built on first use and never changed or freed. GUI thread only.
const PressureUnitTable &pressureUnitTable();

// Index of the first unit, in the fixed order, that the text begins with (case-sensitive); -1 if none.
int pressureUnitIndex(const QString &name);

// Name of unit 0 to 8; empty for any other index (the voltage units included).
QString pressureUnitName(int index);

// The unit's name as the window shows it: the name above, with "pa" for Pa; empty for any other index.
QString pressureUnitDisplayName(int index);
