#pragma once

// The simulated valve's DeviceNet module: what the "a:7250" attribute reads return and the
// writes change, the module's identity ("b:7200", "b:7201"), the digital input and output
// configuration ("i:2601"/"s:2601", "i:2611"/"s:2611": function, polarity, activation) and
// their live state ("i:40", digits 1 and 3). Only a valve presenting DeviceNet (interface
// code 4 in "i:80", see simSetInterface) answers the attributes; any other refuses them.
//
// Knobs (through ValveSimulator::withState(fn), fn(state.config.deviceNet)):
//   mac, baudrate             attributes 01 and 02 (read as two hexadecimal digits; the baud
//                             rate is written as two decimal digits "00".."03")
//   outputAssembly, inputAssembly   member masks, attributes 04 and 05
//   deviceStatus, exceptionStatus   read-only attributes 08 and 09
//   pressureUnit, positionUnit      unit codes, attributes 0A and 0B
//   sensor01Gain, sensor02Gain, positionGain   gain texts, attributes 0D, 0E and 0F
//   firmwareId, serialNumber  the texts of "b:7200" and "b:7201"
//   di, dout                  function, polarity, activation of the input and the output
//   diState, doState          the live state (1 on)
// Replies carry hexadecimal in upper case. Single reads are refused or silenced with the
// config's refuseReads and silentReads, by the exact request line.

#include <QByteArray>

struct SimDeviceNetModule
{
    int mac = 10;
    int baudrate = 1;
    quint32 outputAssembly = 0x3;
    quint32 inputAssembly = 0x5;
    int deviceStatus = 3;
    int exceptionStatus = 0x10;
    QByteArray pressureUnit = "1301";
    QByteArray positionUnit = "1007";
    QByteArray sensor01Gain = "3F800000";
    QByteArray sensor02Gain = "3F000000";
    QByteArray positionGain = "3F800000";
    QByteArray firmwareId = "DN 2.14";
    QByteArray serialNumber = "DN0047110815";
    int di[3] = {1, 0, 0}; // function, polarity, activation
    int dout[3] = {2, 1, 0};
    int diState = 1;
    int doState = 0;
};

class ValveSimModel;
// Adds the commands above to the model (called by installSimConfigCommands).
void installSimDeviceNetCommands(ValveSimModel &model);
