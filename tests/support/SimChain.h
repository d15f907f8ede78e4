#pragma once

#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QTest>

// Before the first test on the real chain: the config tables in env's base folder and the reply
// types registered; the provider.
inline ValveSProvider *chainProvider(const TestEnvironment &env)
{
    env.installConfig();
    return testProvider();
}

// The real chain (provider, link worker, serial line) on a simulated valve: starts sim, connects
// the provider to its port and waits for the load. True once the load has completed; false when
// the simulated valve did not start or the load did not complete within timeoutMs. Set sim's
// state before: the load reads it.
inline bool startAndLoad(ValveSProvider *p, ValveSimulator &sim, int timeoutMs = 10000)
{
    if (!sim.start())
        return false;
    p->start();
    p->connectDevice(0, sim.devicePath());
    return QTest::qWaitFor([p] { return p->loadProgress() == ValveEnumDef::LOAD_COMPLETED; }, timeoutMs);
}
