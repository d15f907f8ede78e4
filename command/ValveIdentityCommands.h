#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// Identity and configuration (row kinds in ValveCommandRows.h).
#define VALVE_IDENTITY_COMMANDS(X) \
    X##_READ(ValveID, "i:83", 0, ValveResponseValveIdDto, ValveID, ValveReplyParsers::valveId, Any, storeValveID) \
    X##_READ(FirmwareVersion, "i:82", 0, ValveResponseFirmwareVersionDto, FirmwareVersion, ValveReplyParsers::firmwareVersion, Load, storeFirmwareVersion) \
    X##_READ(HWConfig, "i:80", 8, ValveResponseHWConfigDto, HWConfig, ValveReplyParsers::hwConfig, Any, storeHWConfig) \
    X##_READ(DisplayConfig, "j:07", 24, ValveResponseDisplayConfigDto, DisplayConfig, ValveSProvider::parseDisplayConfig, Own, storeDisplayConfig) \
    X##_WRITE_OWN(setDisplayConfig, WrittenDisplayConfig, NoStatus) \
    X##_READ_OWN(ValveMaxSpeed, "i:69", 6, ValveResponseSimpleValueDto, ValveMaxSpeed) \
    X##_READ(ValveSetup, "i:04", 8, ValveResponseValveSetupDto, ValveSetup, ValveReplyParsers::valveSetup, None, keep) \
    X##_WRITE_OWN(setValveSetup, WrittenValveSetup, Status) \
    X##_WRITE_OWN(setAccess, WriteAccess, Status)

// Maintenance commands that no load step asks for.
#define VALVE_MAINTENANCE_COMMANDS(X) \
    X##_READ(FatalErrStatus, "i:50", 3, ValveResponseFatalErrStatusDto, FatalErrStatus, ValveReplyParsers::fatalErrStatus, None, keep) \
    X##_ACTION(factoryReset, WrittenFactoryReset, "f:01", Status)
// clang-format on
