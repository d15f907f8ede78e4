#pragma once

#include <QObject>

// Registered for QML under its name and described nowhere else: no dialog of the program
// creates it, so it holds nothing.
class FirmwareUpdateDlgModel : public QObject
{
    Q_OBJECT
public:
    explicit FirmwareUpdateDlgModel(QObject *parent = nullptr);
};
