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
    X##_READ(InterfaceStatusRS232, "i:40", 8, ValveResponseInterfaceStatusRS232Dto, InterfaceStatusRS232, ValveReplyParsers::interfaceStatusRS232, None, keep)

// The Ethernet module's attributes, X(item, code): set<item>(text) writes "a:7302AT" code
// followed by the text; read<item> asks "a:7302ATg" code, answered "a:7302" and the text.
#define VALVE_ETHERNET_ATTRIBUTES(X) \
    X(InterfaceEthernetIP, "04") \
    X(InterfaceEthernetSubnet, "05") \
    X(InterfaceEthernetGateway, "06") \
    X(InterfaceEthernetDHCP, "07") \
    X(InterfaceEthernetPort01, "09") \
    X(InterfaceEthernetPort02, "10")
// clang-format on
