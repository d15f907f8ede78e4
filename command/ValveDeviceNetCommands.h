#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The DeviceNet module's commands. Row kinds of this family:
//   X##_DNET_READ(Item, Reply, command, minimum payload length, record, parser, Log or NoLog)
//       read<Item>(requester, tag) sends command, which is also the reply prefix; the handler
//       pair staticProcRead<Reply> / procRead<Reply> fills the record with parser(payload,
//       record) on a good reply and hands it to any requester but the provider as
//       signalEventReaded<Reply>. Log: the builder logs its signature.
//   X##_DNET_WRITE(Item, Reply, head)
//       set<Item>(QString value, requester, tag) sends head + value unchanged; the reply goes
//       to staticProcWritten<Reply>, which passes it on as signalEventWritten<Reply>.
// The digital input and output writes ("s:2601", "s:2611") have rules of their own.
#define VALVE_DEVICENET_COMMANDS(X) \
    X##_DNET_READ(InterfaceConfigDNetMac, InterfaceCfgDNetMAC, "a:72500001", 2, ValveResponseInterfaceConfigDNetMacDto, DeviceNetCodec::mac, Log) \
    X##_DNET_READ(InterfaceConfigDNetBaudrate, InterfaceCfgDNetBaudrate, "a:72500002", 2, ValveResponseInterfaceConfigDNetBaudrateDto, DeviceNetCodec::baudrate, Log) \
    X##_DNET_READ(InterfaceConfigDNetOutputAss, InterfaceCfgDNetOutputAss, "a:72500004", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetInputAss, InterfaceCfgDNetInputAss, "a:72500005", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetDevStatus, InterfaceCfgDNetDevStatus, "a:72500008", 2, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetExStatus, InterfaceCfgDNetExStatus, "a:72500009", 2, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetPressureUnit, InterfaceCfgDNetPressureUnit, "a:7250000A", 4, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetPosUnit, InterfaceCfgDNetPosUnit, "a:7250000B", 4, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetSensor01Gain, InterfaceCfgDNetSensor01Gain, "a:7250000D", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetSensor02Gain, InterfaceCfgDNetSensor02Gain, "a:7250000E", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetPosGain, InterfaceCfgDNetPosGain, "a:7250000F", 8, ValveResponseSimpleValueDto, DeviceNetCodec::text<ValveResponseSimpleValueDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetDi, InterfaceCfgDNetDi, "i:2601", 6, ValveResponseInterfaceConfigDNetDiDto, DeviceNetCodec::digitalConfig<ValveResponseInterfaceConfigDNetDiDto>, Log) \
    X##_DNET_READ(InterfaceConfigDNetDo, InterfaceCfgDNetDo, "i:2611", 6, ValveResponseInterfaceConfigDNetDoDto, DeviceNetCodec::digitalConfig<ValveResponseInterfaceConfigDNetDoDto>, Log) \
    X##_DNET_READ(InterfaceDNetFirmwareID, InterfaceDNetFirmwareID, "b:7200", 0, ValveResponseInterfaceDNetFirmwareIDDto, DeviceNetCodec::text<ValveResponseInterfaceDNetFirmwareIDDto>, NoLog) \
    X##_DNET_READ(InterfaceDNetSerialNum, InterfaceDNetSerialNum, "b:7201", 0, ValveResponseInterfaceDNetSerialNumDto, DeviceNetCodec::text<ValveResponseInterfaceDNetSerialNumDto>, NoLog) \
    X##_DNET_READ(InterfaceStatusDNet, InterfaceStatusDNet, "i:40", 8, ValveResponseInterfaceStatusDNetDto, DeviceNetCodec::status, NoLog) \
    X##_DNET_WRITE(InterfaceConfigDNetMacAddress, InterfaceConfigDNetMacAddr, "a:72500101") \
    X##_DNET_WRITE(InterfaceConfigDNetBaudrate, InterfaceConfigDNetBaudrate, "a:72500102") \
    X##_DNET_WRITE(InterfaceConfigDNetOutputAss, InterfaceConfigDNetOutputAss, "a:72500104") \
    X##_DNET_WRITE(InterfaceConfigDNetInputAss, InterfaceConfigDNetInputAss, "a:72500105") \
    X##_DNET_WRITE(InterfaceConfigDNetPressureUnit, InterfaceConfigDNetPressureUnit, "a:7250010A") \
    X##_DNET_WRITE(InterfaceConfigDNetPosUnit, InterfaceConfigDNetPosUnit, "a:7250010B") \
    X##_DNET_WRITE(InterfaceConfigDNetSensor01Gain, InterfaceConfigDNetSensor01Gain, "a:7250010D") \
    X##_DNET_WRITE(InterfaceConfigDNetSensor02Gain, InterfaceConfigDNetSensor02Gain, "a:7250010E") \
    X##_DNET_WRITE(InterfaceConfigDNetPosGain, InterfaceConfigDNetPosGain, "a:7250010F")
// clang-format on
