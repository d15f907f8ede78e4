#pragma once

// The simulated valve's configuration: what the identity, sensor, display, controller and
// set-point reads return and what the matching writes change.
//
// Knobs (change them through ValveSimulator::withState(fn), fn(state.config)):
//   hwConfig               "i:80" payload: power-fail option, SPS, interface code, sensor version, "0000".
//   sensor[0], sensor[1]   unit, mantissa, exponent sign (1 positive), exponent: "j:00" / "J:00".
//   sensorOp, zeroEnable, ratio      "i:01" / "s:01".
//   sensorOffset[2]        "i:60", "i:61"; liveOffset[2] "x:06"; sensorValue[3] "x:03".
//   displayField           the 24 characters of "j:07" / "J:07", stored as written.
//   gainFactorIdx, sensorDelayIdx, rampTimeIdx  "i:02" / "s:02" (control mode is the status's).
//   controller             the fifteen "i:02A04" ... texts by their code ("02A04" ...).
//   setPoints[6]           position and pressure of "j:01".."j:06" / "J:01".."J:06".
//   shortSetPointReads     "j:01".."j:06" answer position and pressure alone (16 digits) instead of
//                          the write's 24 (those and "00000000"); the writes take 24 either way.
//   maxSpeed               "i:69" (six digits).
//   valveSetup             the 8 characters of "i:04" / "s:04".
//   fatalErrStatus         "i:50" (three digits; 0 = no fatal error).
//   sensorEx               the extended sensor items by number (ValveSimSensorEx.h).
//   refuseReads            request lines (exact; the trace-mode switch "a:80.." too) answered with refusalText
//   ("E:000020"). silentReads            request lines (exact) left unanswered: the link sees a failed exchange.
//   statusReplyToActions   motion and action writes answer with the status line instead of an echo.
//   deviceNet              the DeviceNet module (ValveSimDeviceNet.h).
// The interface the valve presents is the code at position 2 of hwConfig (simSetInterface).
// Access ("c:01"), simulation ("c:90"), test mode ("n:01") and valve speed ("V:00") live in
// SimValveState and show in the status line. "Z:" with zeroEnable set zeroes sensorOffset and
// liveOffset; "G:" takes no code or a channel code (ValveSimCalibration.cpp). The factory reset
// ("f:01") puts this configuration back to its defaults, access to remote, and shows the initial
// mode for a moment (ValveSimMaintenance.cpp).

#include "sim/ValveSimSensorEx.h"

#include "sim/ValveSimDeviceNet.h"

#include <QByteArray>
#include <QMap>
#include <QSet>

struct SimSensorScale
{
    int unit = 4;
    int mantissa = 10000;
    int expSign = 1;
    int exponent = 3;
};

struct SimSetPoint
{
    qint64 position = 0;
    qint64 pressure = 0;
};

struct SimValveConfig
{
    QByteArray hwConfig = "10210000";
    SimSensorScale sensor[2] = {{4, 10000, 1, 3}, {2, 25000, 0, 1}};
    int sensorOp = 2;
    bool zeroEnable = true;
    qint64 ratio = 2500;
    qint64 sensorOffset[2] = {-123, 45};
    qint64 liveOffset[2] = {12, -7};
    qint64 sensorValue[3] = {500000, 250000, 750000};
    bool sensorValuesFollowPressure = false; // ValveSimSensor.h
    QByteArray displayField = "112210000000000000000000";
    int gainFactorIdx = 1;
    int sensorDelayIdx = 10;
    int rampTimeIdx = 5;
    QMap<QByteArray, QByteArray> controller = {
        {"02A04", "1.2500"}, {"02A05", "0.0100"}, {"02A00", "0.150"}, {"02A01", "2.00"}, {"02A02", "1"},
        {"02B04", "3.5"},    {"02B05", "0.75"},   {"02B01", "1.50"},  {"02B02", "0"},    {"02B03", "1"},
        {"02C04", "4.5"},    {"02C05", "0.25"},   {"02C01", "2.50"},  {"02C02", "1"},    {"02C03", "0"},
    };
    SimSetPoint setPoints[6] = {{10000, 100000}, {20000, 200000}, {30000, -300},
                                {40000, 400000}, {50000, 500000}, {100000, 1000000}};
    bool shortSetPointReads = false;
    int maxSpeed = 2500;
    QByteArray valveSetup = "10010031";
    int fatalErrStatus = 0;
    QMap<QByteArray, QByteArray> sensorEx = simSensorExDefaults();
    QSet<QByteArray> refuseReads;
    QSet<QByteArray> silentReads;
    QByteArray refusalText = "E:000020";
    bool statusReplyToActions = false;
    // Pendulum, revision 0.0.16 (newer than "00G" minus one: the dummy members are the user's).
    SimDeviceNetModule deviceNet;
};

// The interface codes by the names valve-sim takes (logic, rs232, rs485, ethernet, devicenet,
// profibus, ethercat); -1 for any other name.
int simInterfaceCode(const QByteArray &name);
// The interface the valve presents in "i:80", and setting it.
int simInterface(const SimValveConfig &config);
void simSetInterface(SimValveConfig &config, int code);

// Motion and action writes ("O:", "R:...", "c:90..." ...), which a valve may answer with its status.
bool simIsAction(const QByteArray &line);

class ValveSimModel;
// Adds the commands above to the model (called by its constructor).
void installSimConfigCommands(ValveSimModel &model);
// Adds the calibrations "G:" and "Z:" (ValveSimCalibration.cpp); called by installSimConfigCommands.
void installSimCalibrationCommands(ValveSimModel &model);
// Adds the EtherCAT and Profibus module (ValveSimFieldbus.cpp); called last, after the other topics.
void installSimFieldbusCommands(ValveSimModel &model);
// Presents the interface named logic, rs232, rs485, ethernet, devicenet, profibus or ethercat in
// "i:80"; false for another name.
bool simSetInterface(SimValveConfig &config, const QByteArray &name);
