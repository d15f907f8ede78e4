#pragma once

#include "update/BackupCommandRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The settings backup file: UTF-8 text, one line per answered setting, its write command
// immediately followed by the value, each line ended by LF; no header.
namespace BackupFile {

// The lines of the records the valve answered, in list order ("skip" records left out).
QByteArray format(const QList<BackupCommandRecord> &records);
// "<base folder>/setting_backup_<yyyy-MM-dd-hh-mm-ss>.txt" for that local time.
QString defaultPath(const QDateTime &localTime);
// Writes the whole content or nothing: the folders are made level by level, and an existing
// file of that name is replaced only by a complete new one. False, with the reason in
// *errorText, when the file cannot be written.
bool save(const QString &path, const QByteArray &content, QString *errorText = nullptr);
// The file's lines without their line ends (LF or CR LF); a line end after the last line adds
// no line. False when the file cannot be opened or read.
bool readLines(const QString &path, QStringList *lines);

struct Settings
{
    // The lines to send, in file order, blank lines left out.
    QStringList lines;
    // The 1-based file line of each of them.
    QList<int> lineNumbers;
    // The 1-based number of the first line that is no setting of this valve, 0 when none is.
    int foreignLine = 0;
};
// The lines of a backup file that may go to a valve with that interface type: every line that
// is not blank must begin with a write command of the backup list and hold no control character.
Settings settingLines(const QStringList &lines, int interfaceType);

} // namespace BackupFile
