#include "link/ValveFirmwareUpgradePacket.h"

namespace {

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word & 0xFF));
    bytes.append(char(word >> 8));
}

} // namespace

quint16 ValveFirmwareUpgradePacket::checksum(const QByteArray &bytes)
{
    quint16 sum = 0;
    for (char c : bytes)
        sum = quint16(sum + quint8(c));
    return sum;
}

QByteArray ValveFirmwareUpgradePacket::command(quint16 command, const QByteArray &data)
{
    QByteArray body;
    appendWord(body, command);
    body.append(data);
    QByteArray packet;
    appendWord(packet, kHeader);
    appendWord(packet, quint16(data.size()));
    packet.append(body);
    appendWord(packet, checksum(body));
    appendWord(packet, kFooter);
    return packet;
}

QByteArray ValveFirmwareUpgradePacket::eraseData()
{
    return QByteArray::fromHex("ff3f0000");
}

QString ValveFirmwareUpgradePacket::statusText(quint16 status)
{
    switch (status) {
    case 0x2000: return QStringLiteral("ERROR Status: BLANK_ERROR");
    case 0x3000: return QStringLiteral("ERROR Status: VERIFY_ERROR");
    case 0x4000: return QStringLiteral("ERROR Status: PROGRAM_ERROR");
    case 0x5000: return QStringLiteral("ERROR Status: COMMAND_ERROR");
    case 0x6000: return QStringLiteral("ERROR Status: UNLOCK_ERROR");
    default: return QStringLiteral("ERROR Status: Not Recognized Error");
    }
}

QString ValveFirmwareUpgradePacket::flashErrorText(quint16 flashError)
{
    switch (flashError) {
    case 0x7000: return QStringLiteral("Flash API Error: Incorrect Data Buffer Length");
    case 0x8000: return QStringLiteral("Flash API Error: Incorrect ECC Buffer Length");
    case 0x9000: return QStringLiteral("Flash API Error: Data ECC Buffer Length Mismatch");
    case 0xA000: return QStringLiteral("Flash API Error: Flash Registers not Writable");
    case 0xB000: return QStringLiteral("Flash API Error: Feature not Available");
    case 0xC000: return QStringLiteral("Flash API Error: Invalid Address");
    case 0xD000: return QStringLiteral("Flash API Error: Invalid CPUID");
    case 0xE000: return QStringLiteral("Flash API Error: Failure");
    default: return QStringLiteral("Error not recognized");
    }
}

QString ValveFirmwareUpgradePacket::commandError(quint16 command)
{
    return QStringLiteral("Command [%1] error").arg(command);
}

QString ValveFirmwareUpgradePacket::statusFailure(quint16 command, const QList<quint16> &data)
{
    // Status and flash error are words 0 and 3: a shorter reply says nothing we can trust.
    if (data.size() < 4)
        return commandError(command);
    if (data.at(0) == kStatusSuccess)
        return QString();
    return QStringLiteral("%1<br>%2").arg(statusText(data.at(0)), flashErrorText(data.at(3)));
}
