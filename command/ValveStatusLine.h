#pragma once

// Hand-laid tables: one row a line.
// clang-format off

// The status line "x:10", each field once. Positions count in the payload (the text after
// "x:10", trimmed).
//
// Decimal fields, (record member, position, width, sign): the field is digits, optionally
// after leading blanks, with one minus sign in front of the digits where the sign column is
// Signed. Any other character makes the whole line invalid.
#define VALVE_STATUS_DECIMALS(DEC) \
    DEC(mCurrPosition, 0, 6, Signed) \
    DEC(mCurrPressure, 6, 8, Signed) \
    DEC(mTargetValue, 14, 8, Signed) \
    DEC(mValveSpeed, 22, 4, Unsigned) \
    DEC(mStatusDigit26, 26, 1, Unsigned) \
    DEC(mAccess, 27, 1, Unsigned) \
    DEC(mStatusDigit35, 35, 1, Unsigned) \
    DEC(mStatusDigit36, 36, 1, Unsigned)

// One-character fields read as a digit of base 36, (record member, position).
#define VALVE_STATUS_HEX(HEX) \
    HEX(mMode, 28) \
    HEX(mPressureCtrlMode, 29)

// The 19 flag bits, in the order the cache and the record keep them, (Name, accessor,
// position, bit, main window): the record's m<Name>, the provider's cached <Name> with its
// accessor and change signal, and QmlCoreModel's property m<Name>, which follows the provider
// (Followed) or keeps its initial value (Unfollowed).
#define VALVE_STATUS_FLAGS(FLAG, ...) \
    FLAG(IsSimulation, isSimulation, 30, 0, Followed, __VA_ARGS__) \
    FLAG(EnablePFO, enablePFO, 30, 1, Followed, __VA_ARGS__) \
    FLAG(IsTestMode, isTestMode, 30, 2, Followed, __VA_ARGS__) \
    FLAG(FieldBusError, fieldBusError, 31, 0, Followed, __VA_ARGS__) \
    FLAG(IsSaving, isSaving, 31, 1, Followed, __VA_ARGS__) \
    FLAG(IsIDMissing, isIDMissing, 31, 2, Unfollowed, __VA_ARGS__) \
    FLAG(IsPFOMissing, isPFOMissing, 31, 3, Unfollowed, __VA_ARGS__) \
    FLAG(FirmwareError, firmwareError, 32, 0, Followed, __VA_ARGS__) \
    FLAG(UnknowInterface, unknowInterface, 32, 1, Followed, __VA_ARGS__) \
    FLAG(NoSensorSignal, noSensorSignal, 32, 2, Followed, __VA_ARGS__) \
    FLAG(NoAnalogSignal, noAnalogSignal, 32, 3, Followed, __VA_ARGS__) \
    FLAG(NetworkFailure, networkFailure, 33, 3, Followed, __VA_ARGS__) \
    FLAG(SlaveOffline, slaveOffline, 33, 2, Followed, __VA_ARGS__) \
    FLAG(IsolationValve, isolationValve, 33, 1, Followed, __VA_ARGS__) \
    FLAG(SensorError, sensorError, 33, 0, Followed, __VA_ARGS__) \
    FLAG(SvcRequest, svcRequest, 34, 0, Followed, __VA_ARGS__) \
    FLAG(LearnNotPresent, learnNotPresent, 34, 1, Followed, __VA_ARGS__) \
    FLAG(AirNotReady, airNotReady, 34, 2, Followed, __VA_ARGS__) \
    FLAG(PFONotReady, pFONotReady, 34, 3, Followed, __VA_ARGS__)

// Expansion helpers: the flags as record fields, as cached values.
#define VALVE_STATUS_FLAG_AS_FIELD(name, accessor, pos, bit, model, FIELD) FIELD(bool, m##name, false)
#define VALVE_STATUS_FLAG_FIELDS(FIELD) VALVE_STATUS_FLAGS(VALVE_STATUS_FLAG_AS_FIELD, FIELD)
#define VALVE_STATUS_FLAG_AS_CACHE(name, accessor, pos, bit, model, LOADED) LOADED(bool, name, accessor, false)
#define VALVE_STATUS_FLAG_CACHE(LOADED) VALVE_STATUS_FLAGS(VALVE_STATUS_FLAG_AS_CACHE, LOADED)

// The status line's length: "x:10" and 37 payload characters.
#define VALVE_STATUS_PAYLOAD_LENGTH 37
// clang-format on
