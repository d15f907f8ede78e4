#include "sensor/SensorSetupExValues.h"

#include <cmath>

namespace SensorSetupExValues {

namespace {

constexpr double kDigitalSteps = 1000000.0; // the valve keeps a digital value in millionths of full scale

// The rounded value as a decimal integer text; "0" for what no integer can stand for.
QString integerText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // + 0.0 turns a negative zero into "0".
    return QString::number(roundHalfUp(value) + 0.0, 'f', 0);
}

// value x 1000000 / full scale, rounded: the digital value's step count.
double digitalSteps(double value, double fullScale)
{
    if (fullScale == 0.0)
        return 0.0;
    const double steps = roundHalfUp(value * kDigitalSteps / fullScale);
    return std::isfinite(steps) ? steps : 0.0;
}

} // namespace

double number(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

qint64 integer(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}

int index(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

QString fixed(double value, int decimals)
{
    return QString::number(std::isfinite(value) ? value + 0.0 : 0.0, 'f', decimals);
}

bool relativelyEqual(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

QString scaledWrite(const QString &value, double factor)
{
    return integerText(number(value) * factor);
}

QString digitalWrite(const QString &value, const QString &fullScale)
{
    return integerText(digitalSteps(number(value), number(fullScale)));
}

QString textLoad(const QString &r, int decimals)
{
    return fixed(number(r), decimals);
}

QString scaledLoad(const QString &r, double factor, int decimals)
{
    return fixed(number(r) / factor, decimals);
}

QString digitalLoad(const QString &r, const QString &fullScale)
{
    return fixed(number(r) * number(fullScale) / kDigitalSteps, 6);
}

bool textDiffers(const QString &r, int decimals, const QString &written)
{
    return !relativelyEqual(number(textLoad(r, decimals)), number(written));
}

bool integerDiffers(const QString &r, const QString &written)
{
    return integer(r) != integer(written);
}

int selectionBits(int s01Selection, int s02Selection)
{
    return ((s02Selection * 2) & 2) | (s01Selection & 1);
}

int selectionOf(int bits, int port)
{
    return (bits >> (port - 1)) & 1;
}

QString checkScaleValue(const QString &value)
{
    QString result;
    result.reserve(value.size());
    int counted = 0;
    bool counting = false;
    for (const QChar c : value) {
        if (counting || (c != QLatin1Char('.') && c != QLatin1Char('0'))) {
            counting = true;
            ++counted;
        }
        result += counted <= 5 || c == QLatin1Char('.') ? c : QLatin1Char('0');
    }
    return result;
}

QString checkDigitalValue(const QString &fullScale, const QString &digital)
{
    const double scale = number(fullScale);
    return fixed(scale * digitalSteps(number(digital), scale) / kDigitalSteps, 6);
}

} // namespace SensorSetupExValues
