#include "pressure/LearnParamFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return SaveResult::OpenFailed;
    }
    // Not committed, the temporary file goes with the writer and the target is left alone.
    // The flush is checked on its own: a file system that takes only part of the bytes fails
    // the flush, yet the commit would go ahead and replace the target with the part.
    const QByteArray bytes = format(texts);
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

} // namespace LearnParamFile
