#pragma once

class ValveSProvider;
class ValveSimulator;

// Starts the simulated valve, connects the provider's real chain to it and waits until the
// load has completed; false when the valve did not start or the load did not end in 10 s.
bool connectLoaded(ValveSProvider *provider, ValveSimulator &sim);
