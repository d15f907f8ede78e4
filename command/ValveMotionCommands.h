#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Motion, actions and the six set points (row kinds in ValveCommandRows.h).
#define VALVE_SET_POINT_COMMANDS(X, n) \
    X##_READ(SetPoint##n, "j:" #n, 8, ValveResponseSetPointDto, SetPoint##n, ValveReplyParsers::setPoint, Any, storeSetPoint##n) \
    X##_WRITE_OWN(setSetPoint##n, WrittenSetPoint##n, NoStatus)

#define VALVE_MOTION_COMMANDS(X) \
    X##_ACTION(openPosition, WrittenOpenPosition, "O:", Status) \
    X##_ACTION(closePosition, WrittenClosePosition, "C:", Status) \
    X##_ACTION(softOpen, WrittenSoftOpen, "OS:", Status) \
    X##_ACTION(softClose, WrittenSoftClose, "CS:", Status) \
    X##_ACTION(holdPosition, WrittenHoldPosition, "H:", Status) \
    X##_NUMBER(setTargetPosition, WrittenPosition, "R:", 6, Status) \
    X##_NUMBER(setTargetPressure, WrittenPressure, "S:", 8, Status) \
    X##_SWITCH(setSimulation, WrittenSimulation, "c:90", Status) \
    X##_SWITCH(setTestMode, WrittenTestMode, "n:01", Status) \
    X##_ACTION(encoderZero, WrittenEncoderZero, "n:0201", Status) \
    X##_ACTION(sensorZero, WrittenSensorZero, "Z:", Status) \
    X##_WRITE_OWN(setAdcGainZero, WrittenAdcGainZero, Status) \
    X##_NUMBER(setValveSpeed, WrittenValveSpeed, "V:00", 4, Status) \
    VALVE_SET_POINT_COMMANDS(X, 01) \
    VALVE_SET_POINT_COMMANDS(X, 02) \
    VALVE_SET_POINT_COMMANDS(X, 03) \
    VALVE_SET_POINT_COMMANDS(X, 04) \
    VALVE_SET_POINT_COMMANDS(X, 05) \
    VALVE_SET_POINT_COMMANDS(X, 06)
// clang-format on
