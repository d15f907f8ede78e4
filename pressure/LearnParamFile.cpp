#include "pressure/LearnParamFile.h"

namespace LearnParamFile {

QStringList entryTexts(const QByteArray &content)
{
    QStringList texts;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        texts << line.remove(QLatin1Char(','));
    }
    // The line end of the last line leaves nothing behind it.
    if (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

QByteArray format(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += (text.left(3) + QLatin1Char(',') + text.mid(3)).toUtf8() + '\n';
    return bytes;
}

SaveResult save(const QString &path, const QStringList &texts, QString *errorText)
{
    return FileWriterEx::saveWhole(path, format(texts), errorText);
}

} // namespace LearnParamFile
