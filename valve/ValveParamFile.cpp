#include "valve/ValveParamFile.h"

#include "base/TextLines.h"
#include "command/ValveCommandText.h"

namespace ValveParamFile {

namespace {

constexpr int kValueWidth = 6;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    const QChar l = c.toLower();
    return isAsciiDigit(c) || (l >= QLatin1Char('a') && l <= QLatin1Char('f'));
}

bool inRange(qint64 value)
{
    return value >= kMinValue && value <= kMaxValue;
}

} // namespace

bool isSavedRow(int row)
{
    return row >= 17 && row <= 99 && row != 51;
}

QByteArray format(const QMap<int, qint64> &values)
{
    QByteArray bytes;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        bool ok = false;
        const QString text = ValveCommandText::valveParamText(it.value(), &ok);
        if (!isSavedRow(it.key()) || !ok || !inRange(it.value()))
            continue;
        bytes += (ValveCommandText::number(it.key(), 2) + text).toUtf8() + '\n';
    }
    return bytes;
}

bool parseLine(QString line, Entry *entry)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.size() != 2 + kValueWidth || !isAsciiDigit(line.at(0)) || !isAsciiDigit(line.at(1)))
        return false;
    const QString text = line.mid(2);
    // "-" only in front; QString's own parsing would take a sign or "0x" anywhere.
    for (int i = 0; i < text.size(); ++i) {
        if (!isHexDigit(text.at(i)) && !(i == 0 && text.at(i) == QLatin1Char('-')))
            return false;
    }
    bool ok = false;
    const qint64 value = ValveCommandText::valveParamValue(text, &ok);
    if (!ok || !inRange(value))
        return false;
    entry->row = line.leftRef(2).toInt();
    entry->value = value;
    return true;
}

QList<Entry> parse(const QByteArray &content, int *skipped)
{
    QList<Entry> entries;
    for (const QString &line : TextLines::readable(content, skipped)) {
        Entry entry;
        if (parseLine(line, &entry))
            entries << entry;
    }
    return entries;
}

} // namespace ValveParamFile
