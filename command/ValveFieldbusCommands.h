#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The EtherCAT and Profibus commands (row kinds in ValveCommandRows.h); the process-data item
// writes take their index and are built in ValveSProviderFieldbus.cpp.
#define VALVE_FIELDBUS_COMMANDS(X) \
    X##_READ(InterfaceConfigEthCATDi, "i:2601", 6, ValveResponseInterfaceConfigEthCATDiDto, InterfaceConfigEthCATDi, ValveReplyParsers::ethCATDi, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigEthCATDi, WrittenInterfaceConfigEthCATDi, Status) \
    X##_READ(InterfaceConfigEthCATDo, "i:2611", 6, ValveResponseInterfaceConfigEthCATDoDto, InterfaceConfigEthCATDo, ValveReplyParsers::ethCATDo, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigEthCATDo, WrittenInterfaceConfigEthCATDo, Status) \
    X##_READ(InterfaceCfgEthCATDevID, "i:25", 8, ValveResponseInterfaceConfigEthCATDevIDDto, InterfaceCfgEthCATDevID, ValveReplyParsers::ethCATDevID, None, keep) \
    X##_READ_INDEXED(InterfaceConfigEthCATPDODataType, InterfaceCfgEthCATPDODataType, "i:23", 2, 6, ValveResponseInterfaceConfigEthCATPDODataTypeDto, ValveReplyParsers::ethCATPDODataType) \
    X##_WRITE_OWN(setInterfaceConfigEthCATPDODataType, WrittenInterfaceCfgEthCATPDODataType, Status) \
    X##_READ_INDEXED(InterfaceConfigEthCATPDORange, InterfaceCfgEthCATPDORange, "i:24", 2, 0, ValveResponseInterfaceConfigEthCATPDORangeDto, ValveReplyParsers::ethCATPDORange) \
    X##_WRITE_OWN(setInterfaceConfigEthCATPDORange, WrittenInterfaceCfgEthCATPDORange, Status) \
    X##_READ(InterfaceCfgFieldbusNodeAddr, "i:20", 8, ValveResponseInterfaceConfigFieldbusNodeAddrDto, InterfaceCfgFieldbusNodeAddr, ValveReplyParsers::fieldbusNodeAddr, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigFieldbusNodeAddr, WrittenInterfaceCfgFieldbusNodeAddr, Status) \
    X##_READ(InterfaceStatusEtherCAT, "i:40", 8, ValveResponseInterfaceStatusEtherCATDto, InterfaceStatusEtherCAT, ValveReplyParsers::ethCATStatus, None, keep)
// clang-format on
