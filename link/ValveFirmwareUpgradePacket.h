#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The framed packets of the boot-loader kernel: commands from us, replies from the valve, and
// the texts of a status reply. Words travel low byte first.
class ValveFirmwareUpgradePacket
{
public:
    static constexpr quint8 kAck = 0x2D;
    static constexpr quint8 kAutoBaud = 0x41;
    static constexpr quint16 kHeader = 0x1BE4;
    static constexpr quint16 kFooter = 0xE41B;
    static constexpr quint16 kStatusSuccess = 0x1000;

    enum Command : quint16 {
        ProgramCpu1 = 0x0100,
        ProgramCpu2 = 0x0200,
        EraseCpu1 = 0x0300,
        EraseCpu2 = 0x0400,
        VerifyCpu1 = 0x0500,
        VerifyCpu2 = 0x0600,
        ResetCpu1 = 0x0007,
        ResetCpu2 = 0x0020
    };

    // Header, length, command, data, checksum (over command and data) and footer.
    static QByteArray command(quint16 command, const QByteArray &data = QByteArray());
    // The erase command's data: the 32-bit value 0x3FFF.
    static QByteArray eraseData();
    // The 16-bit wrapping sum of the byte values.
    static quint16 checksum(const QByteArray &bytes);

    static QString statusText(quint16 status);
    static QString flashErrorText(quint16 flashError);
    // The failure text of a status reply for the command, "" when it reports success.
    static QString statusFailure(quint16 command, const QList<quint16> &data);
    // "Command [%1] error" with the command in decimal.
    static QString commandError(quint16 command);
};
