#include "base/NumberHelpers.h"

#include <cmath>

int hexDigitValue(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The terminating zero of an empty text counts as its first character.
    const signed char c = static_cast<signed char>(utf8.constData()[0]);
    if (c >= '0' && c <= '9')
        return c - 48;
    if (c >= 'A' && c <= 'Z')
        return c - 55;
    return c - 87;
}

double decimalTextValue(const QString &text)
{
    bool ok = false;
    // QString reads numbers in the C locale and without group separators.
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}
