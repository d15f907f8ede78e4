#pragma once

// The simulated valve's sensor inputs as the basic sensor commands see them.
//
// Knobs (through ValveSimulator::withState(fn), fn(state.config)):
//   simSetSensorVersion(config, 2)   the hardware configuration ("i:80") reports a second input.
//   sensorValuesFollowPressure       "x:03" follows the simulated pressure instead of sensorValue:
//                                    the resulting pressure is the status pressure, each sensor's
//                                    raw value its share of its own full scale (the low-range
//                                    sensor saturating at full scale).

struct SimValveConfig;
class ValveSimModel;

// Sensor version digit of "i:80" (1 one input, 2 two inputs).
void simSetSensorVersion(SimValveConfig &config, int version);

// Replaces the fixed "x:03" read with one that follows sensorValuesFollowPressure (called by the
// model's constructor).
void installSimSensorCommands(ValveSimModel &model);
