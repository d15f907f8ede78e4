#pragma once

// The simulated valve's extended sensor items (the selection "12000", the sixteen items of
// each sensor port "121xx" / "122xx", the crossover "12001" to "12004").
//
// Knobs (through ValveSimulator::withState(fn), fn(state.config)):
//   sensorEx               the value text of each item by its number ("12111" ...): what "i:" + number
//                          returns after the command, and what "s:" + number + value replaces. A write
//                          of an index item without a decimal integer is refused ("E:000002").
//   refuseReads, silentReads   (ValveSimConfig.h) work on these reads as on every other.

#include <QByteArray>
#include <QMap>

class ValveSimModel;

// Starting values that describe the valve's two sensors: port 1 a 1000 Torr gauge, port 2 a
// 0.25 mbar gauge, both selected, soft crossover between 2 % and 5 %.
QMap<QByteArray, QByteArray> simSensorExDefaults();

// Adds the reads and writes of every item to the model (called by its constructor).
void installSimSensorExCommands(ValveSimModel &model);
