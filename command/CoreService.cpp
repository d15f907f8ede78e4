#include "command/CoreService.h"

#include "base/LocalSettingSProvider.h"
#include "command/ValveSProvider.h"

CoreService *CoreService::getInstance()
{
    static CoreService *instance = nullptr;
    if (!instance)
        instance = new CoreService();
    return instance;
}

CoreService::CoreService() : QObject(nullptr) { }

void CoreService::start()
{
    ValveSProvider *provider = ValveSProvider::getInstance();
    connect(provider, &ValveSProvider::signalEventChangedIsRunning, this, &CoreService::onValveChangedIsRunning,
            Qt::UniqueConnection);
    LocalSettingSProvider::getInstance()->start();
    provider->start();
}

void CoreService::stop()
{
    ValveSProvider::getInstance()->stop();
    mIsStarted = false;
}

void CoreService::onValveChangedIsRunning(bool value)
{
    if (!value)
        return;
    mIsStarted = true;
    emit signalEventStarted();
}
