#pragma once

#include <QString>

// The pressure-unit facts the record file depends on, kept behind these three
// functions so the file code has one place that knows where the unit table lives.
// All three are safe to call from any thread.
namespace RecordFileUnits {

// Name of unit 0 to 8 ("Pa" ... "psf"); empty for any other index.
QString unitName(int index);

// Index of the first unit whose name the text begins with (case-sensitive); -1 if none.
int unitIndex(const QString &name);

// Factor from one unit to another; 1.0 when either index is not one of the nine,
// so an unknown unit is written unconverted rather than read out of the table.
double factor(int from, int to);

} // namespace RecordFileUnits
