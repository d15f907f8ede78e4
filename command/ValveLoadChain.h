#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The load chain, one row a step in the order of the steps: the read the step sends
// (read<Item>, answered by staticProcRead<Item>). A FALLBACK row also names the read that
// stands in when the valve refuses the step's own read; a good answer to a stand-in moves the
// load past the step whose read it is (or, for a read of no step, past the step that names it).
#define VALVE_LOAD_CHAIN(STEP, FALLBACK) \
    STEP(1, ValveID) \
    STEP(2, FirmwareVersion) \
    STEP(3, HWConfig) \
    STEP(4, SensorScale) \
    STEP(5, SensorConfig) \
    STEP(6, Sensor01Offset) \
    STEP(7, Sensor02Offset) \
    STEP(8, DisplayConfig) \
    FALLBACK(9, AdaptiveControlGainFactor, SelectControlMode) \
    STEP(10, AdaptiveControlDeltaFactor) \
    STEP(11, AdaptiveControlSensorDelay) \
    STEP(12, AdaptiveControlRampTime) \
    STEP(13, AdaptiveControlRampMode) \
    STEP(14, Fixed1ControlPGain) \
    STEP(15, Fixed1ControlIGain) \
    STEP(16, Fixed1ControlRampTime) \
    STEP(17, Fixed1ControlRampMode) \
    STEP(18, Fixed1ControlDirection) \
    STEP(19, Fixed2ControlPGain) \
    STEP(20, Fixed2ControlIGain) \
    STEP(21, Fixed2ControlRampTime) \
    STEP(22, Fixed2ControlRampMode) \
    STEP(23, Fixed2ControlDirection) \
    FALLBACK(24, SelectControlMode, PressureCtrlConfig) \
    STEP(25, SetPoint01) \
    STEP(26, SetPoint02) \
    STEP(27, SetPoint03) \
    STEP(28, SetPoint04) \
    STEP(29, SetPoint05) \
    STEP(30, SetPoint06) \
    STEP(31, ValveMaxSpeed)
// clang-format on
