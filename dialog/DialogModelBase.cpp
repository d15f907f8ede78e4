#include "dialog/DialogModelBase.h"

#include "command/ValveSProvider.h"

#include <QDateTime>
namespace {
// Zero outside a test that shortens the steps.
int sStepPeriodForTest = 0;
} // namespace

#ifdef VALVE_TEST_SEAMS
void DialogModelBase::setStepPeriodForTest(int ms)
{
    sStepPeriodForTest = ms > 0 ? ms : 0;
}
#endif

DialogModelBase::DialogModelBase(QObject *parent) : QObject(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedAccess, this, &DialogModelBase::onValveChangedAccess);
    connect(p, &ValveSProvider::signalEventChangedIsRS232Test, this, &DialogModelBase::onValveChangedIsRS232Test);
    mAccessMode = p->access();
    mIsRS232Test = p->isRS232Test();
    mTimer.setSingleShot(true);
    // The step period paces the valve: a coarse timer may fire up to 5 % early.
    mTimer.setTimerType(Qt::PreciseTimer);
    connect(&mTimer, &QTimer::timeout, this, &DialogModelBase::onTimeout);
    mScanRateStampMs = QDateTime::currentMSecsSinceEpoch();
}

DialogModelBase::~DialogModelBase()
{
    mTimer.stop();
    // A reply still travelling must reach nobody, even an object later built at this address.
    provider()->releaseRequester(this);
}

ValveSProvider *DialogModelBase::provider()
{
    return ValveSProvider::getInstance();
}

void DialogModelBase::onValveChangedAccess()
{
    setAccessMode(provider()->access());
}

void DialogModelBase::onValveChangedIsRS232Test()
{
    setIsRS232Test(provider()->isRS232Test());
}

void DialogModelBase::onCommandSetEdit(bool value)
{
    setIsEdit(value);
}

void DialogModelBase::onTimeout()
{
    requestStep(mStep);
}

void DialogModelBase::runStep(int step, const QString &status, int progress, bool atOnce)
{
    mStep = step;
    setStrStatus(status);
    setProgress(progress);
    if (!atOnce) {
        restartStepTimer();
        return;
    }
    mTimer.stop();
    requestStep(step);
}

void DialogModelBase::restartStepTimer()
{
    mTimer.start(sStepPeriodForTest > 0 ? sStepPeriodForTest : mStepDelayMs);
}

void DialogModelBase::forgetPendingReplies()
{
    provider()->releaseRequester(this);
}

bool DialogModelBase::checkFits(bool fits)
{
    if (!fits)
        setErrMsg2(QStringLiteral("value out of range"));
    return fits;
}

bool DialogModelBase::beginApply(bool fits)
{
    if (!checkFits(fits))
        return false;
    setIsEdit(false);
    setErrMsg(QString());
    setErrMsg2(QString());
    forgetPendingReplies();
    return true;
}

bool DialogModelBase::checkRange(double value, double min, double max)
{
    if (value >= min && value <= max)
        return true;
    showOutOfRange(min, max);
    return false;
}

void DialogModelBase::showOutOfRange(double min, double max)
{
    const auto text = [](double v) { return QString::number(v, 'g', 15); };
    setErrMsg2(QStringLiteral("value out of range: %1 %2 %3").arg(text(min), QChar(0x2026), text(max)));
}

void DialogModelBase::finishSteps(int step, const QString &status)
{
    mStep = step;
    mTimer.stop();
    setStrStatus(status);
    setProgress(100);
}

void DialogModelBase::showScanRate()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    setStrStatus(QStringLiteral("scan-rate %1 ms").arg(now - mScanRateStampMs));
    setProgress(100);
    mScanRateStampMs = now;
}

bool DialogModelBase::isReplyTo(const ValveResponseDto &dto, int step) const
{
    return mStep == step && dto.mRequester == this;
}

bool DialogModelBase::takeWriteReply(const ValveResponseDto &dto, int step)
{
    if (!isReplyTo(dto, step))
        return false;
    if (dto.mIsFail) {
        setStep(step);
        return false;
    }
    return true;
}

bool DialogModelBase::takeAnsweredWrite(const ValveResponseDto &dto, int step)
{
    if (!takeWriteReply(dto, step))
        return false;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
    return true;
}

void DialogModelBase::takeWrite(const ValveResponseDto &dto, int step, WriteText text, int next)
{
    if (!takeWriteReply(dto, step))
        return;
    const bool everyReply = text == WriteText::ReplyInErrMsg2 || text == WriteText::ReplyInErrMsg;
    if (everyReply || !dto.mIsSucc) {
        if (text == WriteText::RefusalInErrMsg || text == WriteText::ReplyInErrMsg)
            setErrMsg(dto.mErrMsg);
        else
            setErrMsg2(dto.mErrMsg);
    }
    setStep(next < 0 ? step + 1 : next);
}

bool DialogModelBase::takeAnsweredRead(const ValveResponseDto &dto, int step)
{
    if (!isReplyTo(dto, step))
        return false;
    setErrMsg(dto.mErrMsg);
    if (dto.mIsFail) {
        setStep(step);
        return false;
    }
    return true;
}

bool DialogModelBase::takeReadReply(const ValveResponseDto &dto, int step)
{
    if (!takeAnsweredRead(dto, step))
        return false;
    if (!dto.mIsSucc) {
        setStep(step);
        return false;
    }
    return true;
}
