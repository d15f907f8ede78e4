#include "command/DeviceNetCodec.h"

#include "command/ValveCommandText.h"

#include <cstring>

namespace DeviceNetCodec {

quint32 hexValue(const QString &text, bool *ok)
{
    auto nibble = [](QChar c) {
        const ushort u = c.unicode();
        if (u >= '0' && u <= '9')
            return int(u - '0');
        if (u >= 'a' && u <= 'f')
            return int(u - 'a' + 10);
        if (u >= 'A' && u <= 'F')
            return int(u - 'A' + 10);
        return -1;
    };
    quint32 value = 0;
    bool valid = !text.isEmpty() && text.length() <= 8;
    for (int i = 0; valid && i < text.length(); ++i) {
        const int n = nibble(text.at(i));
        valid = n >= 0;
        value = value * 16 + quint32(n);
    }
    if (ok)
        *ok = valid;
    return valid ? value : 0;
}

double gainFromText(const QString &text)
{
    bool ok = false;
    const quint32 bits = text.length() == 8 ? hexValue(text, &ok) : 0;
    if (!ok)
        return 0.0;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return double(value);
}

QString gainToText(double value)
{
    const float single = float(value);
    quint32 bits = 0;
    std::memcpy(&bits, &single, sizeof bits);
    return QStringLiteral("%1").arg(bits, 8, 16, QLatin1Char('0'));
}

QString digitalConfigCommand(const QString &head, int activation, int function, int polarity, bool *ok)
{
    if (ok)
        *ok = true;
    auto digit = [ok](int v) {
        if (ok && (v < 0 || v > 9))
            *ok = false;
        return QString::number(v);
    };
    return head + digit(function) + digit(polarity) + digit(activation) + QStringLiteral("000");
}

void mac(const QString &payload, ValveResponseInterfaceConfigDNetMacDto &record)
{
    record.mMacAddr = int(hexValue(payload.left(2)));
}

void baudrate(const QString &payload, ValveResponseInterfaceConfigDNetBaudrateDto &record)
{
    record.mBaudrate = int(hexValue(payload.left(2)));
}

template<typename Record> void digitalConfig(const QString &payload, Record &record)
{
    using ValveCommandText::digitAt;
    record.mFunction = digitAt(payload, 0);
    record.mPolarity = digitAt(payload, 1);
    record.mActivation = digitAt(payload, 2);
}
template void digitalConfig(const QString &, ValveResponseInterfaceConfigDNetDiDto &);
template void digitalConfig(const QString &, ValveResponseInterfaceConfigDNetDoDto &);

void status(const QString &payload, ValveResponseInterfaceStatusDNetDto &record)
{
    record.mDIStatus = ValveCommandText::digitAt(payload, 1);
    record.mDOStatus = ValveCommandText::digitAt(payload, 3);
}

} // namespace DeviceNetCodec
