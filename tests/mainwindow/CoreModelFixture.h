#pragma once

#include "command/CoreService.h"
#include "command/ValveSProvider.h"
#include "mainwindow/QmlCoreModel.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The provider's cache setters are protected; tests reach them through this subclass, which is
// never instantiated.
struct ProviderCache : ValveSProvider
{
    using ValveSProvider::updateAccess;
    using ValveSProvider::updateAdapDeltaFactor;
    using ValveSProvider::updateAdapGainFactor;
    using ValveSProvider::updateAdapRampMode;
    using ValveSProvider::updateAdapRampTime;
    using ValveSProvider::updateAdapSensorDelay;
    using ValveSProvider::updateControlMode;
    using ValveSProvider::updateCurrPosition;
    using ValveSProvider::updateCurrPressure;
    using ValveSProvider::updateIsSimulation;
    using ValveSProvider::updateMode;
    using ValveSProvider::updatePositionResolution;
    using ValveSProvider::updatePressureCtrlMode;
    using ValveSProvider::updatePressureDpUnit;
    using ValveSProvider::updateS01FullScale;
    using ValveSProvider::updateS01FullScalePrec;
    using ValveSProvider::updateS01Unit;
    using ValveSProvider::updateS02FullScale;
    using ValveSProvider::updateS02FullScalePrec;
    using ValveSProvider::updateS02Unit;
    using ValveSProvider::updateSensor01Offset;
    using ValveSProvider::updateSensor02Offset;
    using ValveSProvider::updateSensorOperation;
    using ValveSProvider::updateTargetPosition;
    using ValveSProvider::updateTargetPressure;
};

template<typename Setter, typename Value> void setCache(Setter setter, const Value &value)
{
    (ValveSProvider::getInstance()->*setter)(value);
}

inline qint64 localMs(int day, int h, int m, int s, int ms)
{
    return QDateTime(QDate(2026, 12, day), QTime(h, m, s, ms)).toMSecsSinceEpoch();
}

// A model whose services have started, then detached from the link worker: requests stop at
// the provider's signalCommandRequest, where the tests read them, and replies are fed in at
// onResponseData.
struct CoreModelFixture
{
    std::unique_ptr<QmlCoreModel> model;
    qint64 clock = localMs(26, 10, 0, 0, 0);

    // detach false keeps the link worker for tests against the simulated valve.
    bool start(bool detach = true)
    {
        ValveSProvider *p = ValveSProvider::getInstance();
        p->setLoadProgress(0);
        QSignalSpy started(CoreService::getInstance(), &CoreService::signalEventStarted);
        model.reset(new QmlCoreModel());
        model->setClockForTest([this]() { return clock; });
        if (started.isEmpty() && !started.wait(5000))
            return false;
        if (detach)
            p->stop();
        return true;
    }

    // Announces the cached values as a completed load does; the model's reload rule may then
    // restart the load, so the completion is reported again until it holds.
    static void completeLoad()
    {
        ValveSProvider *p = ValveSProvider::getInstance();
        for (int i = 0; i < 3 && p->loadProgress() != 32; ++i) {
            p->setLoadProgress(0);
            p->setLoadProgress(32);
        }
    }

    // Emits one parsed status record as the provider does.
    void status(qint64 replyTime, qint64 currPos, qint64 targetPos, qint64 currPress, qint64 targetPress,
                bool succ = true)
    {
        ValveResponseValveStatusDto dto;
        dto.mIsSucc = succ;
        dto.mTime = QDateTime::fromMSecsSinceEpoch(replyTime);
        dto.mCurrPosition = currPos;
        dto.mTargetPosition = targetPos;
        dto.mCurrPressure = currPress;
        dto.mTargetPressure = targetPress;
        emit ValveSProvider::getInstance()->signalEventReadedValveStatus(dto);
    }
};
