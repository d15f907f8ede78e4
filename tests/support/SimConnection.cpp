#include "support/SimConnection.h"

#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"

#include <QTest>

bool connectLoaded(ValveSProvider *provider, ValveSimulator &sim)
{
    if (!sim.start())
        return false;
    provider->start();
    provider->connectDevice(0, sim.devicePath());
    return QTest::qWaitFor([&] { return provider->loadProgress() == ValveEnumDef::LOAD_COMPLETED; }, 10000);
}
