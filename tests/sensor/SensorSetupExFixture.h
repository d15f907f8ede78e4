#pragma once

// Shared by the extended sensor setup tests: a model with a short step period, the values a
// dialog passes to Apply, the plan's reads, and which flags are set.

#include "SensorExItemNumbers.h"
#include "sensor/SensorSetupExDlgModel.h"

#include <QStringList>

namespace SensorSetupExFixture {

using Model = SensorSetupExDlgModel;

// The model with a short step period, so the 75 steps run in a test's time.
class FastModel : public Model
{
public:
    FastModel() { setStepDelay(1); }
};

// What the dialog passes to onCommandApply: the values it shows, which a test then changes.
struct Shown
{
#define TSS_FIELD(type, field, part, kind, factor, decimals, X, P, p, E) type p##field;
    SENSOR_SETUP_EX_GROUPS(TSS_FIELD, unused)
#undef TSS_FIELD

    explicit Shown(const Model &m)
    {
#define TSS_TAKE(type, field, part, kind, factor, decimals, X, P, p, E) p##field = m.p##field();
        SENSOR_SETUP_EX_GROUPS(TSS_TAKE, unused)
#undef TSS_TAKE
    }

    void applyTo(Model &m) const
    {
        m.onCommandApply(s01AnalActive, s01Selection, s01SourceIdx, s01UnitIdx, s01FullScale, s01DigiValue,
                         s01ZeroAdjEnable, s01ZeroAdjOffsetLimMin, s01ZeroAdjOffsetLimMax, s01ZeroAdjOffsetValue,
                         s01ScaleOffset, s01Scale, s01ScaleZeroPoint, s01FilterSec, s01LogSensorLinearize,
                         s01LogSensorVoltPerDecade, s01LogSensorVoltAtFullScale, s02AnalActive, s02Selection,
                         s02SourceIdx, s02UnitIdx, s02FullScale, s02DigiValue, s02ZeroAdjEnable, s02ZeroAdjOffsetLimMin,
                         s02ZeroAdjOffsetLimMax, s02ZeroAdjOffsetValue, s02ScaleOffset, s02Scale, s02ScaleZeroPoint,
                         s02FilterSec, s02LogSensorLinearize, s02LogSensorVoltPerDecade, s02LogSensorVoltAtFullScale,
                         crossoverModIdx, crossoverLow, crossoverHigh, crossoverDela);
    }
};

// The reads of a load, in plan order.
inline QStringList planReads()
{
    QStringList reads;
    for (const SensorExItemNumber &item : sensorExItemNumbers())
        reads << QStringLiteral("i:") + QLatin1String(item.number);
    return reads;
}

inline bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep;
}

// Which flags are set, by name.
inline QStringList flagged(const Model &m)
{
    QStringList names;
#define TSS_FLAG(type, field, part, kind, factor, decimals, X, P, p, E) \
    if (m.err##P##field()) \
        names << QStringLiteral(#P #field);
    SENSOR_SETUP_EX_GROUPS(TSS_FLAG, unused)
#undef TSS_FLAG
    return names;
}

} // namespace SensorSetupExFixture
