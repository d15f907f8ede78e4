#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One candidate line setting for the device search; the numbers are QSerialPort enum values.
class SerialConnectionOpt
{
public:
    QString mName;
    bool mIsSelect = true;
    qint32 mBaudRate = 38400;
    qint32 mDataBits = 7;
    qint32 mStopBits = 1;
    qint32 mParity = 2;
};

Q_DECLARE_METATYPE(SerialConnectionOpt)
