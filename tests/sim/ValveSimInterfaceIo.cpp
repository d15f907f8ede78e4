#include "sim/ValveSimInterfaceIo.h"

#include "sim/ValveSimModel.h"

namespace {

char interfaceCode(const SimValveState &s)
{
    return s.config.hwConfig.size() > 2 ? s.config.hwConfig.at(2) : '0';
}
bool isLogic(const SimValveState &s)
{
    return interfaceCode(s) == '1';
}
bool isSerial(const SimValveState &s)
{
    const char c = interfaceCode(s);
    return c == '2' || c == '3' || c == '6' || c == '7' || c == '8' || c == '9';
}
bool hasRs485(const SimValveState &s)
{
    const char c = interfaceCode(s);
    return c == '6' || c == '7' || c == '8' || c == '9';
}
bool isEthernet(const SimValveState &s)
{
    const char c = interfaceCode(s);
    return c == '6' || c == '7';
}

bool allDigits(const QByteArray &text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.isEmpty();
}

QByteArray signedField(qint64 value, int width)
{
    QByteArray digits = QByteArray::number(value < 0 ? -value : value);
    const int fill = width - digits.size() - (value < 0 ? 1 : 0);
    if (fill > 0)
        digits.prepend(QByteArray(fill, '0'));
    return value < 0 ? "-" + digits : digits;
}

using Handler = ValveSimModel::Handler;

// A read the module in place answers (prefix + payload); any other valve refuses it.
Handler read(bool (*present)(const SimValveState &), QByteArray (*payload)(const SimValveState &),
             QByteArray prefix = QByteArray())
{
    return [present, payload, prefix](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        if (s.config.silentReads.contains(cmd))
            return QByteArray();
        if (s.config.refuseReads.contains(cmd) || !present(s))
            return s.config.refusalText;
        return (prefix.isEmpty() ? cmd : prefix) + payload(s);
    };
}

} // namespace

void installSimInterfaceIoCommands(ValveSimModel &model)
{
    model.addHandler("x:02", read(isLogic, [](const SimValveState &s) {
                         // 0..10 V over the travel, in 0.00001 V.
                         return signedField(s.position * 10, 8) + s.io.logicStates;
                     }));
    model.addHandler(
        "i:20",
        read([](const SimValveState &s) { return isLogic(s) || isSerial(s); },
             [](const SimValveState &s) { return isLogic(s) ? s.io.logicConfig + "000" : s.io.serialConfig; }));
    model.addHandler("s:20", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray arg = cmd.mid(4);
        if (isLogic(s) && arg.size() == 8 && allDigits(arg)) {
            s.io.logicConfig = arg.left(5);
            return cmd;
        }
        if (isSerial(s) && arg.size() == 8 && allDigits(arg)) {
            s.io.serialConfig = arg;
            return cmd;
        }
        return "E:000002";
    });
    model.addHandler("i:21", read(isSerial, [](const SimValveState &s) {
                         return QByteArray::number(s.io.posRangeIdx) + signedField(s.io.pressureRange, 7);
                     }));
    model.addHandler("s:21", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray arg = cmd.mid(4);
        if (!isSerial(s) || arg.size() < 8 || !allDigits(arg))
            return "E:000002";
        s.io.posRangeIdx = arg.at(0) - '0';
        s.io.pressureRange = arg.mid(1).toLongLong();
        return cmd;
    });
    model.addHandler("i:22", read(hasRs485, [](const SimValveState &s) { return s.io.rs485Config + "00"; }));
    model.addHandler("s:22", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray arg = cmd.mid(4);
        if (!hasRs485(s) || arg.size() != 8 || !allDigits(arg))
            return "E:000002";
        s.io.rs485Config = arg.left(6);
        return cmd;
    });
    // "i:40" is the DeviceNet module's too: a valve without a serial module answers as before.
    const Handler serialStates = read(isSerial, [](const SimValveState &s) { return s.io.serialStates + "0000"; });
    const Handler other = model.handler("i:40");
    model.addHandler("i:40", [serialStates, other](SimValveState &s, const QByteArray &line) {
        return isSerial(s) || !other ? serialStates(s, line) : other(s, line);
    });
    model.addHandler("a:7302ATg", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray code = cmd.mid(9);
        if (s.config.silentReads.contains(cmd))
            return QByteArray();
        if (s.config.refuseReads.contains(cmd) || !isEthernet(s) || !s.io.ethernet.contains(code))
            return s.config.refusalText;
        return "a:7302" + s.io.ethernet.value(code);
    });
    model.addHandler("a:7302AT", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        const QByteArray code = cmd.mid(8, 2);
        if (!isEthernet(s) || !s.io.ethernet.contains(code))
            return "E:000002";
        s.io.ethernet[code] = cmd.mid(10);
        return cmd;
    });
}
