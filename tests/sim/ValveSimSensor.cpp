#include "sim/ValveSimSensor.h"

#include "base/PressureUnitTable.h"
#include "command/ValveReplyParsers.h"
#include "sim/ValveSimConfig.h"
#include "sim/ValveSimModel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSensorVersionAt = 3;

QByteArray field8(qint64 v)
{
    const QByteArray s = QByteArray::number(qAbs(v));
    return v < 0 ? "-" + s.rightJustified(7, '0') : s.rightJustified(8, '0');
}

double fullScaleOf(const SimSensorScale &c)
{
    return ValveReplyParsers::sensorFullScale(c.mantissa, c.expSign >= 1 ? c.exponent : -c.exponent);
}

// The three raw values of "x:03" for the status pressure (millionths of the high-range
// sensor's full scale).
void followPressure(const SimValveConfig &c, qint64 pressure, qint64 out[3])
{
    const bool s02High = c.sensorOp == 3 || c.sensorOp == 4;
    const SimSensorScale &high = c.sensor[s02High ? 1 : 0];
    const double absolute = pressure * 0.000001 * fullScaleOf(high); // in the high sensor's unit
    out[0] = pressure;
    for (int i = 0; i < 2; ++i) {
        const SimSensorScale &own = c.sensor[i];
        const double fullScale = fullScaleOf(own);
        const double inOwnUnit = absolute * pressureUnitTable().factorAt(high.unit, own.unit);
        const double raw = fullScale > 0 ? inOwnUnit / fullScale * 1000000 : 0;
        out[1 + i] = qint64(std::llround(std::clamp(raw, 0.0, 1000000.0)));
    }
}

} // namespace

void simSetSensorVersion(SimValveConfig &config, int version)
{
    if (config.hwConfig.size() > kSensorVersionAt && version >= 0 && version <= 9)
        config.hwConfig[kSensorVersionAt] = char('0' + version);
}

void installSimSensorCommands(ValveSimModel &model)
{
    model.addHandler("x:03", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        if (s.config.silentReads.contains(cmd))
            return QByteArray();
        if (s.config.refuseReads.contains(cmd))
            return s.config.refusalText;
        qint64 v[3] = {s.config.sensorValue[0], s.config.sensorValue[1], s.config.sensorValue[2]};
        if (s.config.sensorValuesFollowPressure)
            followPressure(s.config, s.pressure, v);
        return cmd + field8(v[0]) + field8(v[1]) + field8(v[2]);
    });
}
