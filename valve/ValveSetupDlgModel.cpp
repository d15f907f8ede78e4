#include "valve/ValveSetupDlgModel.h"

#include "command/ValveSProvider.h"

ValveSetupDlgModel::ValveSetupDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedIsSupportPFO, this, &ValveSetupDlgModel::onValveChangedIsSupportPFO);
    connect(p, &ValveSProvider::signalEventChangedInterface, this, &ValveSetupDlgModel::onValveChangedInterface);
    connect(p, &ValveSProvider::signalEventChangedValveMaxSpeed, this,
            &ValveSetupDlgModel::onValveChangedValveMaxSpeed);
    connect(p, &ValveSProvider::signalEventReadedValveSetup, this, &ValveSetupDlgModel::onValveReadedValveSetup);
    connect(p, &ValveSProvider::signalEventWrittenValveSpeed, this, &ValveSetupDlgModel::onValveWrittenValveSpeed);
    connect(p, &ValveSProvider::signalEventWrittenValveSetup, this, &ValveSetupDlgModel::onValveWrittenValveSetup);
    onValveChangedIsSupportPFO();
    onValveChangedInterface();
    onValveChangedValveMaxSpeed();
    setStep(StepCheckSpeed);
}

void ValveSetupDlgModel::onCommandApply(int speed, int targetPosSync, int eventSync, int syncMode, int strokeLimit,
                                        int targetPosPowerFail, int targetPosNetworkFail)
{
    // The speed goes out in the four digits of its command; beyond the valve's maximum (once
    // the valve has reported one) or that field, nothing of this Apply is sent.
    if ((mValveMaxSpeed > 0 && !checkRange(speed, 0, mValveMaxSpeed)) ||
        !checkFits(speed >= 0 && ValveSProvider::setValveSpeedFits(speed))) {
        // Announced again, so the field shows the speed the valve has.
        emit signalEventChangedValveSpeed(mValveSpeed);
        return;
    }
    mAppliedSpeed = speed;
    mApplied.mTargetPosSync = targetPosSync;
    mApplied.mEventSync = eventSync;
    mApplied.mSyncMode = syncMode;
    mApplied.mStrokeLimitation = strokeLimit;
    // A valve without the power-fail option holds 0 there.
    mApplied.mTargetPosPowerFail = provider()->isSupportPFO() ? targetPosPowerFail : 0;
    mApplied.mTargetPosNetworkFail = targetPosNetworkFail;
    mIsApply = true;
    setErrMsg(QString());
    setErrMsg2(QString());
    setStep(StepWriteSpeed);
}

void ValveSetupDlgModel::onValveChangedIsSupportPFO()
{
    setIsSupportPFO(provider()->isSupportPFO());
}

void ValveSetupDlgModel::onValveChangedInterface()
{
    setInterface(provider()->interface());
}

void ValveSetupDlgModel::onValveChangedValveMaxSpeed()
{
    setValveMaxSpeed(provider()->valveMaxSpeed());
}

void ValveSetupDlgModel::setStep(int step)
{
    if (step == StepDone) {
        finishSteps(step);
        if (mIsApply)
            emit signalEventCompletedApply();
        else
            emit signalEventCompletedLoad();
        return;
    }
    // The speed write shows "ready", as Apply leaves it.
    const QString status = step == StepWriteSetup         ? QStringLiteral("writting")
        : step == StepCheckSpeed || step == StepReadSetup ? QStringLiteral("loading")
                                                          : QStringLiteral("ready");
    runStep(step, status, 25 * step);
}

void ValveSetupDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepWriteSpeed: p->setValveSpeed(mAppliedSpeed, requester(), 0); break;
    case StepWriteSetup:
        p->setValveSetup(mApplied.mTargetPosSync, mApplied.mEventSync, mApplied.mSyncMode, mApplied.mStrokeLimitation,
                         mApplied.mTargetPosPowerFail, mApplied.mTargetPosNetworkFail, requester(), 0);
        break;
    case StepCheckSpeed: onValveReadedValveSpeed(); break;
    case StepReadSetup: p->readValveSetup(requester(), 0); break;
    default: break;
    }
}

void ValveSetupDlgModel::onValveWrittenValveSpeed(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteSpeed, WriteText::RefusalInErrMsg);
}

void ValveSetupDlgModel::onValveWrittenValveSetup(ValveResponseDto dto)
{
    takeWrite(dto, StepWriteSetup, WriteText::RefusalInErrMsg);
}

void ValveSetupDlgModel::onValveReadedValveSpeed()
{
    if (step() != StepCheckSpeed)
        return;
    // The speed the valve reports in its status line.
    const qint64 speed = provider()->valveSpeed();
    if (mIsApply)
        setErrValveSpeed(speed != mAppliedSpeed);
    else
        setValveSpeed(int(speed));
    setStep(StepReadSetup);
}

void ValveSetupDlgModel::onValveReadedValveSetup(ValveResponseValveSetupDto dto)
{
    if (!isReplyTo(dto, StepReadSetup))
        return;
    // A good read-back clears an earlier refusal text too: the flags show what did not take.
    setErrMsg(dto.mErrMsg);
    if (!dto.mIsSucc) {
        setStep(StepReadSetup);
        return;
    }
    if (mIsApply) {
#define VALVE_SETUP_COMPARE(name) setErr##name(mApplied.m##name != dto.m##name);
        VALVE_SETUP_FIELDS(VALVE_SETUP_COMPARE)
#undef VALVE_SETUP_COMPARE
        bool anyErr = mErrValveSpeed;
#define VALVE_SETUP_ANY(name) anyErr = anyErr || mErr##name;
        VALVE_SETUP_FIELDS(VALVE_SETUP_ANY)
#undef VALVE_SETUP_ANY
        // The dialog stays in edit mode while anything differs.
        setIsEdit(anyErr);
    } else {
#define VALVE_SETUP_TAKE(name) set##name(dto.m##name);
        VALVE_SETUP_FIELDS(VALVE_SETUP_TAKE)
#undef VALVE_SETUP_TAKE
    }
    setStep(StepDone);
}
