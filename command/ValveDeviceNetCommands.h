#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveCommandRows.h"

// The DeviceNet module's commands (row kinds in ValveCommandRows.h). The reads are also
// stepped through by their enumerator (ValveSProvider::DeviceNetRead); the digital input and
// output writes ("s:2601", "s:2611") have rules of their own.
#define VALVE_DEVICENET_COMMANDS(X) \
    X##_READ_AS(InterfaceConfigDNetMac, InterfaceCfgDNetMAC, "a:72500001", 2, ValveResponseInterfaceConfigDNetMacDto, DeviceNetCodec::mac, Log) \
    X##_READ_AS(InterfaceConfigDNetBaudrate, InterfaceCfgDNetBaudrate, "a:72500002", 2, ValveResponseInterfaceConfigDNetBaudrateDto, DeviceNetCodec::baudrate, Log) \
    X##_READ_AS(InterfaceConfigDNetOutputAss, InterfaceCfgDNetOutputAss, "a:72500004", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetInputAss, InterfaceCfgDNetInputAss, "a:72500005", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetDevStatus, InterfaceCfgDNetDevStatus, "a:72500008", 2, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetExStatus, InterfaceCfgDNetExStatus, "a:72500009", 2, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetPressureUnit, InterfaceCfgDNetPressureUnit, "a:7250000A", 4, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetPosUnit, InterfaceCfgDNetPosUnit, "a:7250000B", 4, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetSensor01Gain, InterfaceCfgDNetSensor01Gain, "a:7250000D", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetSensor02Gain, InterfaceCfgDNetSensor02Gain, "a:7250000E", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetPosGain, InterfaceCfgDNetPosGain, "a:7250000F", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetDi, InterfaceCfgDNetDi, "i:2601", 6, ValveResponseInterfaceConfigDNetDiDto, DeviceNetCodec::digitalConfig<ValveResponseInterfaceConfigDNetDiDto>, Log) \
    X##_READ_AS(InterfaceConfigDNetDo, InterfaceCfgDNetDo, "i:2611", 6, ValveResponseInterfaceConfigDNetDoDto, DeviceNetCodec::digitalConfig<ValveResponseInterfaceConfigDNetDoDto>, Log) \
    X##_READ_AS(InterfaceDNetFirmwareID, InterfaceDNetFirmwareID, "b:7200", 0, ValveResponseInterfaceDNetFirmwareIDDto, DeviceNetCodec::text<ValveResponseInterfaceDNetFirmwareIDDto>, NoLog) \
    X##_READ_AS(InterfaceDNetSerialNum, InterfaceDNetSerialNum, "b:7201", 0, ValveResponseInterfaceDNetSerialNumDto, DeviceNetCodec::text<ValveResponseInterfaceDNetSerialNumDto>, NoLog) \
    X##_READ_AS(InterfaceStatusDNet, InterfaceStatusDNet, "i:40", 8, ValveResponseInterfaceStatusDNetDto, DeviceNetCodec::status, NoLog) \
    X##_TEXT(setInterfaceConfigDNetMacAddress, WrittenInterfaceConfigDNetMacAddr, "a:72500101", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetBaudrate, WrittenInterfaceConfigDNetBaudrate, "a:72500102", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetOutputAss, WrittenInterfaceConfigDNetOutputAss, "a:72500104", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetInputAss, WrittenInterfaceConfigDNetInputAss, "a:72500105", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetPressureUnit, WrittenInterfaceConfigDNetPressureUnit, "a:7250010A", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetPosUnit, WrittenInterfaceConfigDNetPosUnit, "a:7250010B", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetSensor01Gain, WrittenInterfaceConfigDNetSensor01Gain, "a:7250010D", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetSensor02Gain, WrittenInterfaceConfigDNetSensor02Gain, "a:7250010E", Status, "[mivu_debug]") \
    X##_TEXT(setInterfaceConfigDNetPosGain, WrittenInterfaceConfigDNetPosGain, "a:7250010F", Status, "[mivu_debug]")
// clang-format on
