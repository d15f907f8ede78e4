#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveSensorExCommands.h"

// The provider's reply signals, in the order of its meta-object.
//   READ(Item, record type)  -> signalEventReaded<Item>(record type dto)
//   WRITE(Item)              -> signalEventWritten<Item>(ValveResponseDto dto)
//   WRITE_LOGGED(Item)       likewise; its handler logs the command and the reply

// The extended sensor family's items (ValveSensorExCommands.h) as reply signals.
#define VALVE_SENSOR_EX_READ(item, number, kind, READ) READ(item, ValveResponseSimpleValueDto)
#define VALVE_SENSOR_EX_WRITE(item, number, kind, WRITE) WRITE(item)

#define VALVE_READ_SIGNALS(READ) \
    READ(HWConfig, ValveResponseHWConfigDto) \
    READ(FirmwareVersion, ValveResponseFirmwareVersionDto) \
    READ(ValveID, ValveResponseValveIdDto) \
    READ(SensorConfig, ValveResponseSensorConfigDto) \
    READ(SensorOffset, ValveResponseSensorOffsetValuesDto) \
    READ(SensorValue, ValveResponseSensorValueDto) \
    READ(SensorSelection, ValveResponseSensorSelectionDto) \
    VALVE_SENSOR_EX_ITEMS(VALVE_SENSOR_EX_READ, READ) \
    READ(PressureCtrlConfig, ValveResponsePressureCtrlConfigDto) \
    READ(SelControlMode, ValveResponseSelControlModeDto) \
    READ(AdapGainFactor, ValveResponseGainFactorDto) \
    READ(AdapDeltaFactor, ValveResponseDeltaFactorDto) \
    READ(AdapSensorDelay, ValveResponseSensorDelayDto) \
    READ(AdapRampTime, ValveResponseRampTimeDto) \
    READ(AdapRampMode, ValveResponseRampModeDto) \
    READ(Fixed1PGain, ValveResponsePGainDto) \
    READ(Fixed1IGain, ValveResponseIGainDto) \
    READ(Fixed1RampTime, ValveResponseRampTimeDto) \
    READ(Fixed1RampMode, ValveResponseRampModeDto) \
    READ(Fixed1CtrlDir, ValveResponseCtrlDirDto) \
    READ(Fixed2PGain, ValveResponsePGainDto) \
    READ(Fixed2IGain, ValveResponseIGainDto) \
    READ(Fixed2RampTime, ValveResponseRampTimeDto) \
    READ(Fixed2RampMode, ValveResponseRampModeDto) \
    READ(Fixed2CtrlDir, ValveResponseCtrlDirDto) \
    READ(SoftDumpPGain, ValveResponsePGainDto) \
    READ(SoftDumpRampTime, ValveResponseRampTimeDto) \
    READ(SoftDumpRampMode, ValveResponseRampModeDto) \
    READ(ValveSetup, ValveResponseValveSetupDto) \
    READ(InterfaceConfigLogic, ValveResponseInterfaceConfigLogicDto) \
    READ(InterfaceConfigEthCATDi, ValveResponseInterfaceConfigEthCATDiDto) \
    READ(InterfaceConfigEthCATDo, ValveResponseInterfaceConfigEthCATDoDto) \
    READ(InterfaceCfgEthCATDevID, ValveResponseInterfaceConfigEthCATDevIDDto) \
    READ(InterfaceCfgEthCATPDODataType, ValveResponseInterfaceConfigEthCATPDODataTypeDto) \
    READ(InterfaceCfgEthCATPDORange, ValveResponseInterfaceConfigEthCATPDORangeDto) \
    READ(InterfaceCfgDNetMAC, ValveResponseInterfaceConfigDNetMacDto) \
    READ(InterfaceCfgDNetBaudrate, ValveResponseInterfaceConfigDNetBaudrateDto) \
    READ(InterfaceCfgDNetDataType, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetPosUnit, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetPosGain, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetPressureUnit, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetSensor01Gain, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetSensor02Gain, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetInputAss, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetOutputAss, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetDevStatus, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetExStatus, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgDNetDi, ValveResponseInterfaceConfigDNetDiDto) \
    READ(InterfaceCfgDNetDo, ValveResponseInterfaceConfigDNetDoDto) \
    READ(InterfaceCfgRS232, ValveResponseInterfaceConfigRS232Dto) \
    READ(InterfaceCfgRS485, ValveResponseInterfaceConfigRS485Dto) \
    READ(InterfaceCfgRS232Range, ValveResponseInterfaceConfigRS232RangeDto) \
    READ(InterfaceEthernetIP, ValveResponseSimpleValueDto) \
    READ(InterfaceEthernetSubnet, ValveResponseSimpleValueDto) \
    READ(InterfaceEthernetGateway, ValveResponseSimpleValueDto) \
    READ(InterfaceEthernetDHCP, ValveResponseSimpleValueDto) \
    READ(InterfaceEthernetPort01, ValveResponseSimpleValueDto) \
    READ(InterfaceEthernetPort02, ValveResponseSimpleValueDto) \
    READ(InterfaceCfgFieldbusNodeAddr, ValveResponseInterfaceConfigFieldbusNodeAddrDto) \
    READ(LearnStatus, ValveResponseLearnStatusDto) \
    READ(LearnPressureLimit, ValveResponseLearnPressureLimitDto) \
    READ(FatalErrStatus, ValveResponseFatalErrStatusDto) \
    READ(Warnings, ValveResponseWarningsDto) \
    READ(Sensor01Offset, ValveResponseSensorOffsetDto) \
    READ(Sensor02Offset, ValveResponseSensorOffsetDto) \
    READ(ControlCycles, ValveResponseControlCyclesDto) \
    READ(IsolationCycles, ValveResponseIsolationCyclesDto) \
    READ(SensorScale, ValveResponseSensorScaleDto) \
    READ(SetPoint01, ValveResponseSetPointDto) \
    READ(SetPoint02, ValveResponseSetPointDto) \
    READ(SetPoint03, ValveResponseSetPointDto) \
    READ(SetPoint04, ValveResponseSetPointDto) \
    READ(SetPoint05, ValveResponseSetPointDto) \
    READ(SetPoint06, ValveResponseSetPointDto) \
    READ(ValveMaxSpeed, ValveResponseSimpleValueDto) \
    READ(DisplayConfig, ValveResponseDisplayConfigDto) \
    READ(ValveParam, ValveResponseValveParamDto) \
    READ(TotalControlCycles, ValveResponseTotalControlCyclesDto) \
    READ(TotalIsolationCycles, ValveResponseTotalIsolationCyclesDto) \
    READ(PFOPerformedCycles, ValveResponsePFOPerformedCyclesDto) \
    READ(PFOCurrentVoltage, ValveResponsePFOCurrentVoltageDto) \
    READ(FatalErr01Pos, ValveResponseFatalErrPosDto) \
    READ(FatalErr02Pos, ValveResponseFatalErrPosDto) \
    READ(FatalErr03Pos, ValveResponseFatalErrPosDto) \
    READ(LearnParam, ValveResponseLearnParamDto) \
    READ(ValveStatus, ValveResponseValveStatusDto) \
    READ(InterfaceStatusLogic, ValveResponseInterfaceStatusLogicDto) \
    READ(InterfaceStatusEtherCAT, ValveResponseInterfaceStatusEtherCATDto) \
    READ(InterfaceDNetFirmwareID, ValveResponseInterfaceDNetFirmwareIDDto) \
    READ(InterfaceDNetSerialNum, ValveResponseInterfaceDNetSerialNumDto) \
    READ(InterfaceStatusDNet, ValveResponseInterfaceStatusDNetDto) \
    READ(InterfaceStatusRS232, ValveResponseInterfaceStatusRS232Dto)

#define VALVE_WRITE_SIGNALS(WRITE, WRITE_LOGGED) \
    WRITE(TraceMode) WRITE(Access) WRITE(EnablePFO) WRITE(ControlCyclesReset) \
    WRITE(IsolationCyclesReset) WRITE(Reboot) WRITE(LearnParam) WRITE(ValveParamStart) \
    WRITE(ValveParam) WRITE(ValveParamEnd) WRITE(FactoryReset) WRITE(ValveParamReset) \
    WRITE(LearnReset) WRITE(SensorConfig) \
    VALVE_SENSOR_EX_ITEMS(VALVE_SENSOR_EX_WRITE, WRITE) \
    WRITE(PressureCtrlConfig) WRITE(SelContrlMode) \
    WRITE(AdapGainFactor) WRITE(AdapDeltaFactor) WRITE(AdapSensorDelay) WRITE(AdapRampTime) \
    WRITE(AdapRampMode) \
    WRITE(Fixed1PGain) WRITE(Fixed1IGain) WRITE(Fixed1RampTime) WRITE(Fixed1RampMode) \
    WRITE(Fixed1CtrlDir) \
    WRITE(Fixed2PGain) WRITE(Fixed2IGain) WRITE(Fixed2RampTime) WRITE(Fixed2RampMode) \
    WRITE(Fixed2CtrlDir) \
    WRITE(ValveSetup) WRITE(InterfaceConfigLogic) WRITE(InterfaceConfigEthCATDi) \
    WRITE(InterfaceConfigEthCATDo) WRITE(InterfaceCfgEthCATDevID) \
    WRITE(InterfaceCfgEthCATPDODataType) WRITE(InterfaceCfgEthCATPDORange) \
    WRITE(InterfaceConfigDNetDi) WRITE(InterfaceConfigDNetDo) WRITE(InterfaceConfigDNetDataType) \
    WRITE(InterfaceConfigDNetMacAddr) WRITE(InterfaceConfigDNetBaudrate) \
    WRITE(InterfaceConfigDNetPosUnit) WRITE(InterfaceConfigDNetPosGain) \
    WRITE(InterfaceConfigDNetPressureUnit) WRITE(InterfaceConfigDNetSensor01Gain) \
    WRITE(InterfaceConfigDNetSensor02Gain) WRITE(InterfaceConfigDNetInputAss) \
    WRITE(InterfaceConfigDNetOutputAss) \
    WRITE(InterfaceCfgRS232) WRITE(InterfaceCfgRS485) WRITE(InterfaceCfgRS232Range) \
    WRITE(InterfaceEthernetIP) WRITE(InterfaceEthernetSubnet) WRITE(InterfaceEthernetGateway) \
    WRITE(InterfaceEthernetDHCP) WRITE(InterfaceEthernetPort01) WRITE(InterfaceEthernetPort02) \
    WRITE(InterfaceCfgFieldbusNodeAddr) WRITE(SensorScale) \
    WRITE(SetPoint01) WRITE(SetPoint02) WRITE(SetPoint03) WRITE(SetPoint04) WRITE(SetPoint05) \
    WRITE(SetPoint06) \
    WRITE(DisplayConfig) WRITE(TargetPosition) WRITE(TargetPressure) WRITE(ValveSpeed) \
    WRITE(AdcGainZero) WRITE(SensorZero) WRITE(LearnRun) WRITE(Simulation) WRITE(HoldPosition) \
    WRITE(OpenPosition) WRITE(ClosePosition) WRITE(SoftOpen) WRITE(SoftClose) WRITE(TestMode) \
    WRITE_LOGGED(EncoderZero) WRITE(CustomRequest)
// clang-format on
