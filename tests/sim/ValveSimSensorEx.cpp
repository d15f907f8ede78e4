#include "sim/ValveSimSensorEx.h"

#include "sim/ValveSimModel.h"

namespace {

// The valve's own list of items, apart from the provider's table: a wrong number there finds no
// answer here. An index item takes a decimal integer only.
struct SimSensorExItem
{
    const char *number;
    bool isIndex;
    const char *value; // at start
};

constexpr bool Index = true;
constexpr bool Text = false;

const SimSensorExItem kItems[] = {
    {"12000", Index, "3"},
    // Port 1: 1000 Torr, reading half its full scale, zero adjustment on.
    {"12121", Index, "1"},
    {"12120", Index, "1"},
    {"12110", Index, "4"},
    {"12111", Text, "1000.0000"},
    {"12102", Text, "500000"},
    {"12131", Index, "1"},
    {"12132", Text, "-50000"},
    {"12133", Text, "50000"},
    {"12130", Text, "1200"},
    {"12118", Text, "0"},
    {"12119", Text, "1.000000"},
    {"12134", Index, "0"},
    {"12117", Text, "0.10"},
    {"12113", Index, "0"},
    {"12115", Text, "0.600"},
    {"12116", Text, "10.000000"},
    // Port 2: 0.25 mbar, logarithmic, scaled after its zero point.
    {"12221", Index, "1"},
    {"12220", Index, "1"},
    {"12210", Index, "2"},
    {"12211", Text, "0.2500"},
    {"12202", Text, "250000"},
    {"12231", Index, "0"},
    {"12232", Text, "-20000"},
    {"12233", Text, "20000"},
    {"12230", Text, "0"},
    {"12218", Text, "1500"},
    {"12219", Text, "2.000000"},
    {"12234", Index, "1"},
    {"12217", Text, "0.50"},
    {"12213", Index, "1"},
    {"12215", Text, "1.000"},
    {"12216", Text, "9.500000"},
    // Crossover: soft switch, 2 % to 5 % of the low sensor, 1.5 s.
    {"12001", Index, "0"},
    {"12003", Text, "20000"},
    {"12004", Text, "50000"},
    {"12002", Text, "1.50"},
};

bool isDecimalInteger(const QByteArray &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

} // namespace

QMap<QByteArray, QByteArray> simSensorExDefaults()
{
    QMap<QByteArray, QByteArray> values;
    for (const SimSensorExItem &item : kItems)
        values.insert(item.number, item.value);
    return values;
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
