#include "update/BackupCommandList.h"

#include "command/ValveCommandText.h"
#include "command/ValveEnumDef.h"
#include "command/ValvePressureCtrlItems.h"
#include "command/ValveSProvider.h"
#include "command/ValveSensorExCommands.h"

#include <algorithm>

namespace BackupCommandList {

namespace {

// A setting read with "i:" and written with "s:", both followed by code.
BackupCommandRecord numbered(const QString &code)
{
    return {QStringLiteral("i:") + code, QString(), QStringLiteral("s:") + code};
}

QList<BackupCommandRecord> numberedRecords(const QStringList &codes)
{
    QList<BackupCommandRecord> records;
    for (const QString &code : codes)
        records << numbered(code);
    return records;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QList<BackupCommandRecord> deviceNetRecords()
{
    QList<BackupCommandRecord> records;
    // MAC address, baud rate, position unit and gain, pressure unit, sensor gains, assemblies.
    for (const char *attribute : {"01", "02", "0B", "0F", "0A", "0D", "0E", "05", "04"}) {
        const QString a = QLatin1String(attribute);
        records << BackupCommandRecord(QStringLiteral("a:725000") + a, QString(), QStringLiteral("a:725001") + a);
    }
    return records << numberedRecords({"2601", "2611"});
}

QList<BackupCommandRecord> ethernetRecords()
{
    // The module's reply carries "a:7302" before the value, not the whole read command.
    QList<BackupCommandRecord> records;
    for (const char *item : {"04", "05", "06", "07", "09", "10"}) {
        const QString i = QLatin1String(item);
        records << BackupCommandRecord(QStringLiteral("a:7302ATg") + i, QStringLiteral("a:7302"),
                                       QStringLiteral("a:7302AT") + i);
    }
    return records << numberedRecords({"20", "22", "21"});
}

QList<BackupCommandRecord> etherCatRecords()
{
    QList<BackupCommandRecord> records = numberedRecords({"2601", "2611"});
    for (int item = 0; item < 12; ++item)
        records << numbered(QStringLiteral("23") + twoDigits(item)) << numbered(QStringLiteral("24") + twoDigits(item));
    return records;
}

// 1 to 6 for the record of a set point, else 0.
int setPointNumber(const BackupCommandRecord &record)
{
    const QString &read = record.readCommand;
    if (read.size() != 4 || !read.startsWith(QLatin1String("j:0")))
        return 0;
    const int n = read.at(3).digitValue();
    return n >= 1 && n <= 6 ? n : 0;
}

// The set point's position and pressure (the payload's first 16 characters) in the form its
// write takes, whatever else the read gave; the payload as it is when it holds no such pair.
QString setPointValue(int n, const QString &writeCommand, const QString &payload)
{
    const QString p = payload.trimmed();
    qint64 position = 0;
    qint64 pressure = 0;
    if (p.size() < 16 || !ValveCommandText::parseDecimal(p.constData(), p.constData() + 8, &position) ||
        !ValveCommandText::parseDecimal(p.constData() + 8, p.constData() + 16, &pressure))
        return payload;
    bool ok = false;
    const QString command = ValveSProvider::setPointCommand(n, int(position), int(pressure), &ok);
    return ok ? command.mid(writeCommand.size()) : payload;
}

} // namespace

QList<BackupCommandRecord> baseRecords()
{
    QList<BackupCommandRecord> records {numbered(QStringLiteral("04"))};
    for (int n = 1; n <= 6; ++n)
        records << BackupCommandRecord(QStringLiteral("j:") + twoDigits(n), QString(),
                                       QStringLiteral("J:") + twoDigits(n));
    for (int index = 0; index <= 103; ++index) {
        const QString i = QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
        records << BackupCommandRecord(QStringLiteral("u:") + i, QString(), QStringLiteral("d:") + i);
    }
    records << BackupCommandRecord(QStringLiteral("j:07"), QString(), QStringLiteral("J:07"));
    return records;
}

QList<BackupCommandRecord> interfaceRecords(int interfaceType)
{
    switch (interfaceType) {
    case ValveEnumDef::INTERFACE_RS232:
    case ValveEnumDef::INTERFACE_RS232_WITH_ANALOGOUTPUT: return numberedRecords({"20", "21"});
    case ValveEnumDef::INTERFACE_DEVICENET: return deviceNetRecords();
    case ValveEnumDef::INTERFACE_ETHERNET:
    case ValveEnumDef::INTERFACE_ETHERNET_WITH_ANALOGOUTPUT: return ethernetRecords();
    case ValveEnumDef::INTERFACE_RS485:
    case ValveEnumDef::INTERFACE_RS485_WITH_ANALOGOUTPUT:
    case ValveEnumDef::INTERFACE_RS485_HV:
    case ValveEnumDef::INTERFACE_RS485_HV_WITH_ANALOGOUTPUT: return numberedRecords({"20", "21", "22"});
    case ValveEnumDef::INTERFACE_ETHERCAT: return etherCatRecords();
    default: return numberedRecords({"20"});
    }
}

QList<BackupCommandRecord> sensorRecords(bool probeAnswered)
{
    if (!probeAnswered)
        return {numbered(QStringLiteral("01")),
                BackupCommandRecord(QStringLiteral("j:00"), QString(), QStringLiteral("J:00"))};
        // The extended sensor family's rows are already in the order the backup takes them.
#define BACKUP_SENSOR_EX_CODE(item, number, kind, arg) QStringLiteral(number),
    return numberedRecords({VALVE_SENSOR_EX_ITEMS(BACKUP_SENSOR_EX_CODE, )});
#undef BACKUP_SENSOR_EX_CODE
}

QList<BackupCommandRecord> controllerRecords(bool probeAnswered)
{
    if (!probeAnswered)
        return {numbered(QStringLiteral("02"))};
#define BACKUP_CONTROLLER_READ(item, cmd, len, record, signal, parse, scope, store) QString::fromLatin1(cmd + 2),
#define BACKUP_CONTROLLER_TEXT(builder, handler, head, status, log)
#define BACKUP_CONTROLLER_NUMBER(builder, handler, head, width, status)
    // Each parameter by the code of its read (after "i:").
    return numberedRecords({QStringLiteral("02Z00"), VALVE_PRESSURE_CTRL_ITEMS(BACKUP_CONTROLLER)});
#undef BACKUP_CONTROLLER_READ
#undef BACKUP_CONTROLLER_TEXT
#undef BACKUP_CONTROLLER_NUMBER
}

QList<BackupCommandRecord> exportList(int interfaceType, bool sensorProbeAnswered, bool controlProbeAnswered)
{
    return baseRecords() + interfaceRecords(interfaceType) + sensorRecords(sensorProbeAnswered) +
        controllerRecords(controlProbeAnswered);
}

ReadResult storeReply(BackupCommandRecord &record, const QString &reply, bool refused)
{
    if (refused) {
        record.value = kSkip;
        return ReadResult::Skipped;
    }
    const QString &prefix = record.responsePrefix.isEmpty() ? record.readCommand : record.responsePrefix;
    // Another setting's reply (a late or stray line) must not go into the file as this one's.
    if (!reply.startsWith(prefix))
        return ReadResult::NotItsReply;
    record.value = reply.mid(prefix.size());
    // The read may answer position and pressure alone; the write wants its own 24 digits.
    if (const int n = setPointNumber(record))
        record.value = setPointValue(n, record.writeCommand, record.value);
    return ReadResult::Stored;
}

QStringList writeCommands(int interfaceType)
{
    QStringList commands;
    const QList<BackupCommandRecord> all = baseRecords() + interfaceRecords(interfaceType) + sensorRecords(true) +
        sensorRecords(false) + controllerRecords(true) + controllerRecords(false);
    for (const BackupCommandRecord &r : all)
        commands << r.writeCommand;
    return commands;
}

bool isSettingLine(const QString &line, const QStringList &writeCommands)
{
    return std::any_of(writeCommands.cbegin(), writeCommands.cend(),
                       [&](const QString &c) { return line.startsWith(c); });
}

} // namespace BackupCommandList
