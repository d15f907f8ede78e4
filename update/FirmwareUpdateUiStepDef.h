#pragma once

#include <QObject>

// Pages of the firmware update dialog: the preparation pages, then the worker's steps
// shifted by five. Exported to QML by name; never instantiated.
class FirmwareUpdateUiStepDef : public QObject
{
    Q_OBJECT
public:
    enum eUiStep {
        DISCONNECT_CABLE = 0,
        CONNECT_ADAPTER = 1,
        CONNECT_CABLE = 2,
        REBOOT_VALVE = 3,
        SELECT_FILE_PORT = 4,
        START_UPDATE = 5,
        CONNECT_SERIAL = 6,
        CPU1_DN_KERNEL = 7,
        CPU1_ERASE = 8,
        CPU1_DN_APP = 9,
        CPU1_VERIFY = 10,
        CPU1_RESET = 11,
        CPU2_DN_KERNEL = 12,
        CPU2_ERASE = 13,
        CPU2_DN_APP = 14,
        CPU2_VERIFY = 15,
        CPU2_RESET = 16,
        COMPLETE = 17
    };
    Q_ENUM(eUiStep)

    explicit FirmwareUpdateUiStepDef(QObject *parent = nullptr);
};
