#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The extended sensor items: numbered values read with "i:" and written with "s:", each
// followed by the item's number (and, for a write, the value). The provider keeps none of
// them and parses none: a read hands its trimmed payload on as text.
//   ITEM(Item, number, kind, arg)
// kind Index: the write takes an int, sent in plain decimal; a read reply must carry a value.
// kind Text:  the write takes a text, sent exactly as given; any read reply is taken.
// read<Item>, set<Item>, staticProcRead<Item> / procRead<Item> and the reply signals
// signalEventReaded<Item> / signalEventWritten<Item> follow from each row; every write runs the
// status handler first. Rows are in the order the extended sensor setup works through them.

// The sixteen items of sensor port N (1 or 2): "12" N and the item's two-digit code.
#define VALVE_SENSOR_EX_ITEMS(ITEM, N, arg) \
    ITEM(S0##N##ExAnalActive, "12" #N "21", Index, arg) \
    ITEM(S0##N##ExSource, "12" #N "20", Index, arg) \
    ITEM(S0##N##ExUnit, "12" #N "10", Index, arg) \
    ITEM(S0##N##ExFullScale, "12" #N "11", Text, arg) \
    ITEM(S0##N##ExDigiValue, "12" #N "02", Text, arg) \
    ITEM(S0##N##ExZeroAdjEnable, "12" #N "31", Index, arg) \
    ITEM(S0##N##ExZeroAdjOffsetLimMin, "12" #N "32", Text, arg) \
    ITEM(S0##N##ExZeroAdjOffsetLimMax, "12" #N "33", Text, arg) \
    ITEM(S0##N##ExZeroAdjOffsetValue, "12" #N "30", Text, arg) \
    ITEM(S0##N##ExScaleOffset, "12" #N "18", Text, arg) \
    ITEM(S0##N##ExScale, "12" #N "19", Text, arg) \
    ITEM(S0##N##ExScaleZeroPoint, "12" #N "34", Index, arg) \
    ITEM(S0##N##ExFilterSec, "12" #N "17", Text, arg) \
    ITEM(S0##N##ExLogSensorLinearize, "12" #N "13", Index, arg) \
    ITEM(S0##N##ExLogSensorVoltPerDecade, "12" #N "15", Text, arg) \
    ITEM(S0##N##ExLogSensorVoltAtFullScale, "12" #N "16", Text, arg)

// The whole family: the selection of the two inputs (bit 0 sensor 1, bit 1 sensor 2), both
// ports, and the crossover between the sensors.
#define VALVE_SENSOR_EX_COMMANDS(ITEM, arg) \
    ITEM(SensorExSelection, "12000", Index, arg) \
    VALVE_SENSOR_EX_ITEMS(ITEM, 1, arg) \
    VALVE_SENSOR_EX_ITEMS(ITEM, 2, arg) \
    ITEM(CrossoverMod, "12001", Index, arg) \
    ITEM(CrossoverLow, "12003", Text, arg) \
    ITEM(CrossoverHigh, "12004", Text, arg) \
    ITEM(CrossoverDela, "12002", Text, arg)

// The value a write builder takes, by kind.
#define VALVE_SENSOR_EX_VALUE_Index int
#define VALVE_SENSOR_EX_VALUE_Text QString
// clang-format on
