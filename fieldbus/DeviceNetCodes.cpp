#include "fieldbus/DeviceNetCodes.h"

#include "command/DeviceNetCodec.h"

#include <QStringList>

namespace DeviceNetCodes {

namespace {

// Unit codes in index order.
const quint32 kPositionUnits[] = {0x1001, 0x1007, 0x1703};
const quint32 kPressureUnits[] = {0x1001, 0x1007, 0x1300, 0x1301, 0x1302, 0x1307, 0x1308, 0x1309, 0x130B};

template<size_t N> QString codeText(const quint32 (&codes)[N], int index)
{
    const quint32 code = index >= 0 && index < int(N) ? codes[index] : codes[0];
    return QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

template<size_t N> int codeIndex(const quint32 (&codes)[N], const QString &text)
{
    bool ok = false;
    const quint32 code = DeviceNetCodec::hexValue(text, &ok);
    for (int i = 0; ok && i < int(N); ++i) {
        if (codes[i] == code)
            return i;
    }
    return 0;
}

} // namespace

QString positionUnitCode(int index)
{
    return codeText(kPositionUnits, index);
}

QString pressureUnitCode(int index)
{
    return codeText(kPressureUnits, index);
}

int positionUnitFromCode(const QString &code)
{
    return codeIndex(kPositionUnits, code);
}

int pressureUnitFromCode(const QString &code)
{
    return codeIndex(kPressureUnits, code);
}

QString unitName(const QString &code)
{
    switch (DeviceNetCodec::hexValue(code)) {
    case 0x1001: return QStringLiteral("counts");
    case 0x1007: return QStringLiteral("percent");
    case 0x1300: return QStringLiteral("psi");
    case 0x1301: return QStringLiteral("Torr");
    case 0x1302: return QStringLiteral("mTorr");
    case 0x1307: return QStringLiteral("bar");
    case 0x1308: return QStringLiteral("mbar");
    case 0x1309: return QStringLiteral("pa");
    case 0x130B: return QStringLiteral("atm");
    case 0x1703: return QStringLiteral("degree");
    default: return QStringLiteral("unknow");
    }
}

double rangeFromGainText(const QString &text)
{
    return double(float(DeviceNetCodec::gainFromText(text) * 10000.0));
}

QString gainTextFromRange(double range)
{
    return DeviceNetCodec::gainToText(range / 10000.0);
}

QString gainDisplayText(const QString &text)
{
    return QString::number(DeviceNetCodec::gainFromText(text), 'f', 3);
}

QString macDisplayText(int mac)
{
    return QStringLiteral("%1").arg(mac, 2, 10, QLatin1Char('0'));
}

QString macWriteText(int mac)
{
    return QStringLiteral("%1").arg(mac, 2, 16, QLatin1Char('0'));
}

QString baudrateWriteText(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString baudrateName(int code)
{
    static const QStringList names = {QStringLiteral("125k"), QStringLiteral("250k"), QStringLiteral("500k"),
                                      QStringLiteral("auto")};
    return code >= 0 && code < names.size() ? names.at(code) : QString();
}

QString deviceStatusName(const QString &code)
{
    switch (DeviceNetCodec::hexValue(code)) {
    case 1: return QStringLiteral("synchronization");
    case 2: return QStringLiteral("POSITION CONTROL");
    case 3: return QStringLiteral("CLOSED");
    case 4: return QStringLiteral("OPEN");
    case 5: return QStringLiteral("PRESSURE CONTROL");
    case 6: return QStringLiteral("HOLD");
    case 7: return QStringLiteral("LEARN");
    case 12: return QStringLiteral("power failure");
    case 13: return QStringLiteral("safety mode");
    case 14: return QStringLiteral("fatal error");
    default: return QStringLiteral("undefined");
    }
}

int exceptionStatus(const QString &code)
{
    return int(DeviceNetCodec::hexValue(code) & 0xff);
}

} // namespace DeviceNetCodes
