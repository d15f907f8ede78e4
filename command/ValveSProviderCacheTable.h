#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveStatusLine.h"

#include <QString>

// The provider's cached valve state, each value declared once.
// Row macros, all (type, Name, accessor, initial value):
//   VALUE  : signalled on every change, the signal carries the value
//   ALWAYS : signalled on every change, argument-less signal
//   LOADED : the load rule: signalled only while the load progress is 32
//   SILENT : no change signal
// EVENT(type, Name) rows are change signals that belong to no cached value.

// The firmware worker's six progress values: each is relayed by onChangedDFUPct<Part>(int) from
// the worker's signalEventChangedPercent<Part> into the cached DFUPct<Part>.
#define VALVE_DFU_PERCENTS(X, arg) \
    X(Cpu1Kernel, arg) \
    X(Cpu2Kernel, arg) \
    X(Cpu1App, arg) \
    X(Cpu2App, arg) \
    X(Cpu1Verify, arg) \
    X(Cpu2Verify, arg)
#define VALVE_CACHE_DFU_PERCENT(part, ALWAYS) ALWAYS(int, DFUPct##part, dFUPct##part, 0)

#define VALVE_CACHE_DFU(ALWAYS) \
    ALWAYS(int, DFUStep, dFUStep, 0) \
    VALVE_DFU_PERCENTS(VALVE_CACHE_DFU_PERCENT, ALWAYS)

// Live state and display configuration, then the 19 status flags.
#define VALVE_CACHE_LIVE(LOADED) \
    LOADED(qint64, CurrPosition, currPosition, 0) \
    LOADED(qint64, CurrPressure, currPressure, 0) \
    LOADED(qint64, TargetPosition, targetPosition, 0) \
    LOADED(qint64, TargetPressure, targetPressure, 0) \
    LOADED(qint64, ValveSpeed, valveSpeed, 0) \
    LOADED(int, ValveMaxSpeed, valveMaxSpeed, 0) \
    LOADED(int, PressureCtrlMode, pressureCtrlMode, 0) \
    LOADED(int, Access, access, 1) \
    LOADED(int, Mode, mode, 4) \
    LOADED(int, ControlMode, controlMode, 2) \
    LOADED(double, S01FullScale, s01FullScale, 1000000.0) \
    LOADED(double, S02FullScale, s02FullScale, 1000000.0) \
    LOADED(int, S01FullScalePrec, s01FullScalePrec, 0) \
    LOADED(int, S02FullScalePrec, s02FullScalePrec, 0) \
    LOADED(int, SensorOperation, sensorOperation, 0) \
    LOADED(int, Sensor01Offset, sensor01Offset, 0) \
    LOADED(int, Sensor02Offset, sensor02Offset, 0) \
    LOADED(bool, ZeroEnable, zeroEnable, false) \
    LOADED(int, PositionResolution, positionResolution, 10000) \
    LOADED(int, PressureDpUnit, pressureDpUnit, 5) \
    LOADED(int, PressureAxisMode, pressureAxisMode, 0) \
    LOADED(int, PressureDecades, pressureDecades, 5) \
    VALVE_STATUS_FLAG_CACHE(LOADED)

#define VALVE_CACHE_SET_POINTS(LOADED) \
    LOADED(int, SetPoint01Position, setPoint01Position, 0) \
    LOADED(int, SetPoint02Position, setPoint02Position, 0) \
    LOADED(int, SetPoint03Position, setPoint03Position, 0) \
    LOADED(int, SetPoint04Position, setPoint04Position, 0) \
    LOADED(int, SetPoint05Position, setPoint05Position, 0) \
    LOADED(int, SetPoint06Position, setPoint06Position, 0) \
    LOADED(int, SetPoint01Pressure, setPoint01Pressure, 0) \
    LOADED(int, SetPoint02Pressure, setPoint02Pressure, 0) \
    LOADED(int, SetPoint03Pressure, setPoint03Pressure, 0) \
    LOADED(int, SetPoint04Pressure, setPoint04Pressure, 0) \
    LOADED(int, SetPoint05Pressure, setPoint05Pressure, 0) \
    LOADED(int, SetPoint06Pressure, setPoint06Pressure, 0)

#define VALVE_CACHE_IDENTITY(LOADED) \
    LOADED(QString, ValveID, valveID, QString()) \
    LOADED(QString, FirmwareVersion, firmwareVersion, QStringLiteral("0"))

#define VALVE_CACHE_HARDWARE(LOADED) \
    LOADED(bool, IsSealingType, isSealingType, false) \
    LOADED(bool, IsSupportPFO, isSupportPFO, false) \
    LOADED(bool, IsSupportSPS, isSupportSPS, false) \
    LOADED(bool, IsSupportAnalogOut, isSupportAnalogOut, false) \
    LOADED(int, Interface, interface, 1) \
    LOADED(int, SensorVersion, sensorVersion, 1)

// Every change signal, in the order of the provider's meta-object.
#define VALVE_CHANGE_SIGNALS(VALUE, ALWAYS, LOADED, EVENT) \
    VALUE(bool, IsRunning, isRunning, false) \
    VALUE(bool, IsConnected, isConnected, false) \
    VALUE(int, LoadProgress, loadProgress, 0) \
    VALVE_CACHE_DFU(ALWAYS) \
    VALUE(QString, ConnectionInfo, connectionInfo, QString()) \
    VALVE_CACHE_LIVE(LOADED) \
    VALVE_CACHE_SET_POINTS(LOADED) \
    EVENT(QString, ValveStatus) \
    EVENT(QString, SensorSetting) \
    VALVE_CACHE_IDENTITY(LOADED) \
    VALVE_CACHE_HARDWARE(LOADED) \
    LOADED(qint64, ScanRate, scanRate, -1) \
    ALWAYS(bool, IsRS232Test, isRS232Test, false)

// The 61 values announced, in this order, when the load completes.
#define VALVE_ANNOUNCED_AT_LOAD(LOADED) \
    VALVE_CACHE_LIVE(LOADED) \
    VALVE_CACHE_HARDWARE(LOADED) \
    VALVE_CACHE_IDENTITY(LOADED) \
    VALVE_CACHE_SET_POINTS(LOADED)

// Values kept without a change signal: the retry flag of the link state, the sensor units
// (a change shows as the full scale's signal), the time of the last status line (base of
// ScanRate) and the controller parameters (stored on every good reply, whoever asked).
#define VALVE_SILENT_VALUES(SILENT) \
    SILENT(bool, RetryConnect, retryConnect, false) \
    SILENT(int, S01Unit, s01Unit, 5) \
    SILENT(int, S02Unit, s02Unit, 5) \
    SILENT(qint64, LastStatusTime, lastStatusTime, 0) \
    SILENT(QString, AdapGainFactor, adapGainFactor, QStringLiteral("0")) \
    SILENT(QString, AdapDeltaFactor, adapDeltaFactor, QStringLiteral("0")) \
    SILENT(QString, AdapSensorDelay, adapSensorDelay, QStringLiteral("0")) \
    SILENT(QString, AdapRampTime, adapRampTime, QStringLiteral("0")) \
    SILENT(int, AdapRampMode, adapRampMode, 0) \
    SILENT(QString, Fixed1PGain, fixed1PGain, QStringLiteral("0")) \
    SILENT(QString, Fixed1IGain, fixed1IGain, QStringLiteral("0")) \
    SILENT(QString, Fixed1RampTime, fixed1RampTime, QStringLiteral("0")) \
    SILENT(int, Fixed1RampMode, fixed1RampMode, 0) \
    SILENT(int, Fixed1CtrlDir, fixed1CtrlDir, 0) \
    SILENT(QString, Fixed2PGain, fixed2PGain, QStringLiteral("0")) \
    SILENT(QString, Fixed2IGain, fixed2IGain, QStringLiteral("0")) \
    SILENT(QString, Fixed2RampTime, fixed2RampTime, QStringLiteral("0")) \
    SILENT(int, Fixed2RampMode, fixed2RampMode, 0) \
    SILENT(int, Fixed2CtrlDir, fixed2CtrlDir, 0)
// clang-format on
