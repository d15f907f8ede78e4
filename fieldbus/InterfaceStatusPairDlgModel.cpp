#include "fieldbus/InterfaceStatusPairDlgModel.h"

#include <QDateTime>

using Model = InterfaceStatusPairDlgModel;

namespace {
Model::Clock &clockForModels()
{
    static Model::Clock clock;
    return clock;
}
} // namespace

#ifdef VALVE_TEST_SEAMS
void Model::setClockForTest(Clock clock)
{
    clockForModels() = std::move(clock);
}
#endif

Model::InterfaceStatusPairDlgModel(QObject *parent) : DialogModelBase(parent)
{
    mClock = clockForModels() ? clockForModels() : [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The first pass is measured from here; the epoch would show as its length.
    mLastScanMs = mClock();
    setStrStatus(QStringLiteral("Loading"));
}

void Model::start()
{
    setStep(StepConfig);
}

void Model::setStep(int step)
{
    if (step >= StepPassDone) {
        mIsLoading = false;
        storeStep(StepConfig);
        showScanRate();
    } else if (mIsLoading) {
        runStep(step, QStringLiteral("loading"), step * 100);
    } else if (step == StepStatus) {
        runStep(step, strStatus(), progress());
    } else {
        storeStep(step);
        showScanRate();
    }
}

void Model::showScanRate()
{
    const qint64 now = mClock();
    setStrStatus(QStringLiteral("scan-rate %1 ms").arg(now - mLastScanMs));
    setProgress(100);
    mLastScanMs = now;
    restartStepTimer();
}
