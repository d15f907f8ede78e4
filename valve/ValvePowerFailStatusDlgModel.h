#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

#include <memory>

class ReqCommandUserData;

// clang-format off
#define POWER_FAIL_DLG_PROPERTIES(X) \
    X(bool, EnablePFO, enablePFO, false) \
    X(int, PerformedCycles, performedCycles, 0) \
    X(int, CurrentVoltage, currentVoltage, 0) \
    X(int, XRangeSec, xRangeSec, 30) \
    X(bool, AutoScale, autoScale, false) \
    X(bool, ErrPerformedCycles, errPerformedCycles, false) \
    X(bool, ErrCurrentVoltage, errCurrentVoltage, false)
// clang-format on

// Model of the power-fail status dialog: polls the battery voltage ("b:3244") every 70 ms, with
// one read of the performed cycles ("b:3044") after every tenth voltage read, hands each
// voltage to the dialog's chart, and switches the option ("c:10") to the opposite of what the
// last status line showed.
//
// Steps: 0 the switch, 1 a voltage read, 2 the cycles read; entering 3 ends a pass (step 1
// again). Reads are not repeated: a refusal sets the value's mErr flag, a failed exchange
// clears it. A failed switch is sent again, a refused one is shown in mErrMsg2. Every request
// carries a fresh token, so a reply to an earlier one (say, a voltage read in flight when the
// switch is pressed) is never taken.
class ValvePowerFailStatusDlgModel : public DialogModelBase
{
    Q_OBJECT
    POWER_FAIL_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepSwitch = 0, StepReadVoltage = 1, StepReadCycles = 2, StepPassDone = 3 };
    static constexpr int kStepDelayMs = 70;
    static constexpr int kVoltageReadsPerCycle = 10;

    explicit ValvePowerFailStatusDlgModel(QObject *parent = nullptr);
    ~ValvePowerFailStatusDlgModel() override;

    POWER_FAIL_DLG_PROPERTIES(DLG_GETTER)

    // The requester of the request in flight, null when none is current.
    const void *token() const { return mToken.get(); }

signals:
    POWER_FAIL_DLG_PROPERTIES(DLG_SIGNAL)
    // One voltage sample: local time of day of the exchange in ms since midnight, millivolts.
    void signalEventAddedVoltagePoint(int msec, int mvolt);
    // The same sample in the chart's units: seconds since midnight, volts.
    void signalEventAddedChartPoint(double seconds, double volts);

public slots:
    void onValveChangedEnablePFO();
    void onValveChangedPFONotReady();
    void onValveReadedPFOCurrentVoltage(ValveResponsePFOCurrentVoltageDto dto);
    void onValveReadedPFOPerformedCycles(ValveResponsePFOPerformedCyclesDto dto);
    void onValveWrittenEnablePFO(ValveResponseDto dto);
    void onCommandSetAutoScale();
    void onCommandSetXRangeIdx(int idx);
    void onCommandEnablePFO();

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    POWER_FAIL_DLG_PROPERTIES(DLG_SETTER)
    bool isCurrent(const ValveResponseDto &dto) const;
    void applyNotReadyRule();

    POWER_FAIL_DLG_PROPERTIES(DLG_MEMBER)

    bool mLoading = true;
    int mPollCount = 0;
    std::unique_ptr<ReqCommandUserData> mToken;
};
