#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The fifteen controller parameters, in the order the load reads them (row kinds in
// ValveCommandRows.h). Every good reply refreshes the cached copy, whoever asked; a text goes
// out as the caller gives it, a digit in plain decimal, neither refused (the valve's answer is
// the only guard).
#define VALVE_PRESSURE_CTRL_ITEMS(X) \
    X##_READ(AdaptiveControlGainFactor, "i:02A04", 0, ValveResponseGainFactorDto, AdapGainFactor, ValveReplyParsers::textValue<ValveResponseGainFactorDto>, Any, updateAdapGainFactor) \
    X##_TEXT(setAdaptiveControlGainFactor, WrittenAdapGainFactor, "s:02A04", Status, nullptr) \
    X##_READ(AdaptiveControlDeltaFactor, "i:02A05", 0, ValveResponseDeltaFactorDto, AdapDeltaFactor, ValveReplyParsers::textValue<ValveResponseDeltaFactorDto>, Any, updateAdapDeltaFactor) \
    X##_TEXT(setAdaptiveControlDeltaFactor, WrittenAdapDeltaFactor, "s:02A05", Status, nullptr) \
    X##_READ(AdaptiveControlSensorDelay, "i:02A00", 0, ValveResponseSensorDelayDto, AdapSensorDelay, ValveReplyParsers::textValue<ValveResponseSensorDelayDto>, Any, updateAdapSensorDelay) \
    X##_TEXT(setAdaptiveControlSensorDelay, WrittenAdapSensorDelay, "s:02A00", Status, nullptr) \
    X##_READ(AdaptiveControlRampTime, "i:02A01", 0, ValveResponseRampTimeDto, AdapRampTime, ValveReplyParsers::textValue<ValveResponseRampTimeDto>, Any, updateAdapRampTime) \
    X##_TEXT(setAdaptiveControlRampTime, WrittenAdapRampTime, "s:02A01", Status, "[") \
    X##_READ(AdaptiveControlRampMode, "i:02A02", 1, ValveResponseRampModeDto, AdapRampMode, ValveReplyParsers::digitValue<ValveResponseRampModeDto>, Any, updateAdapRampMode) \
    X##_NUMBER(setAdaptiveControlRampMode, WrittenAdapRampMode, "s:02A02", 0, Status) \
    VALVE_PRESSURE_CTRL_FIXED_SET(X, 1, "B") \
    VALVE_PRESSURE_CTRL_FIXED_SET(X, 2, "C")

// The five parameters of fixed controller N (1 or 2), whose commands carry the letter set.
#define VALVE_PRESSURE_CTRL_FIXED_SET(X, N, set) \
    X##_READ(Fixed##N##ControlPGain, "i:02" set "04", 0, ValveResponsePGainDto, Fixed##N##PGain, ValveReplyParsers::textValue<ValveResponsePGainDto>, Any, updateFixed##N##PGain) \
    X##_TEXT(setFixed##N##ControlPGain, WrittenFixed##N##PGain, "s:02" set "04", Status, nullptr) \
    X##_READ(Fixed##N##ControlIGain, "i:02" set "05", 0, ValveResponseIGainDto, Fixed##N##IGain, ValveReplyParsers::textValue<ValveResponseIGainDto>, Any, updateFixed##N##IGain) \
    X##_TEXT(setFixed##N##ControlIGain, WrittenFixed##N##IGain, "s:02" set "05", Status, nullptr) \
    X##_READ(Fixed##N##ControlRampTime, "i:02" set "01", 0, ValveResponseRampTimeDto, Fixed##N##RampTime, ValveReplyParsers::textValue<ValveResponseRampTimeDto>, Any, updateFixed##N##RampTime) \
    X##_TEXT(setFixed##N##ControlRampTime, WrittenFixed##N##RampTime, "s:02" set "01", Status, nullptr) \
    X##_READ(Fixed##N##ControlRampMode, "i:02" set "02", 1, ValveResponseRampModeDto, Fixed##N##RampMode, ValveReplyParsers::digitValue<ValveResponseRampModeDto>, Any, updateFixed##N##RampMode) \
    X##_NUMBER(setFixed##N##ControlRampMode, WrittenFixed##N##RampMode, "s:02" set "02", 0, Status) \
    X##_READ(Fixed##N##ControlDirection, "i:02" set "03", 1, ValveResponseCtrlDirDto, Fixed##N##CtrlDir, ValveReplyParsers::digitValue<ValveResponseCtrlDirDto>, Any, updateFixed##N##CtrlDir) \
    X##_NUMBER(setFixed##N##ControlDirection, WrittenFixed##N##CtrlDir, "s:02" set "03", 0, Status)

// The basic configuration, the control-mode selection and the parameters.
#define VALVE_PRESSURE_CTRL_COMMANDS(X) \
    X##_READ(PressureCtrlConfig, "i:02", 8, ValveResponsePressureCtrlConfigDto, PressureCtrlConfig, ValveReplyParsers::pressureCtrlConfig, Any, storePressureCtrlConfig) \
    X##_WRITE_OWN(setPressureCtrlConfig, WrittenPressureCtrlConfig, Status) \
    X##_READ(SelectControlMode, "i:02Z00", 1, ValveResponseSelControlModeDto, SelControlMode, ValveReplyParsers::selectControlMode, Any, storeSelectControlMode) \
    X##_WRITE_OWN(setSelectControlMode, WrittenSelectControlMode, Status) \
    VALVE_PRESSURE_CTRL_ITEMS(X)
// clang-format on
