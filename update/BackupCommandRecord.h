#pragma once

#include <QMetaType>
#include <QString>

// One setting of the settings backup: the command that reads it, the text before the value in
// the valve's reply (empty: the read command itself), the command that, followed by the value,
// sets it again, and the value read ("skip" when the valve refused the read).
struct BackupCommandRecord
{
    QString readCommand;
    QString responsePrefix;
    QString writeCommand;
    QString value;

    BackupCommandRecord() = default;
    BackupCommandRecord(const QString &read, const QString &prefix, const QString &write)
        : readCommand(read), responsePrefix(prefix), writeCommand(write)
    { }

    bool operator==(const BackupCommandRecord &o) const
    {
        return readCommand == o.readCommand && responsePrefix == o.responsePrefix && writeCommand == o.writeCommand &&
            value == o.value;
    }
};

Q_DECLARE_METATYPE(BackupCommandRecord)
