#include "fieldbus/InterfaceStatusLogicDlgModel.h"

#include "command/ValveSProvider.h"

#include <QDateTime>

using Model = InterfaceStatusLogicDlgModel;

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

Model::InterfaceStatusLogicDlgModel(QObject *parent) : DialogModelBase(parent)
{
    mClock = clockForModels() ? clockForModels() : [] { return QDateTime::currentMSecsSinceEpoch(); };
    // The first pass is measured from here; the epoch would show as its length.
    mLastScanMs = mClock();
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedInterfaceConfigLogic, this, &Model::onValveReadedInterfaceConfigLogic);
    connect(p, &ValveSProvider::signalEventReadedInterfaceStatusLogic, this, &Model::onValveReadedInterfaceStatusLogic);
    setStrStatus(QStringLiteral("Loading"));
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

void Model::requestStep(int step)
{
    if (step == StepConfig)
        provider()->readInterfaceConfigLogic(requester(), 0);
    else if (step == StepStatus)
        provider()->readInterfaceStatusLogic(requester(), 0);
}

void Model::onValveReadedInterfaceConfigLogic(ValveResponseInterfaceConfigLogicDto dto)
{
    if (!takeReadReply(dto, StepConfig))
        return;
    setDIOpen(dto.mDIOpen);
    setDIClose(dto.mDIClose);
    setDOOpen(dto.mDOOpen);
    setDOClose(dto.mDOClose);
    setLearnRange(dto.mLearnRange);
    setStep(StepStatus);
}

void Model::onValveReadedInterfaceStatusLogic(ValveResponseInterfaceStatusLogicDto dto)
{
    if (!takeReadReply(dto, StepStatus))
        return;
    setStatusDIOpen(dto.mDIOpen);
    setStatusDIClose(dto.mDIClose);
    setStatusDICtrlModel(dto.mDIControlMode);
    setStatusDILearn(dto.mDILearn);
    setStatusDIZero(dto.mDIZero);
    setStatusDILocked(dto.mDILocked);
    setStatusDIHold(dto.mDIHold);
    setStatusDISetPointRange(dto.mDISetPointRange);
    setStatusDOOpen(dto.mDOOpen);
    setStatusDOClose(dto.mDOClose);
    setStatusDOAlarm(dto.mDOAlarm);
    setStatusDOReady(dto.mDOReady);
    setAnalogInputVoltage(double(dto.mAnalogInput) * 0.00001);
    setStep(StepPassDone);
}
