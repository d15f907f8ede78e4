#include "sim/ValveSimSensorEx.h"

#include "command/ValveSensorExCommands.h"
#include "sim/ValveSimModel.h"

namespace {

struct SimSensorExItem
{
    const char *number;
    bool isIndex;
};

constexpr bool Index = true;
constexpr bool Text = false;

#define SIM_SX_ITEM(item, number, kind, arg) {number, kind},
const SimSensorExItem kItems[] = {VALVE_SENSOR_EX_COMMANDS(SIM_SX_ITEM, )};
#undef SIM_SX_ITEM

bool isDecimalInteger(const QByteArray &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

QMap<QByteArray, QByteArray> simSensorExDefaults()
{
    return {
        {"12000", "3"},
        // Port 1: 1000 Torr, reading half its full scale, zero adjustment on.
        {"12121", "1"},
        {"12120", "1"},
        {"12110", "4"},
        {"12111", "1000.0000"},
        {"12102", "500000"},
        {"12131", "1"},
        {"12132", "-50000"},
        {"12133", "50000"},
        {"12130", "1200"},
        {"12118", "0"},
        {"12119", "1.000000"},
        {"12134", "0"},
        {"12117", "0.10"},
        {"12113", "0"},
        {"12115", "0.600"},
        {"12116", "10.000000"},
        // Port 2: 0.25 mbar, logarithmic, scaled after its zero point.
        {"12221", "1"},
        {"12220", "1"},
        {"12210", "2"},
        {"12211", "0.2500"},
        {"12202", "250000"},
        {"12231", "0"},
        {"12232", "-20000"},
        {"12233", "20000"},
        {"12230", "0"},
        {"12218", "1500"},
        {"12219", "2.000000"},
        {"12234", "1"},
        {"12217", "0.50"},
        {"12213", "1"},
        {"12215", "1.000"},
        {"12216", "9.500000"},
        // Crossover: soft switch, 2 % to 5 % of the low sensor, 1.5 s.
        {"12001", "0"},
        {"12003", "20000"},
        {"12004", "50000"},
        {"12002", "1.50"},
    };
}

void installSimSensorExCommands(ValveSimModel &model)
{
    for (const SimSensorExItem &item : kItems) {
        const QByteArray number = item.number;
        const bool isIndex = item.isIndex;
        model.addHandler("i:" + number, [number](SimValveState &s, const QByteArray &line) -> QByteArray {
            const QByteArray cmd = line.trimmed();
            if (s.config.silentReads.contains(cmd))
                return QByteArray();
            if (s.config.refuseReads.contains(cmd))
                return s.config.refusalText;
            if (cmd != "i:" + number)
                return "E:000001";
            return cmd + s.config.sensorEx.value(number);
        });
        model.addHandler("s:" + number, [number, isIndex](SimValveState &s, const QByteArray &line) -> QByteArray {
            const QByteArray cmd = line.trimmed();
            const QByteArray value = cmd.mid(2 + number.size());
            if (isIndex && !isDecimalInteger(value))
                return "E:000002";
            s.config.sensorEx[number] = value;
            return cmd;
        });
    }
}
