#include "base/PressureUnitTable.h"

#include <QLocale>

namespace {

const char *const kUnitNames[PressureUnitTable::kUnitCount] = {
    "Pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf",
};

// Rounded working values, deliberately not derived from one another.
const double kFactors[PressureUnitTable::kUnitCount][PressureUnitTable::kUnitCount] = {
    // Pa        bar         mbar        ubar       Torr        mTorr       atm          psi         psf
    {1, 1e-05, 0.01, 10, 0.007501, 7.501, 9.869e-06, 0.000145, 0.02089}, // Pa
    {100000, 1, 1000, 1000000, 750.1, 750100, 0.9869, 14.5, 2089}, // bar
    {100, 0.001, 1, 1000, 0.7501, 750.1, 0.0009869, 0.0145, 2.089}, // mbar
    {0.1, 1e-06, 0.001, 1, 0.0007501, 0.7501, 9.869e-07, 1.45e-05, 0.002089}, // ubar
    {133.32, 0.0013332, 1.3332, 1333.2, 1, 1000, 0.0013158, 0.01934, 2.7845}, // Torr
    {0.13332, 1.3332e-06, 0.0013332, 1.3332, 0.001, 1, 1.3158e-06, 1.934e-05, 0.0027845}, // mTorr
    {101325, 1.01325, 1013.25, 1013250, 760.002, 760002, 1, 14.7, 2116}, // atm
    {6895, 0.06895, 68.95, 68950, 51.715, 51715, 0.06805, 1, 144}, // psi
    {47.88, 0.0004788, 0.4788, 478.8, 0.3591, 359.1, 0.0004725, 0.006944, 1}, // psf
};

// Taken from the decimal form rather than log10(), which can land just below a whole power of ten.
int decimalExponent(double value)
{
    const QString text = QLocale::c().toString(value, 'e', 10);
    return text.mid(text.indexOf(QLatin1Char('e')) + 1).toInt();
}

PressureUnitTable *buildTable()
{
    auto *table = new PressureUnitTable;
    for (int from = 0; from < PressureUnitTable::kUnitCount; ++from) {
        for (int to = 0; to < PressureUnitTable::kUnitCount; ++to) {
            table->factor[from][to] = kFactors[from][to];
            table->exponent[from][to] = decimalExponent(kFactors[from][to]);
        }
    }
    return table;
}

} // namespace

const PressureUnitTable &pressureUnitTable()
{
    static const PressureUnitTable *const table = buildTable();
    return *table;
}

int pressureUnitIndex(const QString &name)
{
    for (int i = 0; i < PressureUnitTable::kUnitCount; ++i) {
        if (name.startsWith(QLatin1String(kUnitNames[i])))
            return i;
    }
    return -1;
}

QString pressureUnitName(int index)
{
    if (index < 0 || index >= PressureUnitTable::kUnitCount)
        return QString();
    return QString::fromLatin1(kUnitNames[index]);
}

QString pressureUnitDisplayName(int index)
{
    return index == 0 ? pressureUnitName(index).toLower() : pressureUnitName(index);
}
