#pragma once

#include <QObject>

// Kinds of link to the valve; only the serial one has a transport.
class ValveConnEnumDef : public QObject
{
    Q_OBJECT

public:
    enum eConnectType {
        CONNECT_UNKNOW = -1,
        CONNECT_SERIAL = 0,
        CONNECT_UDP = 1,
        CONNECT_TCP = 2,
    };
    Q_ENUM(eConnectType)

    explicit ValveConnEnumDef(QObject *parent = nullptr) : QObject(parent) { }
};
