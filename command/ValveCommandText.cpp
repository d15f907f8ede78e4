#include "command/ValveCommandText.h"

namespace ValveCommandText {

bool fits(qint64 value, int width)
{
    bool ok = false;
    number(value, width, &ok);
    return ok;
}

QString number(qint64 value, int width, bool *ok)
{
    const bool negative = value < 0;
    // Magnitude as unsigned so the smallest qint64 has a value too.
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

QString indexChar(int index)
{
    if (index < 0)
        index = 0;
    if (index < 10)
        return QString(QChar('0' + index));
    return QString(QChar(55 + index));
}

QString payload(const QString &response, const QString &prefix)
{
    return response.mid(prefix.length()).trimmed();
}

qint64 longField(const QString &text, int pos, int len, qint64 fallback)
{
    if (pos < 0 || pos >= text.length())
        return fallback;
    bool ok = false;
    const qint64 value = text.mid(pos, len).toLongLong(&ok, 10);
    return ok ? value : fallback;
}

int intField(const QString &text, int pos, int len, int fallback)
{
    if (pos < 0 || pos >= text.length())
        return fallback;
    bool ok = false;
    const int value = text.mid(pos, len).toInt(&ok, 10);
    return ok ? value : fallback;
}

int toInt(const QString &text, bool *ok)
{
    return text.toInt(ok, 10);
}

} // namespace ValveCommandText
