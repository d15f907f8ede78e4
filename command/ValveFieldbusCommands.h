#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The EtherCAT and Profibus commands (row kinds in ValveCommandRows.h); the twelve process-data
// items are indexed by two digits.
#define VALVE_FIELDBUS_COMMANDS(X) \
    X##_READ(InterfaceConfigEthCATDi, "i:2601", 6, ValveResponseInterfaceConfigEthCATDiDto, InterfaceConfigEthCATDi, ValveReplyParsers::ethCATDi, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigEthCATDi, WrittenInterfaceConfigEthCATDi, Status) \
    X##_READ(InterfaceConfigEthCATDo, "i:2611", 6, ValveResponseInterfaceConfigEthCATDoDto, InterfaceConfigEthCATDo, ValveReplyParsers::ethCATDo, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigEthCATDo, WrittenInterfaceConfigEthCATDo, Status) \
    X##_READ(InterfaceCfgEthCATDevID, "i:25", 8, ValveResponseInterfaceConfigEthCATDevIDDto, InterfaceCfgEthCATDevID, ValveReplyParsers::ethCATDevID, None, keep) \
    X##_READ_INDEXED(InterfaceConfigEthCATPDODataType, InterfaceCfgEthCATPDODataType, "i:23", 2, 6, ValveResponseInterfaceConfigEthCATPDODataTypeDto, ValveReplyParsers::ethCATPDODataType) \
    X##_WRITE_INDEXED(setInterfaceConfigEthCATPDODataType, WrittenInterfaceCfgEthCATPDODataType, "s:23", 2, int, ValveCommandText::digitThenZeros, Status, "[mivu_debug][") \
    X##_READ_INDEXED(InterfaceConfigEthCATPDORange, InterfaceCfgEthCATPDORange, "i:24", 2, 0, ValveResponseInterfaceConfigEthCATPDORangeDto, ValveReplyParsers::ethCATPDORange) \
    X##_WRITE_INDEXED(setInterfaceConfigEthCATPDORange, WrittenInterfaceCfgEthCATPDORange, "s:24", 2, QString, ValveCommandText::asGiven, Status, "[mivu_debug][") \
    X##_READ(InterfaceCfgFieldbusNodeAddr, "i:20", 8, ValveResponseInterfaceConfigFieldbusNodeAddrDto, InterfaceCfgFieldbusNodeAddr, ValveReplyParsers::fieldbusNodeAddr, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigFieldbusNodeAddr, WrittenInterfaceCfgFieldbusNodeAddr, Status) \
    X##_READ(InterfaceStatusEtherCAT, "i:40", 8, ValveResponseInterfaceStatusEtherCATDto, InterfaceStatusEtherCAT, ValveReplyParsers::ethCATStatus, None, keep)
// clang-format on
