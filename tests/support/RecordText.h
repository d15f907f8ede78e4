#pragma once

#include <QByteArray>

// n good data rows of a record file, "0.000    1.0    2.0    3.0    4.0" and on, each with its
// line end: what follows a valid header in the reader's tests.
inline QByteArray recordRows(int n)
{
    QByteArray rows;
    for (int i = 0; i < n; ++i)
        rows += QByteArray::number(i) + ".000    1.0    2.0    3.0    4.0\n";
    return rows;
}
