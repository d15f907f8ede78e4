#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The checks of one reply packet from the valve, fed word by word as they arrive: header,
// length, command, length / 2 data words, checksum and footer. The command is not compared
// with the one sent: a reply to another command is a good packet that the caller refuses.
class ValveFirmwareUpgradeReply
{
public:
    enum Result { More, Done, Bad };

    Result feed(quint16 word);

    // The log text for a word that could not be read at this point of the packet.
    QString missingText() const;
    // The log text of the check that made feed() answer Bad.
    QString badText() const { return mBadText; }

    quint16 command() const { return mCommand; }
    const QList<quint16> &data() const { return mData; }

private:
    enum Part { Header, Length, Command, Data, Checksum, Footer, Complete };

    Part mPart = Header;
    int mLength = 0;
    quint16 mCommand = 0;
    quint16 mSum = 0;
    QList<quint16> mData;
    QString mBadText;
};
