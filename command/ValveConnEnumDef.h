#pragma once

#include <QObject>

// The kind of link to the valve; only CONNECT_SERIAL has a transport. Core use only.
class ValveConnEnumDef : public QObject
{
    Q_OBJECT
public:
    enum eConnectType {
        CONNECT_UNKNOW = -1,
        CONNECT_SERIAL = 0,
        CONNECT_UDP = 1,
        CONNECT_TCP = 2
    };
    Q_ENUM(eConnectType)

    explicit ValveConnEnumDef(QObject *parent = nullptr);
};
