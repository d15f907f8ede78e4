#include "command/ValveCommandText.h"

#include <limits>

namespace ValveCommandText {

QString number(qint64 value, int width, bool *ok)
{
    const bool negative = value < 0;
    // Magnitude as unsigned so the smallest qint64 has one too.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    const int room = width - (negative ? 1 : 0);
    if (width > 0 && digits.length() > room) {
        if (ok)
            *ok = false;
        return QString();
    }
    if (ok)
        *ok = true;
    digits = digits.rightJustified(room, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + digits : digits;
}

bool fits(qint64 value, int width)
{
    bool ok = false;
    number(value, width, &ok);
    return ok;
}

QString indexChar(int index)
{
    if (index < 0)
        index = 0;
    if (index < 10)
        return QString(QChar('0' + index));
    return QString(QChar(55 + index));
}

QString digitThenZeros(int digit, bool *ok)
{
    *ok = digit >= 0 && digit <= 9;
    return QString::number(digit) + QStringLiteral("00000");
}

QString valveParamText(qint64 value, bool *ok)
{
    const bool negative = value < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    const int digits = negative ? 5 : 6;
    const bool fit = magnitude < (quint64(1) << (4 * digits));
    if (ok)
        *ok = fit;
    if (!fit)
        return QString();
    const QString hex = QString::number(magnitude, 16).rightJustified(digits, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + hex : hex;
}

qint64 valveParamValue(const QString &text, bool *ok)
{
    const QString trimmed = text.trimmed();
    const bool negative = trimmed.contains(QLatin1Char('-'));
    QString digits = trimmed;
    digits.replace(QLatin1Char('-'), QLatin1Char('0'));
    bool fine = false;
    // Digits only: toLongLong would take a sign or a "0x" of its own.
    for (const QChar c : digits) {
        fine = c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
        if (!fine)
            break;
    }
    qint64 value = fine ? digits.toLongLong(&fine, 16) : 0;
    if (!fine)
        value = 0;
    if (ok)
        *ok = fine;
    return negative ? -value : value;
}

QString payload(const QString &response, const QString &prefix)
{
    return response.mid(prefix.length()).trimmed();
}

bool parseDecimal(const QChar *begin, const QChar *end, qint64 *value)
{
    if (begin >= end)
        return false;
    bool negative = false;
    if (*begin == QLatin1Char('-') || *begin == QLatin1Char('+')) {
        negative = *begin == QLatin1Char('-');
        ++begin;
        if (begin == end)
            return false;
    }
    quint64 acc = 0;
    for (const QChar *c = begin; c < end; ++c) {
        const ushort u = c->unicode();
        if (u < '0' || u > '9')
            return false;
        if (acc > (quint64(std::numeric_limits<qint64>::max()) - (u - '0')) / 10)
            return false;
        acc = acc * 10 + (u - '0');
    }
    *value = negative ? -qint64(acc) : qint64(acc);
    return true;
}

qint64 longField(const QString &text, int pos, int len, qint64 fallback)
{
    if (pos < 0 || pos >= text.length() || len <= 0)
        return fallback;
    const int end = std::min(text.length(), pos + len);
    qint64 value = 0;
    return parseDecimal(text.constData() + pos, text.constData() + end, &value) ? value : fallback;
}

int intField(const QString &text, int pos, int len, int fallback)
{
    const qint64 v = longField(text, pos, len, fallback);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return fallback;
    return int(v);
}

int digitAt(const QString &text, int pos)
{
    if (pos < 0 || pos >= text.length())
        return 0;
    const ushort u = text.at(pos).unicode();
    return u >= '0' && u <= '9' ? int(u - '0') : 0;
}

int hexAt(const QString &text, int pos)
{
    if (pos < 0 || pos >= text.length())
        return 0;
    const ushort u = text.at(pos).unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 10;
    return 0;
}

} // namespace ValveCommandText
