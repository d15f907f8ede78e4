#pragma once

#include <QString>
#include <QStringList>

// The serial ports the probe and the device search walk.
namespace SerialPortList {

// QSerialPortInfo::availablePorts() (which misses pseudo-terminals) followed by the paths in
// the environment variable VALVE_EXTRA_PORTS (colon-separated), in order, without duplicates.
// Tests and valve-sim put their pseudo-terminals into the list through that variable.
QStringList portNames();

// One normal form for comparing port names: "ttyUSB0" and "/dev/ttyUSB0" are one port.
QString normalName(const QString &portName);

} // namespace SerialPortList
