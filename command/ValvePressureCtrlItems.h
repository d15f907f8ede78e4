#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The basic configuration and the control-mode selection (row kinds in ValveCommandRows.h).
#define VALVE_PRESSURE_CTRL_COMMANDS(X) \
    X##_READ(PressureCtrlConfig, "i:02", 8, ValveResponsePressureCtrlConfigDto, PressureCtrlConfig, ValveReplyParsers::pressureCtrlConfig, Any, storePressureCtrlConfig) \
    X##_WRITE_OWN(setPressureCtrlConfig, WrittenPressureCtrlConfig, Status) \
    X##_READ(SelectControlMode, "i:02Z00", 1, ValveResponseSelControlModeDto, SelControlMode, ValveReplyParsers::selectControlMode, Any, storeSelectControlMode) \
    X##_WRITE_OWN(setSelectControlMode, WrittenSelectControlMode, Status)

// The fifteen controller parameters, each once:
//   TEXT(Item, command after "i:"/"s:", minimum reply length, short name, record, Log or NoLog)
//   DIGIT(...) likewise for the one-digit values.
// Log: the write builder logs its signature and command.
// The short name is that of the reply signals (signalEventReaded<Short>, signalEventWritten<Short>)
// and of the cached copy, which every good reply refreshes whoever asked; read<Item>,
// set<Item>, procRead<Item>, procWritten<Item> use the item. Each write runs the status
// handler first; a text goes out as the caller gives it, a digit in plain decimal.
#define VALVE_PRESSURE_CTRL_ITEMS(TEXT, DIGIT) \
    TEXT(AdaptiveControlGainFactor, "02A04", 0, AdapGainFactor, ValveResponseGainFactorDto, NoLog) \
    TEXT(AdaptiveControlDeltaFactor, "02A05", 0, AdapDeltaFactor, ValveResponseDeltaFactorDto, NoLog) \
    TEXT(AdaptiveControlSensorDelay, "02A00", 0, AdapSensorDelay, ValveResponseSensorDelayDto, NoLog) \
    TEXT(AdaptiveControlRampTime, "02A01", 0, AdapRampTime, ValveResponseRampTimeDto, Log) \
    DIGIT(AdaptiveControlRampMode, "02A02", 1, AdapRampMode, ValveResponseRampModeDto, NoLog) \
    TEXT(Fixed1ControlPGain, "02B04", 0, Fixed1PGain, ValveResponsePGainDto, NoLog) \
    TEXT(Fixed1ControlIGain, "02B05", 0, Fixed1IGain, ValveResponseIGainDto, NoLog) \
    TEXT(Fixed1ControlRampTime, "02B01", 0, Fixed1RampTime, ValveResponseRampTimeDto, NoLog) \
    DIGIT(Fixed1ControlRampMode, "02B02", 1, Fixed1RampMode, ValveResponseRampModeDto, NoLog) \
    DIGIT(Fixed1ControlDirection, "02B03", 1, Fixed1CtrlDir, ValveResponseCtrlDirDto, NoLog) \
    TEXT(Fixed2ControlPGain, "02C04", 0, Fixed2PGain, ValveResponsePGainDto, NoLog) \
    TEXT(Fixed2ControlIGain, "02C05", 0, Fixed2IGain, ValveResponseIGainDto, NoLog) \
    TEXT(Fixed2ControlRampTime, "02C01", 0, Fixed2RampTime, ValveResponseRampTimeDto, NoLog) \
    DIGIT(Fixed2ControlRampMode, "02C02", 1, Fixed2RampMode, ValveResponseRampModeDto, NoLog) \
    DIGIT(Fixed2ControlDirection, "02C03", 1, Fixed2CtrlDir, ValveResponseCtrlDirDto, NoLog)
// clang-format on
