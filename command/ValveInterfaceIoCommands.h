#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Logic I/O and serial (RS232/RS485) interface commands (row kinds in ValveCommandRows.h).
// "i:20" answers in the layout of the module the valve carries; the read the dialog names
// decides which layout is parsed.
#define VALVE_INTERFACE_IO_COMMANDS(X) \
    X##_READ(InterfaceConfigLogic, "i:20", 8, ValveResponseInterfaceConfigLogicDto, InterfaceConfigLogic, ValveReplyParsers::interfaceConfigLogic, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigLogic, WrittenInterfaceConfigLogic, Status) \
    X##_READ(InterfaceStatusLogic, "x:02", 20, ValveResponseInterfaceStatusLogicDto, InterfaceStatusLogic, ValveReplyParsers::interfaceStatusLogic, None, keep) \
    X##_READ(InterfaceCfgRS232, "i:20", 8, ValveResponseInterfaceConfigRS232Dto, InterfaceCfgRS232, ValveReplyParsers::interfaceConfigRS232, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigRS232, WrittenInterfaceCfgRS232, Status) \
    X##_READ(InterfaceCfgRS485, "i:22", 8, ValveResponseInterfaceConfigRS485Dto, InterfaceCfgRS485, ValveReplyParsers::interfaceConfigRS485, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigRS485, WrittenInterfaceCfgRS485, Status) \
    X##_READ(InterfaceCfgRS232Range, "i:21", 8, ValveResponseInterfaceConfigRS232RangeDto, InterfaceCfgRS232Range, ValveReplyParsers::interfaceConfigRS232Range, None, keep) \
    X##_WRITE_OWN(setInterfaceConfigRS232Range, WrittenInterfaceCfgRS232Range, Status) \
    X##_READ(InterfaceStatusRS232, "i:40", 8, ValveResponseInterfaceStatusRS232Dto, InterfaceStatusRS232, ValveReplyParsers::interfaceStatusRS232, None, keep) \
    VALVE_ETHERNET_ATTRIBUTES(X)

// The Ethernet module's attributes, each a read and its write, in the order the setup dialog
// steps through them. Every reply to a read begins "a:7302" alone; a write's text goes out as
// given.
#define VALVE_ETHERNET_ATTRIBUTES(X) \
    X##_READ_PREFIXED(InterfaceEthernetIP, "a:7302ATg04", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetIP, WrittenInterfaceEthernetIP, "a:7302AT04", Status, "[") \
    X##_READ_PREFIXED(InterfaceEthernetSubnet, "a:7302ATg05", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetSubnet, WrittenInterfaceEthernetSubnet, "a:7302AT05", Status, "[") \
    X##_READ_PREFIXED(InterfaceEthernetGateway, "a:7302ATg06", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetGateway, WrittenInterfaceEthernetGateway, "a:7302AT06", Status, "[") \
    X##_READ_PREFIXED(InterfaceEthernetDHCP, "a:7302ATg07", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetDHCP, WrittenInterfaceEthernetDHCP, "a:7302AT07", Status, "[") \
    X##_READ_PREFIXED(InterfaceEthernetPort01, "a:7302ATg09", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetPort01, WrittenInterfaceEthernetPort01, "a:7302AT09", Status, "[") \
    X##_READ_PREFIXED(InterfaceEthernetPort02, "a:7302ATg10", "a:7302", 0, ValveResponseSimpleValueDto, ValveReplyParsers::textValue<ValveResponseSimpleValueDto>) \
    X##_TEXT(setInterfaceEthernetPort02, WrittenInterfaceEthernetPort02, "a:7302AT10", Status, "[")
// clang-format on
