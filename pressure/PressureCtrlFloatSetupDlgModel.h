#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <array>

// Hand-laid tables: one row a line.
// clang-format off

// The sixteen values in their fixed order (write step = index, read step = 16 + index):
//   R(X, type, Name, getter, provider item, read reply, write reply, read record)
// The provider's builders are read<item>/set<item>, its reply signals
// signalEventReaded<read reply> and signalEventWritten<write reply>.
#define PC_FLOAT_VALUES(R, X) \
    R(X, int, SelControl, selControl, SelectControlMode, SelControlMode, SelContrlMode, ValveResponseSelControlModeDto) \
    R(X, QString, AdapGainFactor, adapGainFactor, AdaptiveControlGainFactor, AdapGainFactor, AdapGainFactor, ValveResponseGainFactorDto) \
    R(X, QString, AdapDeltaFactor, adapDeltaFactor, AdaptiveControlDeltaFactor, AdapDeltaFactor, AdapDeltaFactor, ValveResponseDeltaFactorDto) \
    R(X, QString, AdapSensorDelay, adapSensorDelay, AdaptiveControlSensorDelay, AdapSensorDelay, AdapSensorDelay, ValveResponseSensorDelayDto) \
    R(X, QString, AdapRampTime, adapRampTime, AdaptiveControlRampTime, AdapRampTime, AdapRampTime, ValveResponseRampTimeDto) \
    R(X, int, AdapRampMode, adapRampMode, AdaptiveControlRampMode, AdapRampMode, AdapRampMode, ValveResponseRampModeDto) \
    R(X, QString, Fixed1PGain, fixed1PGain, Fixed1ControlPGain, Fixed1PGain, Fixed1PGain, ValveResponsePGainDto) \
    R(X, QString, Fixed1IGain, fixed1IGain, Fixed1ControlIGain, Fixed1IGain, Fixed1IGain, ValveResponseIGainDto) \
    R(X, QString, Fixed1RampTime, fixed1RampTime, Fixed1ControlRampTime, Fixed1RampTime, Fixed1RampTime, ValveResponseRampTimeDto) \
    R(X, int, Fixed1RampMode, fixed1RampMode, Fixed1ControlRampMode, Fixed1RampMode, Fixed1RampMode, ValveResponseRampModeDto) \
    R(X, int, Fixed1CtrlDir, fixed1CtrlDir, Fixed1ControlDirection, Fixed1CtrlDir, Fixed1CtrlDir, ValveResponseCtrlDirDto) \
    R(X, QString, Fixed2PGain, fixed2PGain, Fixed2ControlPGain, Fixed2PGain, Fixed2PGain, ValveResponsePGainDto) \
    R(X, QString, Fixed2IGain, fixed2IGain, Fixed2ControlIGain, Fixed2IGain, Fixed2IGain, ValveResponseIGainDto) \
    R(X, QString, Fixed2RampTime, fixed2RampTime, Fixed2ControlRampTime, Fixed2RampTime, Fixed2RampTime, ValveResponseRampTimeDto) \
    R(X, int, Fixed2RampMode, fixed2RampMode, Fixed2ControlRampMode, Fixed2RampMode, Fixed2RampMode, ValveResponseRampModeDto) \
    R(X, int, Fixed2CtrlDir, fixed2CtrlDir, Fixed2ControlDirection, Fixed2CtrlDir, Fixed2CtrlDir, ValveResponseCtrlDirDto)

#define PC_FLOAT_VALUE_ROW(X, type, name, getter, ...) X(type, name, getter, {})
#define PC_FLOAT_FLAG_ROW(X, type, name, getter, ...) X(bool, Err##name, err##name, false)

// The properties: the delta-factor offer, the sixteen values, their sixteen error flags.
#define PC_FLOAT_DLG_PROPERTIES(X) \
    X(bool, EnableDeltaFactor, enableDeltaFactor, true) \
    PC_FLOAT_VALUES(PC_FLOAT_VALUE_ROW, X) \
    PC_FLOAT_VALUES(PC_FLOAT_FLAG_ROW, X)

// Row expansions inside the class: the value's index, its slots, its written copy.
#define PC_FLOAT_INDEX(X, type, name, ...) Idx##name,
#define PC_FLOAT_SLOTS(X, type, name, getter, item, readReply, writeReply, record) \
    void onCommandSetEdit##name(); \
    void onValveReaded##readReply(record dto); \
    void onValveWritten##writeReply(ValveResponseDto dto);
#define PC_FLOAT_WRITTEN(X, type, name, ...) type name {};
// clang-format on

// Model of the extended pressure-control setup: the selected control mode and the parameters
// of the adaptive and the two fixed controllers, each a free number.
//
// Steps 0..15 write value n, 16..31 read it, 32 is "ready", one step every 70 ms. The load at
// construction reads all sixteen. An Apply writes and reads back only what is edited or was
// flagged by the previous Apply; every other step is passed over at once; one of them outside
// its range refuses the whole Apply, which then sends nothing. A read-back that
// differs raises the value's error flag, and the shown values stay those of the load. A valve
// that refuses the control-mode read does not know this dialog's commands: the model emits
// signalEventOccurErr and stops, and the main window opens the basic setup instead.
class PressureCtrlFloatSetupDlgModel : public DialogModelBase
{
    Q_OBJECT
    PC_FLOAT_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Value { PC_FLOAT_VALUES(PC_FLOAT_INDEX, _) ValueCount };
    static constexpr int kReadStep = ValueCount;
    static constexpr int kReadyStep = 2 * ValueCount;
    static constexpr int kStepPeriodMs = 70;

    explicit PressureCtrlFloatSetupDlgModel(QObject *parent = nullptr);

    PC_FLOAT_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isApplied() const { return mIsApplied; }
    bool isEditMarked(int n) const { return mEditMarks.at(n); }

signals:
    PC_FLOAT_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventOccurErr();
    void signalEventCompletedLoad();

public slots:
    void onCommandApply(int selControl, QString adapGainFactor, QString adapDeltaFactor, QString adapSensorDelay,
                        QString adapRampTime, int adapRampMode, QString fixed1PGain, QString fixed1IGain,
                        QString fixed1RampTime, int fixed1RampMode, int fixed1CtrlDir, QString fixed2PGain,
                        QString fixed2IGain, QString fixed2RampTime, int fixed2RampMode, int fixed2CtrlDir);
    void onValveChangedFirmwareVersion();

    PC_FLOAT_VALUES(PC_FLOAT_SLOTS, _)

protected:
    void setStep(int step) override { setStep(step, false); }
    void requestStep(int step) override;

private:
    PC_FLOAT_DLG_PROPERTIES(DLG_SETTER)

    void setStep(int step, bool atOnce);
    bool isMarkedOrFlagged(int n) const { return mEditMarks.at(n) || errFlag(n); }
    bool errFlag(int n) const;
    // False, with the range shown, when value n goes out with this Apply and lies outside its
    // range (gains 0 to 100, sensor delay 0 to 1 s, ramp times 0 to 10000 s); lists have none.
    bool isWithinRange(int n, const QString &text);
    bool isWithinRange(int, int) { return true; }
    bool anyErrFlag() const;
    void sendWrite(int n);
    void sendRead(int n);
    // The read reply of value n: true when it is a good one to store or compare.
    bool takeValueRead(const ValveResponseDto &dto, int n);
    void takeValueWrite(const ValveResponseDto &dto, int n);
    void readDone(int n);

    PC_FLOAT_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    // The arguments of the last Apply.
    struct Written
    {
        PC_FLOAT_VALUES(PC_FLOAT_WRITTEN, _)
    } mWritten;
    std::array<bool, ValueCount> mEditMarks {};
};

#undef PC_FLOAT_INDEX
#undef PC_FLOAT_SLOTS
#undef PC_FLOAT_WRITTEN
