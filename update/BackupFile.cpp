#include "update/BackupFile.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"
#include "update/BackupCommandList.h"

#include <QFile>

namespace BackupFile {

QByteArray format(const QList<BackupCommandRecord> &records)
{
    QByteArray bytes;
    for (const BackupCommandRecord &r : records) {
        if (r.value != BackupCommandList::kSkip)
            bytes += (r.writeCommand + r.value).toUtf8() + '\n';
    }
    return bytes;
}

QString defaultPath(const QDateTime &localTime)
{
    return QStringLiteral("%1/setting_backup_%2.txt")
        .arg(AppPaths::baseDir(), localTime.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")));
}

bool save(const QString &path, const QByteArray &content, QString *errorText)
{
    return FileWriterEx::saveWhole(path, content, errorText) == FileWriterEx::SaveResult::Saved;
}

bool readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString &line : *lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines->size() > 1 && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

Settings settingLines(const QStringList &lines, int interfaceType)
{
    Settings settings;
    const QStringList commands = BackupCommandList::writeCommands(interfaceType);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        if (!BackupCommandList::isSettingLine(line, commands)) {
            settings.foreignLine = i + 1;
            settings.lines.clear();
            return settings;
        }
        settings.lines << line;
    }
    return settings;
}

} // namespace BackupFile
