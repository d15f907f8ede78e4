#include "link/ValveFirmwareUpgradeReply.h"

#include "link/ValveFirmwareUpgradePacket.h"

namespace {

quint16 byteSum(quint16 word)
{
    return quint16((word & 0xFF) + (word >> 8));
}

} // namespace

ValveFirmwareUpgradeReply::Result ValveFirmwareUpgradeReply::feed(quint16 word)
{
    switch (mPart) {
    case Header:
        if (word != ValveFirmwareUpgradePacket::kHeader) {
            mBadText = missingText();
            return Bad;
        }
        mPart = Length;
        return More;
    case Length:
        mLength = word;
        mPart = Command;
        return More;
    case Command:
        mCommand = word;
        mSum = byteSum(word);
        mPart = mLength / 2 > 0 ? Data : Checksum;
        return More;
    case Data:
        mData.append(word);
        mSum = quint16(mSum + byteSum(word));
        if (mData.size() == mLength / 2)
            mPart = Checksum;
        return More;
    case Checksum:
        if (word != mSum) {
            mBadText = QStringLiteral("getPacket : checksum error, dataChecksum = %1, recievedChecksum = %2")
                           .arg(mSum)
                           .arg(word);
            return Bad;
        }
        mPart = Footer;
        return More;
    case Footer:
        if (word != ValveFirmwareUpgradePacket::kFooter) {
            mBadText = missingText();
            return Bad;
        }
        mPart = Complete;
        return Done;
    case Complete: break;
    }
    return Done;
}

QString ValveFirmwareUpgradeReply::missingText() const
{
    switch (mPart) {
    case Header: return QStringLiteral("getPacket : can not found STX");
    case Length: return QStringLiteral("getPacket : can not found packet length");
    case Command: return QStringLiteral("getPacket : can not found packet command");
    case Data: return QStringLiteral("getPacket : can not found packet body");
    case Checksum:
        return QStringLiteral("getPacket : checksum error, dataChecksum = %1, recievedChecksum = 0").arg(mSum);
    case Footer:
    case Complete: break;
    }
    return QStringLiteral("getPacket : can not found ETX");
}
