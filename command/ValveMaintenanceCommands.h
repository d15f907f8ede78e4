#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Maintenance and diagnostics (row kinds in ValveCommandRows.h): the valve-parameter write
// bracket, resets, reboot, fatal errors and warnings, cycle counters, the power-fail option.
// No load step asks for them and no reply touches the cache. A parameter's index is two digits.
#define VALVE_MAINTENANCE_COMMANDS(X) \
    X##_ACTION(setValveParamStart, WrittenValveParamStart, "a:9901", NoStatus) \
    X##_WRITE_INDEXED(setValveParam, WrittenValveParam, "a:10", 2, QString, ValveCommandText::asGiven, NoStatus, "[") \
    X##_READ_INDEXED(ValveParam, ValveParam, "b:10", 2, 6, ValveResponseValveParamDto, ValveReplyParsers::echoedValveParam) \
    X##_ACTION(setValveParamEnd, WrittenValveParamEnd, "a:9900", NoStatus) \
    X##_ACTION(factoryReset, WrittenFactoryReset, "f:01", Status) \
    X##_ACTION(resetValveParams, WrittenValveParamReset, "f:03", Status) \
    X##_ACTION(reboot, WrittenReboot, "c:8201", Status) \
    X##_READ(FatalErrStatus, "i:50", 3, ValveResponseFatalErrStatusDto, FatalErrStatus, ValveReplyParsers::fatalErrStatus, None, keep) \
    X##_READ(Warnings, "i:51", 8, ValveResponseWarningsDto, Warnings, ValveReplyParsers::warnings, None, keep) \
    X##_READ(FatalErr01Pos, "b:3310", 20, ValveResponseFatalErrPosDto, FatalErr01Pos, ValveReplyParsers::fatalErrPos, None, keep) \
    X##_READ(FatalErr02Pos, "b:3311", 20, ValveResponseFatalErrPosDto, FatalErr02Pos, ValveReplyParsers::fatalErrPos, None, keep) \
    X##_READ(FatalErr03Pos, "b:3312", 20, ValveResponseFatalErrPosDto, FatalErr03Pos, ValveReplyParsers::fatalErrPos, None, keep) \
    X##_READ(ControlCycles, "i:70", 10, ValveResponseControlCyclesDto, ControlCycles, ValveReplyParsers::cycleCount<ValveResponseControlCyclesDto>, None, keep) \
    X##_READ(IsolationCycles, "i:71", 10, ValveResponseIsolationCyclesDto, IsolationCycles, ValveReplyParsers::cycleCount<ValveResponseIsolationCyclesDto>, None, keep) \
    X##_READ(TotalControlCycles, "b:3070", 10, ValveResponseTotalControlCyclesDto, TotalControlCycles, ValveReplyParsers::cycleCount<ValveResponseTotalControlCyclesDto>, None, keep) \
    X##_READ(TotalIsolationCycles, "b:3071", 10, ValveResponseTotalIsolationCyclesDto, TotalIsolationCycles, ValveReplyParsers::cycleCount<ValveResponseTotalIsolationCyclesDto>, None, keep) \
    X##_ACTION(resetControlCycles, WrittenControlCyclesReset, "c:2000", Status) \
    X##_ACTION(resetIsolationCycles, WrittenIsolationCyclesReset, "c:2100", Status) \
    X##_SWITCH(setEnablePFO, WrittenEnablePFO, "c:10", Status) \
    X##_READ(PFOCurrentVoltage, "b:3244", 8, ValveResponsePFOCurrentVoltageDto, PFOCurrentVoltage, ValveReplyParsers::pfoCurrentVoltage, None, keep) \
    X##_READ(PFOPerformedCycles, "b:3044", 10, ValveResponsePFOPerformedCyclesDto, PFOPerformedCycles, ValveReplyParsers::pfoPerformedCycles, None, keep)
// clang-format on
