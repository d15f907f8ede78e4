#include "link/ValveConnection.h"

#include "link/SerialValve.h"
#include "link/ValveConnectOption.h"

#include <QDebug>

ValveConnection::ValveConnection(QObject *parent) : QObject(parent)
{
    qDebug() << "[ValveConnection]Create";
}

ValveConnection::~ValveConnection()
{
    qDebug() << "[ValveConnection]Destruction";
    delete mDevice;
    mDevice = nullptr;
}

IValve *ValveConnection::valve() const
{
    return mDevice ? qobject_cast<IValve *>(mDevice) : nullptr;
}

SerialValve *ValveConnection::serialDevice() const
{
    return qobject_cast<SerialValve *>(mDevice);
}

QString ValveConnection::getConnectionInfo() const
{
    IValve *v = valve();
    return v ? v->getConnectionInfo() : QString();
}

bool ValveConnection::connectValve(int type, QString address)
{
    qDebug() << "[ValveConnection][connectValve]type = " << type << ", valveAddr = " << address;
    disconnectValve();
    if (type == kConnectSerial)
        mDevice = new SerialValve();
    IValve *v = valve();
    if (v && v->connectValve(address)) {
        mType = type;
        mAddress = address;
        return true;
    }
    qDebug() << "[ValveConnection][connectValve]failed";
    disconnectValve();
    mType = kConnectUnknown;
    return false;
}

void ValveConnection::disconnectValve()
{
    qDebug() << "[" << Q_FUNC_INFO << "]";
    if (mDevice) {
        delete mDevice;
        mDevice = nullptr;
    }
    qDebug() << "[" << Q_FUNC_INFO << "] END";
}

bool ValveConnection::reConnectValve()
{
    qDebug() << "[ValveConnection][reConnectValve]";
    if (mType == kConnectUnknown)
        return false;
    return connectValve(mType, mAddress);
}

bool ValveConnection::sendCmd(QString cmd, QString param, QString respPrefix, int respLen, QString &response,
                              qint64 timeoutMs, IValve::eValveError *err)
{
    IValve *v = valve();
    if (!v)
        return false;
    return v->sendCmd(cmd, param, respPrefix, respLen, response, timeoutMs, err);
}

QStringList ValveConnection::searchDeviceSerial(QString text)
{
    IValve *v = valve();
    SerialValve *temporary = nullptr;
    IValve *probe = nullptr;
    if (v && v->getConnectionType() == QLatin1String("Serial")) {
        probe = v;
    } else {
        temporary = new SerialValve();
        probe = temporary;
    }
    qDebug() << "[" << Q_FUNC_INFO << "]";
    const QList<SerialConnectionOpt> options = ValveConnectOption::getInstance()->getConnectionList();
    const QStringList found =
        probe->searchDevice(options, QStringLiteral("i:83"), QString(), QStringLiteral("i:83"), 0, text);
    delete temporary;
    QStringList result;
    result.reserve(found.size());
    for (const QString &entry : found)
        result.append(QStringLiteral("Serial:%1").arg(entry));
    return result;
}
