#pragma once

#include "dialog/DialogModelBase.h"

#include <functional>

// The loop of the logic and the serial status dialogs: the configuration (step 0), then the
// live states (step 1), for as long as the dialog is open. The first pass shows "loading" with
// progress 0, then 100; after each pass, and after a failed configuration read once the first
// pass is over, the status shows "scan-rate %1 ms", the time since the previous such text (the
// first measured from the model's creation).
class InterfaceStatusPairDlgModel : public DialogModelBase
{
    Q_OBJECT

public:
    enum Step { StepConfig = 0, StepStatus = 1, StepPassDone = 2 };
    using Clock = std::function<qint64()>; // milliseconds since the epoch

#ifdef VALVE_TEST_SEAMS
    // Test builds only: the clock the scan rate is measured with, for every model made after.
    static void setClockForTest(Clock clock);
#endif

protected:
    explicit InterfaceStatusPairDlgModel(QObject *parent);

    // The derived model starts the loop once its replies are connected.
    void start();
    void setStep(int step) override;

private:
    void showScanRate();

    Clock mClock;
    bool mIsLoading = true;
    qint64 mLastScanMs = 0;
};
