#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The valve-parameter file: UTF-8 text, one parameter a line, the row's two decimal digits and
// its value text as the valve takes it ("2000001a", "25-0000f"), lines ended by LF.
namespace ValveParamFile {

// What the table admits; a file line outside it is not taken.
constexpr qint64 kMinValue = -1048575;
constexpr qint64 kMaxValue = 1048575;

// The rows a file holds: 17 to 99 but 51 (identification and sync offset stay on the valve).
bool isSavedRow(int row);
// One line for each saved row of values, in ascending order; a value outside the table's range
// gives no line.
QByteArray format(const QMap<int, qint64> &values);

struct Entry
{
    int row = 0;
    qint64 value = 0;
};
// A line as the writer writes it: two decimal digits, then six lower- or upper-case hexadecimal
// digits, or "-" and five; a trailing CR is allowed. False for anything else, and for a value
// outside the table's range. Any row 00..99 is taken, also those the writer leaves out.
bool parseLine(QString line, Entry *entry);
// The well-formed lines of a file's content, in order; the others, and empty ones, are skipped.
// Lines holding a control character are counted in *skipped (when given).
QList<Entry> parse(const QByteArray &content, int *skipped = nullptr);

} // namespace ValveParamFile
