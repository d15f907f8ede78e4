#pragma once

#include <QObject>

// Steps of the firmware worker; READY is the only state that accepts a new update.
class ValveFirmwareUpgradeDef : public QObject
{
    Q_OBJECT
public:
    enum eStep {
        READY = 0,
        CONNECT_SERIAL = 1,
        CPU1_DN_KERNEL = 2,
        CPU1_ERASE = 3,
        CPU1_DN_APP = 4,
        CPU1_VERIFY = 5,
        CPU1_RESET = 6,
        CPU2_DN_KERNEL = 7,
        CPU2_ERASE = 8,
        CPU2_DN_APP = 9,
        CPU2_VERIFY = 10,
        CPU2_RESET = 11,
        COMPLETE = 12
    };
    Q_ENUM(eStep)

    explicit ValveFirmwareUpgradeDef(QObject *parent = nullptr);
};
