#include "command/ValveSProvider.h"

#include "link/ReqCommandUserData.h"
#include "link/ValveASyncWorker.h"
#include "link/ValveFirmwareUpgradeWorker.h"

#include <QDebug>
#include <QThread>

ValveSProvider *ValveSProvider::getInstance()
{
    // Created on first use in the GUI thread and never destroyed.
    static ValveSProvider *instance = nullptr;
    if (!instance) {
        instance = new ValveSProvider();
        qDebug() << "[ValveSProvider]Create";
    }
    return instance;
}

ValveSProvider::ValveSProvider() : QObject(nullptr)
{
    // Tokens release themselves through the one provider when they are destroyed.
    ReqCommandUserData::setReleaseHook([](const void *token) { getInstance()->releaseRequester(token); });
}

ValveSProvider::~ValveSProvider()
{
    qDebug() << "[ValveSProvider]Destruction";
    stop();
}

void ValveSProvider::start()
{
    qDebug() << "[ValveSProvider][start]";
    // A second pair of workers would run unwired to stop and keep the process alive.
    if (mLinkThread || mFirmwareThread) {
        qDebug() << "[ValveSProvider][start]already started";
        return;
    }

    mLinkThread = new QThread();
    mLinkWorker = new ValveASyncWorker();
    mLinkWorker->moveToThread(mLinkThread);
    connect(mLinkThread, &QThread::finished, mLinkWorker, &QObject::deleteLater);
    connect(mLinkThread, &QThread::started, mLinkWorker, &ValveASyncWorker::onStart);
    connect(mLinkThread, &QThread::started, this, &ValveSProvider::onStartWorker);
    mLinkThread->start(QThread::InheritPriority);

    ValveASyncWorker *link = mLinkWorker;
    connect(this, &ValveSProvider::signalCommandSetMonitoringCycle, link,
            &ValveASyncWorker::onCommandSetMonitoringCycle);
    connect(this, &ValveSProvider::signalCommandSearch, link, &ValveASyncWorker::onCommandSearch);
    connect(this, &ValveSProvider::signalCommandSearchStop, link, &ValveASyncWorker::onCommandSearchStop);
    connect(this, &ValveSProvider::signalCommandConnect, link, &ValveASyncWorker::onCommandConnect);
    connect(this, &ValveSProvider::signalCommandReConnect, link, &ValveASyncWorker::onCommandReConnect);
    connect(this, &ValveSProvider::signalCommandReadyFirmwareUpdate, link,
            &ValveASyncWorker::onCommandReadyFirmwareUpdate);
    connect(this, &ValveSProvider::signalCommandRequest, link, &ValveASyncWorker::onCommandRequest);
    connect(this, &ValveSProvider::signalCommandSetTraceMode, link, &ValveASyncWorker::onCommandSetTraceMode);

    connect(link, &ValveASyncWorker::signalEventChangedIsConnecting, this, &ValveSProvider::onChangedIsConnecting);
    connect(link, &ValveASyncWorker::signalResultConnect, this, &ValveSProvider::onResultConnect);
    connect(link, &ValveASyncWorker::signalResultReadyFirmwareUpdate, this,
            &ValveSProvider::onResultReadyFirmwareUpdate);
    connect(link, &ValveASyncWorker::signalEventSearchedDevice, this, &ValveSProvider::onSearchedDevice);
    connect(link, &ValveASyncWorker::signalEventResponseData, this, &ValveSProvider::onResponseData);
    connect(link, &ValveASyncWorker::signalEventTrace, this, &ValveSProvider::onTraceData);

    mFirmwareThread = new QThread();
    mFirmwareWorker = new ValveFirmwareUpgradeWorker();
    mFirmwareWorker->moveToThread(mFirmwareThread);
    connect(mFirmwareThread, &QThread::finished, mFirmwareWorker, &QObject::deleteLater);
    mFirmwareThread->start(QThread::InheritPriority);

    ValveFirmwareUpgradeWorker *dfu = mFirmwareWorker;
    // Through the link thread, which lets go of the port first.
    connect(this, &ValveSProvider::signalCommandFirmwareUpdate, link, &ValveASyncWorker::onCommandFirmwareUpdate);
    connect(link, &ValveASyncWorker::signalEventPortFreeForFirmwareUpdate, dfu,
            &ValveFirmwareUpgradeWorker::onCommandUpgrade);
    connect(dfu, &ValveFirmwareUpgradeWorker::signalEventChangedStep, this, &ValveSProvider::onChangedDFUStep);
#define VSP_CONNECT_DFU_PERCENT(part, unused) \
    connect(dfu, &ValveFirmwareUpgradeWorker::signalEventChangedPercent##part, this, \
            &ValveSProvider::onChangedDFUPct##part);
    VALVE_DFU_PERCENTS(VSP_CONNECT_DFU_PERCENT, )
#undef VSP_CONNECT_DFU_PERCENT
    connect(dfu, &ValveFirmwareUpgradeWorker::signalEventResult, this, &ValveSProvider::onResultDFU);
}

void ValveSProvider::onStartWorker()
{
    qDebug() << "[ValveSProvider][onStartWorker]";
    // A start report still queued when stop ran belongs to a thread that is gone.
    if (mIsRunning || !mLinkThread)
        return;
    updateIsRunning(true);
}

void ValveSProvider::waitForThread(QThread *thread, const char *name)
{
    if (!thread)
        return;
    if (thread->isRunning()) {
        thread->quit();
        // Closing must never hang on a worker stuck in an exchange.
        if (!thread->wait(mThreadStopWaitMs)) {
            qDebug() << "[ValveSProvider][stop]" << name << "thread did not end within" << mThreadStopWaitMs
                     << "ms; left running";
            mAbandonedThreads << thread;
            return;
        }
    }
    delete thread;
}

void ValveSProvider::stop()
{
    qDebug() << "[ValveSProvider][stop]";
    const bool wasRunning = mIsRunning;

    if (mLinkWorker) {
        disconnect(this, nullptr, mLinkWorker, nullptr);
        disconnect(mLinkWorker, nullptr, this, nullptr);
        mLinkWorker = nullptr;
    }
    waitForThread(mLinkThread, "link");
    mLinkThread = nullptr;

    if (mFirmwareWorker) {
        disconnect(this, nullptr, mFirmwareWorker, nullptr);
        disconnect(mFirmwareWorker, nullptr, this, nullptr);
        mFirmwareWorker = nullptr;
    }
    // A running transfer gives up between two bytes instead of finishing a whole image.
    if (mFirmwareThread)
        mFirmwareThread->requestInterruption();
    waitForThread(mFirmwareThread, "firmware");
    mFirmwareThread = nullptr;

    mIsRunning = false;
    if (wasRunning)
        emit signalEventChangedIsRunning(false);
}

void ValveSProvider::setIsRS232Test(bool value)
{
    updateIsRS232Test(value);
}
