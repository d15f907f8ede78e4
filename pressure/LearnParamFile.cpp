#include "pressure/LearnParamFile.h"

#include "base/TextLines.h"

namespace LearnParamFile {

QStringList entryTexts(const QByteArray &content, int *skipped)
{
    QStringList texts = TextLines::readable(content, skipped);
    for (QString &text : texts)
        text.remove(QLatin1Char(','));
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
