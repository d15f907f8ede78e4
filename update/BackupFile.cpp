#include "update/BackupFile.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"
#include "update/BackupCommandList.h"

#include <QFile>

#include <algorithm>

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
    // The whole file, a NUL byte included: the line check refuses what it cannot send.
    const QByteArray bytes = file.readAll();
    *lines = QString::fromUtf8(bytes.constData(), bytes.size()).split(QLatin1Char('\n'));
    for (QString &line : *lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines->size() > 1 && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

namespace {

// A CR, NUL or escape inside a line would reach the valve as a command's end or as noise.
bool holdsControlCharacter(const QString &line)
{
    return std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

Settings settingLines(const QStringList &lines, int interfaceType)
{
    Settings settings;
    const QStringList commands = BackupCommandList::writeCommands(interfaceType);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const bool control = holdsControlCharacter(line);
        if (!control && line.trimmed().isEmpty())
            continue;
        if (control || !BackupCommandList::isSettingLine(line, commands)) {
            settings.foreignLine = i + 1;
            settings.lines.clear();
            settings.lineNumbers.clear();
            return settings;
        }
        settings.lines << line;
        settings.lineNumbers << i + 1;
    }
    return settings;
}

} // namespace BackupFile
