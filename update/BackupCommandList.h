#pragma once

#include "update/BackupCommandRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// The settings backup's list of records, chosen by the valve's interface type and by whether
// the valve answered the two probes, and the rule that turns a reply into a record's value.
namespace BackupCommandList {

// The value of a record whose read the valve refused: left out of the backup file.
inline const QString kSkip = QStringLiteral("skip");
// The probes that choose the sensor and the controller records.
inline const QString kSensorProbe = QStringLiteral("i:12000");
inline const QString kControlModeProbe = QStringLiteral("i:02Z00");

// Valve setup, set points, the learned parameters and the display configuration (112 records).
QList<BackupCommandRecord> baseRecords();
// The interface module's records for that interface type (ValveEnumDef::eInterface).
QList<BackupCommandRecord> interfaceRecords(int interfaceType);
// The extended sensor records (37) when the valve answered the sensor probe, else the basic two.
QList<BackupCommandRecord> sensorRecords(bool probeAnswered);
// The controller records (16) when the valve answered the control-mode probe, else the basic one.
QList<BackupCommandRecord> controllerRecords(bool probeAnswered);
// The whole list in its order: base, interface, sensor, controller records.
QList<BackupCommandRecord> exportList(int interfaceType, bool sensorProbeAnswered, bool controlProbeAnswered);

enum class ReadResult { Stored, Skipped, NotItsReply };
// Stores the reply to the record's read: a refusal makes the value "skip"; a reply that begins
// with the record's prefix (the reply prefix, or else the read command) gives the rest, as it
// is (a set point's position and pressure in the form of its write); any other reply is not this
// setting's value and leaves the record as it was.
ReadResult storeReply(BackupCommandRecord &record, const QString &reply, bool refused);

// Every write command the list can hold for that interface type, whatever the probes answer.
QStringList writeCommands(int interfaceType);
// True when line begins with one of the write commands.
bool isSettingLine(const QString &line, const QStringList &writeCommands);

} // namespace BackupCommandList
