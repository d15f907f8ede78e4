#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The extended sensor items: numbered values read with "i:" and written with "s:", each
// followed by the item's number (and, for a write, the value). The provider keeps none of
// them and parses none: a read hands its trimmed payload on as text. Items are in the order
// the extended sensor setup works through them, which is also the backup's order.
//   ITEM(Item, number, kind, arg)
// kind Index: the write takes an int, sent in plain decimal; a read reply must carry a value.
// kind Text:  the write takes a text, sent exactly as given; any read reply is taken.
// Each item has the reply signals signalEventReaded<Item> / signalEventWritten<Item>
// (ValveSProviderReplySignalTable.h).

// The sixteen items of sensor port N (1 or 2): "12" N and the item's two-digit code.
#define VALVE_SENSOR_EX_PORT(ITEM, N, arg) \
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
#define VALVE_SENSOR_EX_ITEMS(ITEM, arg) \
    ITEM(SensorExSelection, "12000", Index, arg) \
    VALVE_SENSOR_EX_PORT(ITEM, 1, arg) \
    VALVE_SENSOR_EX_PORT(ITEM, 2, arg) \
    ITEM(CrossoverMod, "12001", Index, arg) \
    ITEM(CrossoverLow, "12003", Text, arg) \
    ITEM(CrossoverHigh, "12004", Text, arg) \
    ITEM(CrossoverDela, "12002", Text, arg)

// Each item as command rows (ValveCommandRows.h): read<Item> and set<Item>; every write runs
// the status handler first and logs its signature and command.
#define VALVE_SENSOR_EX_ROWS(item, number, kind, X) \
    X##_READ(item, "i:" number, VALVE_SENSOR_EX_LENGTH_##kind, ValveResponseSimpleValueDto, item, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>, None, keep) \
    X##_WRITE_VALUE(set##item, Written##item, "s:" number, VALVE_SENSOR_EX_VALUE_##kind, VALVE_SENSOR_EX_FORM_##kind, Status, "[mivu_debug][")
#define VALVE_SENSOR_EX_COMMANDS(X) VALVE_SENSOR_EX_ITEMS(VALVE_SENSOR_EX_ROWS, X)

// By kind: the read's minimum payload, the value a write takes and its form.
#define VALVE_SENSOR_EX_LENGTH_Index 1
#define VALVE_SENSOR_EX_LENGTH_Text 0
#define VALVE_SENSOR_EX_VALUE_Index int
#define VALVE_SENSOR_EX_VALUE_Text QString
#define VALVE_SENSOR_EX_FORM_Index ValveCommandText::decimal
#define VALVE_SENSOR_EX_FORM_Text ValveCommandText::asGiven
// clang-format on
