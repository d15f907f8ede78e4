#pragma once

#include <QObject>

// Registered for QML under its name and described nowhere else: no dialog of the program
// creates it, so it holds nothing.
class FirmwareUpdateViaNetworkDlgModel : public QObject
{
    Q_OBJECT
public:
    explicit FirmwareUpdateViaNetworkDlgModel(QObject *parent = nullptr);
};
