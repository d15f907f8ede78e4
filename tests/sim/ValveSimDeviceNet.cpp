#include "sim/ValveSimDeviceNet.h"

#include "sim/ValveSimModel.h"

namespace {

constexpr int kDeviceNet = 4;

QByteArray hex(quint32 value, int digits)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(digits, '0');
}

bool isHex(const QByteArray &text, int digits)
{
    bool ok = false;
    text.toUInt(&ok, 16);
    return ok && text.size() == digits && !text.startsWith('+') && !text.startsWith('-');
}

bool presentsDeviceNet(const SimValveState &s)
{
    return simInterface(s.config) == kDeviceNet;
}

// A read's reply: refused or left silent on demand, otherwise the command and its payload.
QByteArray answerRead(const SimValveState &s, const QByteArray &cmd, const QByteArray &payload)
{
    if (s.config.silentReads.contains(cmd))
        return QByteArray();
    if (s.config.refuseReads.contains(cmd))
        return s.config.refusalText;
    return cmd + payload;
}

QByteArray attributeValue(const SimDeviceNetModule &m, const QByteArray &code, bool *known)
{
    *known = true;
    if (code == "01")
        return hex(quint32(m.mac), 2);
    if (code == "02")
        return hex(quint32(m.baudrate), 2);
    if (code == "04")
        return hex(m.outputAssembly, 8);
    if (code == "05")
        return hex(m.inputAssembly, 8);
    if (code == "08")
        return hex(quint32(m.deviceStatus), 2);
    if (code == "09")
        return hex(quint32(m.exceptionStatus), 2);
    if (code == "0A")
        return m.pressureUnit.toUpper();
    if (code == "0B")
        return m.positionUnit.toUpper();
    if (code == "0D")
        return m.sensor01Gain.toUpper();
    if (code == "0E")
        return m.sensor02Gain.toUpper();
    if (code == "0F")
        return m.positionGain.toUpper();
    *known = false;
    return QByteArray();
}

// A write of the attribute; false refuses it (a read-only or unknown attribute, a malformed value).
bool writeAttribute(SimDeviceNetModule &m, const QByteArray &code, const QByteArray &value)
{
    if (code == "01" && isHex(value, 2) && value.toUInt(nullptr, 16) <= 63) {
        m.mac = int(value.toUInt(nullptr, 16));
        return true;
    }
    if (code == "02" && value.size() == 2 && value >= "00" && value <= "03") {
        m.baudrate = value.toInt();
        return true;
    }
    if ((code == "04" || code == "05") && isHex(value, 8)) {
        (code == "04" ? m.outputAssembly : m.inputAssembly) = value.toUInt(nullptr, 16);
        return true;
    }
    QByteArray *text = code == "0A" ? &m.pressureUnit
        : code == "0B"              ? &m.positionUnit
        : code == "0D"              ? &m.sensor01Gain
        : code == "0E"              ? &m.sensor02Gain
        : code == "0F"              ? &m.positionGain
                                    : nullptr;
    const int digits = code == "0A" || code == "0B" ? 4 : 8;
    if (!text || !isHex(value, digits))
        return false;
    *text = value;
    return true;
}

// "a:7250" + "00" + code reads, "a:7250" + "01" + code + value writes.
QByteArray attribute(SimValveState &s, const QByteArray &line)
{
    const QByteArray cmd = line.trimmed();
    if (!presentsDeviceNet(s))
        return "E:000001";
    const QByteArray op = cmd.mid(6, 2);
    const QByteArray code = cmd.mid(8, 2);
    SimDeviceNetModule &m = s.config.deviceNet;
    if (op == "00" && cmd.size() == 10) {
        bool known = false;
        const QByteArray value = attributeValue(m, code, &known);
        return known ? answerRead(s, cmd, value) : QByteArray("E:000002");
    }
    if (op == "01" && writeAttribute(m, code, cmd.mid(10)))
        return cmd;
    return "E:000002";
}

QByteArray digits(const int (&d)[3])
{
    return QByteArray::number(d[0]) + QByteArray::number(d[1]) + QByteArray::number(d[2]) + "000";
}

// "s:2601" / "s:2611" + function, polarity, activation + "000".
bool writeDigits(int (&d)[3], const QByteArray &arg)
{
    if (arg.size() != 6 || !arg.endsWith("000"))
        return false;
    for (int i = 0; i < 3; ++i) {
        if (arg[i] < '0' || arg[i] > '9')
            return false;
    }
    for (int i = 0; i < 3; ++i)
        d[i] = arg[i] - '0';
    return true;
}

} // namespace

void installSimDeviceNetCommands(ValveSimModel &model)
{
    model.addHandler("a:7250", attribute);
    model.addHandler("b:7200", [](SimValveState &s, const QByteArray &line) {
        return answerRead(s, line.trimmed(), s.config.deviceNet.firmwareId);
    });
    model.addHandler("b:7201", [](SimValveState &s, const QByteArray &line) {
        return answerRead(s, line.trimmed(), s.config.deviceNet.serialNumber);
    });
    model.addHandler("i:2601", [](SimValveState &s, const QByteArray &line) {
        return answerRead(s, line.trimmed(), digits(s.config.deviceNet.di));
    });
    model.addHandler("i:2611", [](SimValveState &s, const QByteArray &line) {
        return answerRead(s, line.trimmed(), digits(s.config.deviceNet.dout));
    });
    model.addHandler("s:2601", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        return writeDigits(s.config.deviceNet.di, cmd.mid(6)) ? cmd : QByteArray("E:000002");
    });
    model.addHandler("s:2611", [](SimValveState &s, const QByteArray &line) -> QByteArray {
        const QByteArray cmd = line.trimmed();
        return writeDigits(s.config.deviceNet.dout, cmd.mid(6)) ? cmd : QByteArray("E:000002");
    });
    model.addHandler("i:40", [](SimValveState &s, const QByteArray &line) {
        const SimDeviceNetModule &m = s.config.deviceNet;
        return answerRead(s, line.trimmed(),
                          "0" + QByteArray::number(m.diState) + "0" + QByteArray::number(m.doState) + "0000");
    });
}
