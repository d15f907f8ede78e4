#include "valve/ValvePowerFailStatusDlgModel.h"

#include "command/ValveSProvider.h"
#include "link/ReqCommandUserData.h"

#include <QTime>

#include <iterator>

namespace {

// The chart windows of the dialog's list, in seconds.
constexpr int kXRangeSec[] = {30, 60, 120, 300};

} // namespace

ValvePowerFailStatusDlgModel::ValvePowerFailStatusDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedEnablePFO, this,
            &ValvePowerFailStatusDlgModel::onValveChangedEnablePFO);
    connect(p, &ValveSProvider::signalEventChangedPFONotReady, this,
            &ValvePowerFailStatusDlgModel::onValveChangedPFONotReady);
    connect(p, &ValveSProvider::signalEventReadedPFOCurrentVoltage, this,
            &ValvePowerFailStatusDlgModel::onValveReadedPFOCurrentVoltage);
    connect(p, &ValveSProvider::signalEventReadedPFOPerformedCycles, this,
            &ValvePowerFailStatusDlgModel::onValveReadedPFOPerformedCycles);
    connect(p, &ValveSProvider::signalEventWrittenEnablePFO, this,
            &ValvePowerFailStatusDlgModel::onValveWrittenEnablePFO);
    setEnablePFO(p->enablePFO());
    applyNotReadyRule();
    setStepDelay(kStepDelayMs);
    setStrStatus(QStringLiteral("Loading"));
    setStep(StepReadVoltage);
}

// The token goes with the model; destroying it releases it, so its replies reach nobody.
ValvePowerFailStatusDlgModel::~ValvePowerFailStatusDlgModel() = default;

void ValvePowerFailStatusDlgModel::applyNotReadyRule()
{
    const ValveSProvider *p = provider();
    setErrMsg(p->enablePFO() && p->pFONotReady() ? QStringLiteral("PFO is charging and thus not ready!") : QString());
}

void ValvePowerFailStatusDlgModel::onValveChangedEnablePFO()
{
    setEnablePFO(provider()->enablePFO());
    applyNotReadyRule();
}

void ValvePowerFailStatusDlgModel::onValveChangedPFONotReady()
{
    applyNotReadyRule();
}

void ValvePowerFailStatusDlgModel::setStep(int step)
{
    if (step == StepPassDone) {
        mLoading = false;
        step = StepReadVoltage;
    }
    storeStep(step);
    if (mLoading) {
        setStrStatus(QStringLiteral("loading"));
        setProgress(step * 50);
    } else if (step == StepReadVoltage) {
        showScanRate();
    } else if (step == StepSwitch) {
        setStrStatus(QStringLiteral("writting"));
        setProgress(0);
    }
    restartStepTimer();
}

void ValvePowerFailStatusDlgModel::requestStep(int step)
{
    if (step != StepSwitch && step != StepReadVoltage && step != StepReadCycles)
        return;
    // A fresh token per request: the old one is released as it goes.
    mToken = std::make_unique<ReqCommandUserData>();
    ValveSProvider *p = provider();
    switch (step) {
    case StepSwitch: p->setEnablePFO(!p->enablePFO(), mToken.get(), 0); break;
    case StepReadVoltage:
        ++mPollCount;
        p->readPFOCurrentVoltage(mToken.get(), 0);
        break;
    default: p->readPFOPerformedCycles(mToken.get(), 0); break;
    }
}

bool ValvePowerFailStatusDlgModel::isCurrent(const ValveResponseDto &dto) const
{
    return mToken && dto.mRequester == mToken.get();
}

void ValvePowerFailStatusDlgModel::onValveReadedPFOCurrentVoltage(ValveResponsePFOCurrentVoltageDto dto)
{
    if (!isCurrent(dto))
        return;
    if (dto.mIsSucc) {
        setCurrentVoltage(dto.mVoltage);
        const QTime time = dto.mTime.toLocalTime().time();
        const int msec = time.isValid() ? time.msecsSinceStartOfDay() : 0;
        emit signalEventAddedVoltagePoint(msec, dto.mVoltage);
        emit signalEventAddedChartPoint(msec / 1000.0, dto.mVoltage / 1000.0);
        setErrCurrentVoltage(false);
    } else {
        // A refusal marks the value; a failed exchange says nothing about it.
        setErrCurrentVoltage(!dto.mIsFail);
    }
    setStep(mPollCount % kVoltageReadsPerCycle == 0 ? StepReadCycles : StepReadVoltage);
}

void ValvePowerFailStatusDlgModel::onValveReadedPFOPerformedCycles(ValveResponsePFOPerformedCyclesDto dto)
{
    if (!isCurrent(dto))
        return;
    if (dto.mIsSucc)
        setPerformedCycles(dto.mCount);
    setErrPerformedCycles(!dto.mIsSucc && !dto.mIsFail);
    setStep(StepPassDone);
}

void ValvePowerFailStatusDlgModel::onValveWrittenEnablePFO(ValveResponseDto dto)
{
    if (!isCurrent(dto))
        return;
    if (dto.mIsFail) {
        setStep(StepSwitch);
        return;
    }
    setErrMsg2(dto.mErrMsg);
    setStep(StepReadVoltage);
}

void ValvePowerFailStatusDlgModel::onCommandSetAutoScale()
{
    setAutoScale(!mAutoScale);
}

void ValvePowerFailStatusDlgModel::onCommandSetXRangeIdx(int idx)
{
    // The dialog's list has four entries; anything else changes nothing.
    if (idx >= 0 && idx < int(std::size(kXRangeSec)))
        setXRangeSec(kXRangeSec[idx]);
}

void ValvePowerFailStatusDlgModel::onCommandEnablePFO()
{
    // Whatever is in flight now is no longer taken.
    mToken.reset();
    setStep(StepSwitch);
}
