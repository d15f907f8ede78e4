#include "base/TextLines.h"

#include <QFile>

#include <algorithm>

namespace TextLines {

QStringList split(const QByteArray &utf8)
{
    if (utf8.isEmpty())
        return {};
    // With its size: the QByteArray overload would end the text at a NUL.
    QStringList lines = QString::fromUtf8(utf8.constData(), utf8.size()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QStringList readable(const QByteArray &utf8, int *skipped)
{
    QStringList lines = split(utf8);
    const int before = lines.size();
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString &line) { return hasControl(line); }),
                lines.end());
    if (skipped)
        *skipped = before - lines.size();
    return lines;
}

bool hasControl(const QString &line)
{
    for (const QChar ch : line) {
        if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t'))
            return true;
    }
    return false;
}

bool hasControl(const char *p, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(p[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f)
            return true;
        // U+0080..U+009F
        if (c == 0xc2 && i + 1 < size && static_cast<unsigned char>(p[i + 1]) <= 0x9f &&
            static_cast<unsigned char>(p[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

bool readFile(const QString &path, QByteArray *bytes, QString *errorText)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        *bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    bytes->clear();
    if (errorText)
        *errorText = file.errorString();
    return false;
}

QString skippedText(int skipped)
{
    if (skipped <= 0)
        return QString();
    if (skipped == 1)
        return QStringLiteral("1 line with a control character skipped");
    return QStringLiteral("%1 lines with control characters skipped").arg(skipped);
}

} // namespace TextLines
