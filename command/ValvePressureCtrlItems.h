#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The fifteen controller parameters, each once:
//   TEXT(Item, command after "i:"/"s:", minimum reply length, short name, record, load step)
//   DIGIT(...) likewise for the one-digit values.
// The short name is that of the reply signals (signalEventReaded<Short>, signalEventWritten<Short>)
// and of the cached copy; read<Item>, set<Item>, procRead<Item>, procWritten<Item> use the item.
#define VALVE_PRESSURE_CTRL_ITEMS(TEXT, DIGIT) \
    TEXT(AdaptiveControlGainFactor, "02A04", 0, AdapGainFactor, ValveResponseGainFactorDto, 9) \
    TEXT(AdaptiveControlDeltaFactor, "02A05", 0, AdapDeltaFactor, ValveResponseDeltaFactorDto, 10) \
    TEXT(AdaptiveControlSensorDelay, "02A00", 0, AdapSensorDelay, ValveResponseSensorDelayDto, 11) \
    TEXT(AdaptiveControlRampTime, "02A01", 0, AdapRampTime, ValveResponseRampTimeDto, 12) \
    DIGIT(AdaptiveControlRampMode, "02A02", 1, AdapRampMode, ValveResponseRampModeDto, 13) \
    TEXT(Fixed1ControlPGain, "02B04", 0, Fixed1PGain, ValveResponsePGainDto, 14) \
    TEXT(Fixed1ControlIGain, "02B05", 0, Fixed1IGain, ValveResponseIGainDto, 15) \
    TEXT(Fixed1ControlRampTime, "02B01", 0, Fixed1RampTime, ValveResponseRampTimeDto, 16) \
    DIGIT(Fixed1ControlRampMode, "02B02", 1, Fixed1RampMode, ValveResponseRampModeDto, 17) \
    DIGIT(Fixed1ControlDirection, "02B03", 1, Fixed1CtrlDir, ValveResponseCtrlDirDto, 18) \
    TEXT(Fixed2ControlPGain, "02C04", 0, Fixed2PGain, ValveResponsePGainDto, 19) \
    TEXT(Fixed2ControlIGain, "02C05", 0, Fixed2IGain, ValveResponseIGainDto, 20) \
    TEXT(Fixed2ControlRampTime, "02C01", 0, Fixed2RampTime, ValveResponseRampTimeDto, 21) \
    DIGIT(Fixed2ControlRampMode, "02C02", 1, Fixed2RampMode, ValveResponseRampModeDto, 22) \
    DIGIT(Fixed2ControlDirection, "02C03", 1, Fixed2CtrlDir, ValveResponseCtrlDirDto, 23)
// clang-format on
