#include "link/SerialPortList.h"

#include <QDir>
#include <QSerialPortInfo>
#include <QSet>

namespace SerialPortList {

QString normalName(const QString &portName)
{
    if (portName.isEmpty())
        return QString();
    if (portName.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(portName);
    return QDir::cleanPath(QStringLiteral("/dev/") + portName);
}

QStringList portNames()
{
    QStringList names;
    QSet<QString> seen;
    auto add = [&](const QString &name) {
        const QString key = normalName(name);
        if (key.isEmpty() || seen.contains(key))
            return;
        seen.insert(key);
        names.append(name);
    };
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        add(info.portName());
    const QString extra = qEnvironmentVariable("VALVE_EXTRA_PORTS");
    const QStringList parts = extra.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &p : parts)
        add(p.trimmed());
    return names;
}

} // namespace SerialPortList
