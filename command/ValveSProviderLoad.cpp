#include "command/ValveSProvider.h"

#include <QDebug>

void ValveSProvider::setLoadProgress(int step)
{
    qDebug() << "[ValveSProvider][setLoadProgress]" << step;
    // A connect (0) or a restart (1) abandons the running chain: replies to its requests no
    // longer move the load, even when they arrive at a progress that matches their step.
    if (step <= ValveEnumDef::LOAD_READY)
        ++mLoadGeneration;
    if (!updateLoadProgress(step))
        return;
    if (step == ValveEnumDef::LOAD_COMPLETED) {
        // Receivers count on the completion being reported twice before the values.
        emit signalEventChangedLoadProgress(step);
        announceLoadedValues();
    }
}

void ValveSProvider::announceLoadedValues()
{
#define VSP_ANNOUNCE(type, name, accessor, init) emit signalEventChanged##name();
    VALVE_ANNOUNCED_AT_LOAD(VSP_ANNOUNCE)
#undef VSP_ANNOUNCE
}

void ValveSProvider::reLoad()
{
    qDebug() << "[ValveSProvider][reLoad]";
    setLoadProgress(ValveEnumDef::LOAD_READY);
    requestLoadStep(ValveEnumDef::LOAD_READY);
}

void ValveSProvider::reLoadOnLeavingInitialMode()
{
    reLoad();
}

bool ValveSProvider::isLoadStepReply(const ValveResponseDto &reply, int step) const
{
    return reply.mRequester == this && reply.mRequesterSerial == mLoadGeneration && mLoadProgress == step;
}

void ValveSProvider::advanceLoad(const ValveResponseDto &reply, int step)
{
    if (!isLoadStepReply(reply, step))
        return;
    if (reply.mIsSucc) {
        setLoadProgress(step + 1);
        requestLoadStep(step + 1);
    } else {
        retryLoadStep(step);
    }
}

void ValveSProvider::retryLoadStep(int step)
{
    // While the link is down every exchange fails at once: asking again would only spin. The
    // link-up report restarts the load from its first step.
    if (!mIsConnected) {
        qDebug() << "[ValveSProvider][load]link down, step" << step << "waits for the link";
        return;
    }
    requestLoadStep(step);
}

void ValveSProvider::sendLoadRead(void (ValveSProvider::*read)(void *, int))
{
    if (!mIsConnected) {
        qDebug() << "[ValveSProvider][load]link down, step" << mLoadProgress << "waits for the link";
        return;
    }
    (this->*read)(this, 0);
}

// Each step's request, sent with the progress equal to the step.
void ValveSProvider::requestLoadStep(int step)
{
    switch (step) {
    case 1: readValveID(this, 0); break;
    case 2: readFirmwareVersion(this, 0); break;
    case 3: readHWConfig(this, 0); break;
    case 4: readSensorScale(this, 0); break;
    case 5: readSensorConfig(this, 0); break;
    case 6: readSensor01Offset(this, 0); break;
    case 7: readSensor02Offset(this, 0); break;
    case 8: readDisplayConfig(this, 0); break;
    case 9: readAdaptiveControlGainFactor(this, 0); break;
    case 10: readAdaptiveControlDeltaFactor(this, 0); break;
    case 11: readAdaptiveControlSensorDelay(this, 0); break;
    case 12: readAdaptiveControlRampTime(this, 0); break;
    case 13: readAdaptiveControlRampMode(this, 0); break;
    case 14: readFixed1ControlPGain(this, 0); break;
    case 15: readFixed1ControlIGain(this, 0); break;
    case 16: readFixed1ControlRampTime(this, 0); break;
    case 17: readFixed1ControlRampMode(this, 0); break;
    case 18: readFixed1ControlDirection(this, 0); break;
    case 19: readFixed2ControlPGain(this, 0); break;
    case 20: readFixed2ControlIGain(this, 0); break;
    case 21: readFixed2ControlRampTime(this, 0); break;
    case 22: readFixed2ControlRampMode(this, 0); break;
    case 23: readFixed2ControlDirection(this, 0); break;
    case 24: readSelectControlMode(this, 0); break;
    case 25: readSetPoint01(this, 0); break;
    case 26: readSetPoint02(this, 0); break;
    case 27: readSetPoint03(this, 0); break;
    case 28: readSetPoint04(this, 0); break;
    case 29: readSetPoint05(this, 0); break;
    case 30: readSetPoint06(this, 0); break;
    case 31: readValveMaxSpeed(this, 0); break;
    default: qDebug() << "[ValveSProvider][requestLoadStep]no request for step" << step; break;
    }
}
