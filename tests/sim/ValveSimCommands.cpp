#include "sim/ValveSimConfig.h"
#include "sim/ValveSimInterfaceIo.h"
#include "sim/ValveSimModel.h"

#include <algorithm>

// Identity, sensor, display, controller and set-point commands of the simulated valve.
namespace {

enum Mode { ModePosition = 2, ModeClosed = 3, ModeOpen = 4 };

QByteArray field(qint64 v, int width)
{
    QByteArray s = QByteArray::number(qAbs(v));
    if (v < 0)
        return "-" + s.rightJustified(width - 1, '0');
    return s.rightJustified(width, '0');
}

bool toNumber(const QByteArray &text, qint64 *value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok;
}

int charValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return -1;
}

char indexChar(int v)
{
    return v < 10 ? char('0' + v) : char('A' + v - 10);
}

using Handler = ValveSimModel::Handler;

Handler read(std::function<QByteArray(SimValveState &)> payload)
{
    return simReadHandler(std::move(payload));
}

// A write: the argument after the head; false from apply refuses it.
Handler write(int headLen, std::function<bool(SimValveState &, const QByteArray &)> apply, bool action = false)
{
    return [headLen, apply, action](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        if (!apply(s, cmd.mid(headLen)))
            return "E:000002";
        return cmd;
    };
}

} // namespace

ValveSimModel::Handler simReadHandler(std::function<QByteArray(SimValveState &)> payload)
{
    return [payload](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        if (s.config.silentReads.contains(cmd))
            return QByteArray();
        if (s.config.refuseReads.contains(cmd))
            return s.config.refusalText;
        return cmd + payload(s);
    };
}

bool simIsAction(const QByteArray &line)
{
    for (const char *head : {"O:", "C:", "OS:", "CS:", "R:", "S:", "H:", "c:90", "n:01", "n:02", "Z:", "G:", "V:00"})
        if (line.startsWith(head))
            return true;
    return false;
}

int simInterfaceCode(const QByteArray &name)
{
    static const QMap<QByteArray, int> codes = {{"logic", 1},     {"rs232", 2},     {"rs485", 8},    {"ethernet", 6},
                                                {"devicenet", 4}, {"profibus", 12}, {"ethercat", 19}};
    return codes.value(name, -1);
}

int simInterface(const SimValveConfig &config)
{
    return config.hwConfig.size() > 2 ? charValue(config.hwConfig[2]) : -1;
}

void simSetInterface(SimValveConfig &config, int code)
{
    config.hwConfig[2] = indexChar(code);
}

bool simSetInterface(SimValveConfig &config, const QByteArray &name)
{
    const int code = simInterfaceCode(name);
    if (code < 0 || config.hwConfig.size() < 3)
        return false;
    simSetInterface(config, code);
    return true;
}

void installSimConfigCommands(ValveSimModel &model)
{
    // Identity (the ID and the version are SimValveState's own).
    model.addHandler("i:83", read([](SimValveState &s) { return s.valveId; }));
    model.addHandler("i:82", read([](SimValveState &s) { return s.firmwareVersion; }));
    model.addHandler("i:80", read([](SimValveState &s) { return s.config.hwConfig; }));
    model.addHandler("i:69", read([](SimValveState &s) { return field(s.config.maxSpeed, 6); }));
    model.addHandler("i:50", read([](SimValveState &s) { return field(s.config.fatalErrStatus, 3); }));

    // Sensors.
    model.addHandler("j:00", read([](SimValveState &s) {
                         QByteArray p;
                         for (const SimSensorScale &c : s.config.sensor)
                             p += QByteArray::number(c.unit) + field(c.mantissa, 5) + QByteArray::number(c.expSign) +
                                 QByteArray::number(c.exponent);
                         return p + "00000000";
                     }));
    model.addHandler("J:00", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a.size() != 24)
                             return false;
                         for (int i = 0; i < 2; ++i) {
                             const QByteArray f = a.mid(i * 8, 8);
                             qint64 mantissa = 0;
                             if (!toNumber(f.mid(1, 5), &mantissa) || charValue(f[0]) > 9 || charValue(f[6]) < 0 ||
                                 charValue(f[7]) > 9)
                                 return false;
                             s.config.sensor[i] = {charValue(f[0]), int(mantissa), charValue(f[6]), charValue(f[7])};
                         }
                         return true;
                     }));
    model.addHandler("i:01", read([](SimValveState &s) {
                         return QByteArray::number(s.config.sensorOp) + (s.config.zeroEnable ? "1" : "0") +
                             field(s.config.ratio, 6);
                     }));
    model.addHandler("s:01", write(4, [](SimValveState &s, const QByteArray &a) {
                         qint64 ratio = 0;
                         if (a.size() < 8 || charValue(a[0]) > 9 || !toNumber(a.mid(2), &ratio))
                             return false;
                         s.config.sensorOp = charValue(a[0]);
                         s.config.zeroEnable = a[1] != '0';
                         s.config.ratio = ratio;
                         return true;
                     }));
    model.addHandler("i:60", read([](SimValveState &s) { return field(s.config.sensorOffset[0], 8); }));
    model.addHandler("i:61", read([](SimValveState &s) { return field(s.config.sensorOffset[1], 8); }));
    model.addHandler("x:06", read([](SimValveState &s) {
                         return field(s.config.liveOffset[0], 6) + field(s.config.liveOffset[1], 6);
                     }));
    model.addHandler("x:03", read([](SimValveState &s) {
                         return field(s.config.sensorValue[0], 8) + field(s.config.sensorValue[1], 8) +
                             field(s.config.sensorValue[2], 8);
                     }));

    // Display configuration, kept as written.
    model.addHandler("j:07", read([](SimValveState &s) { return s.config.displayField; }));
    model.addHandler("J:07", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a.size() != 24)
                             return false;
                         s.config.displayField = a;
                         return true;
                     }));

    // Pressure controller: basic configuration, mode selection, fifteen parameters.
    model.addHandler("i:02", read([](SimValveState &s) {
                         return QByteArray::number(s.pressureCtrlMode) + indexChar(s.config.gainFactorIdx) +
                             indexChar(s.config.sensorDelayIdx) + indexChar(s.config.rampTimeIdx) + "0000";
                     }));
    model.addHandler("s:02", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a.size() != 8 || charValue(a[0]) < 0 || charValue(a[0]) > 3)
                             return false;
                         for (int i = 1; i < 4; ++i)
                             if (charValue(a[i]) < 0)
                                 return false;
                         s.pressureCtrlMode = charValue(a[0]);
                         s.config.gainFactorIdx = charValue(a[1]);
                         s.config.sensorDelayIdx = charValue(a[2]);
                         s.config.rampTimeIdx = charValue(a[3]);
                         return true;
                     }));
    model.addHandler("i:02Z00", read([](SimValveState &s) { return QByteArray::number(s.pressureCtrlMode); }));
    model.addHandler("s:02Z00", write(7, [](SimValveState &s, const QByteArray &a) {
                         if (a.size() != 1 || charValue(a[0]) < 0 || charValue(a[0]) > 3)
                             return false;
                         s.pressureCtrlMode = charValue(a[0]);
                         return true;
                     }));
    const SimValveConfig defaults;
    for (auto it = defaults.controller.constBegin(); it != defaults.controller.constEnd(); ++it) {
        const QByteArray code = it.key();
        const bool digit = it.value().size() == 1;
        model.addHandler("i:" + code, read([code](SimValveState &s) { return s.config.controller.value(code); }));
        model.addHandler("s:" + code, write(7, [code, digit](SimValveState &s, const QByteArray &a) {
                             if (a.isEmpty() || (digit && (a.size() != 1 || charValue(a[0]) > 9)))
                                 return false;
                             s.config.controller[code] = a;
                             return true;
                         }));
    }

    // Set points.
    for (int n = 1; n <= 6; ++n) {
        const QByteArray num = "0" + QByteArray::number(n);
        model.addHandler("j:" + num, read([n](SimValveState &s) {
                             const QByteArray pair = field(s.config.setPoints[n - 1].position, 8) +
                                 field(s.config.setPoints[n - 1].pressure, 8);
                             return s.config.shortSetPointReads ? pair : pair + QByteArray(8, '0');
                         }));
        model.addHandler("J:" + num, write(4, [n](SimValveState &s, const QByteArray &a) {
                             qint64 pos = 0;
                             qint64 pre = 0;
                             if (a.size() != 24 || !toNumber(a.mid(0, 8), &pos) || !toNumber(a.mid(8, 8), &pre))
                                 return false;
                             s.config.setPoints[n - 1] = {pos, pre};
                             return true;
                         }));
    }

    // Valve setup and access.
    model.addHandler("i:04", read([](SimValveState &s) { return s.config.valveSetup; }));
    model.addHandler("s:04", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a.size() != 8)
                             return false;
                         s.config.valveSetup = a;
                         return true;
                     }));
    model.addHandler("c:01", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a != "00" && a != "01" && a != "02")
                             return false;
                         s.access = a.toInt();
                         return true;
                     }));

    // Actions that show in the status line.
    model.addHandler("c:90", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a != "00" && a != "01")
                             return false;
                         s.flags[0] = (s.flags[0] & ~1) | (a == "01" ? 1 : 0);
                         return true;
                     }));
    model.addHandler("n:01", write(4, [](SimValveState &s, const QByteArray &a) {
                         if (a != "00" && a != "01")
                             return false;
                         s.flags[0] = (s.flags[0] & ~4) | (a == "01" ? 4 : 0);
                         return true;
                     }));
    model.addHandler("n:0201", write(6, [](SimValveState &s, const QByteArray &) {
                         s.position = 0;
                         return true;
                     }));
    model.addHandler("V:00", write(4, [](SimValveState &s, const QByteArray &a) {
                         qint64 speed = 0;
                         if (a.size() != 4 || !toNumber(a, &speed) || speed < 1)
                             return false;
                         s.valveSpeed = int(speed);
                         return true;
                     }));
    model.addHandler("OS:", write(3, [](SimValveState &s, const QByteArray &) {
                         s.mode = ModeOpen;
                         s.targetPosition = 100000;
                         return true;
                     }));
    model.addHandler("CS:", write(3, [](SimValveState &s, const QByteArray &) {
                         s.mode = ModeClosed;
                         s.targetPosition = 0;
                         return true;
                     }));
    installSimCalibrationCommands(model);

    installSimDeviceNetCommands(model);
    installSimInterfaceIoCommands(model);
}
