#include "update/BackupFile.h"

#include "base/AppPaths.h"
#include "base/FileWriterEx.h"
#include "base/TextLines.h"
#include "update/BackupCommandList.h"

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
    // The whole file, a NUL byte included: the line check refuses what it cannot send.
    QByteArray bytes;
    if (!TextLines::readFile(path, &bytes))
        return false;
    *lines = TextLines::split(bytes);
    // An empty file is one empty line.
    if (lines->isEmpty())
        lines->append(QString());
    return true;
}

namespace {

// A CR, NUL or escape inside a line would reach the valve as a command's end or as noise; no
// valve command holds a tab either.
bool holdsControlCharacter(const QString &line)
{
    return TextLines::hasControl(line) || line.contains(QLatin1Char('\t'));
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
