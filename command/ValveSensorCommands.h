#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Basic sensor commands (row kinds in ValveCommandRows.h).
#define VALVE_SENSOR_COMMANDS(X) \
    X##_READ(SensorScale, "j:00", 24, ValveResponseSensorScaleDto, SensorScale, ValveReplyParsers::sensorScale, Own, storeSensorScale) \
    X##_WRITE_OWN(setSensorScale, WrittenSensorScale, NoStatus) \
    X##_READ(SensorConfig, "i:01", 8, ValveResponseSensorConfigDto, SensorConfig, ValveReplyParsers::sensorConfig, Own, storeSensorConfig) \
    X##_WRITE_OWN(setSensorConfig, WrittenSensorConfig, Status) \
    X##_READ(Sensor01Offset, "i:60", 8, ValveResponseSensorOffsetDto, Sensor01Offset, ValveReplyParsers::sensorOffset, Own, storeSensor01Offset) \
    X##_READ(Sensor02Offset, "i:61", 8, ValveResponseSensorOffsetDto, Sensor02Offset, ValveReplyParsers::sensorOffset, Own, storeSensor02Offset) \
    X##_READ(SensorOffset, "x:06", 12, ValveResponseSensorOffsetValuesDto, SensorOffset, ValveReplyParsers::sensorOffsetValues, None, keep) \
    X##_READ(SensorValue, "x:03", 24, ValveResponseSensorValueDto, SensorValue, ValveReplyParsers::sensorValue, None, keep)
// clang-format on
