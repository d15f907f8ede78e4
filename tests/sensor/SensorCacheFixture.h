#pragma once

#include "command/ValveSProvider.h"

// The provider's cached display unit and sensor version as a sensor dialog test wants them; the
// cache setters are protected, so the tests reach them through a subclass never instantiated.
namespace SensorCacheFixture {

struct SensorCache : ValveSProvider
{
    using ValveSProvider::updatePressureDpUnit;
    using ValveSProvider::updateSensorVersion;
};

inline void setValve(ValveSProvider *p, int dpUnit, int sensorVersion)
{
    (p->*&SensorCache::updatePressureDpUnit)(dpUnit);
    (p->*&SensorCache::updateSensorVersion)(sensorVersion);
}

} // namespace SensorCacheFixture
