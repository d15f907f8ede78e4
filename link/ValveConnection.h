#pragma once

#include "base/ValveConnEnumDef.h"
#include "link/IValve.h"

#include <QObject>
#include <QString>
#include <QStringList>

class SerialValve;

// Owns the one transport the link worker talks through; runs only in the link worker thread.
class ValveConnection : public QObject
{
    Q_OBJECT
public:
    static constexpr int kConnectUnknown = ValveConnEnumDef::CONNECT_UNKNOW;
    static constexpr int kConnectSerial = ValveConnEnumDef::CONNECT_SERIAL;

    explicit ValveConnection(QObject *parent = nullptr);
    ~ValveConnection() override;

    bool connectValve(int type, QString address);
    void disconnectValve();
    bool reConnectValve();
    bool sendCmd(QString cmd, QString param, QString respPrefix, int respLen, QString &response, qint64 timeoutMs,
                 IValve::eValveError *err);
    QStringList searchDeviceSerial(QString text);

    // The connection text of the device, "" without one.
    QString getConnectionInfo() const;
    bool hasDevice() const { return mDevice != nullptr; }
    // The device as a serial transport (null without one); the worker's trace reader uses its port.
    SerialValve *serialDevice() const;
    int connectionType() const { return mType; }
    QString address() const { return mAddress; }

private:
    IValve *valve() const;

    QObject *mDevice = nullptr;
    int mType = kConnectUnknown;
    QString mAddress;
};
