#pragma once

#include "link/SerialConnectionOpt.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The transport to the valve. An implementation is always a QObject and is destroyed through it.
class IValve
{
public:
    // Error of one exchange or raw read/write; numbered like QSerialPort::SerialPortError.
    enum eValveError {
        NoError = 0,
        DeviceNotFoundError = 1,
        PermissionError = 2,
        OpenError = 3,
        ParityError = 4,
        FramingError = 5,
        BreakConditionError = 6,
        WriteError = 7,
        ReadError = 8,
        ResourceError = 9,
        UnsupportedOperationError = 10,
        UnknownError = 11,
        TimeoutError = 12,
        NotOpenError = 13
    };

    virtual QString getConnectionInfo() = 0;
    virtual QString getConnectionType() = 0;
    virtual QString getPortName() = 0;
    virtual QStringList searchDevice(QList<SerialConnectionOpt> options, QString cmd, QString param, QString respPrefix,
                                     int respLen, QString extra) = 0;
    virtual bool connectValve(QString address) = 0;
    virtual void disconnectValve() = 0;
    virtual bool sendCmd(QString cmd, QString param, QString respPrefix, int respLen, QString &response,
                         qint64 timeoutMs, IValve::eValveError *err) = 0;
};

#define IValve_iid "TIRB.IValve/1.0"
Q_DECLARE_INTERFACE(IValve, IValve_iid)
