#pragma once

#include <QObject>

// The access rule of every window that changes the valve (singleton "DialogAccess" for the
// setup frames; the main-window model uses the same functions): during the RS232 test the
// program acts as in local access, whatever the valve reports.
class DialogAccess : public QObject
{
    Q_OBJECT
public:
    explicit DialogAccess(QObject *parent = nullptr);

    // The access the program acts on: local during the RS232 test, else the valve's.
    static int effective(int access, bool isRS232Test);
    // True where a change must first switch the valve to local access (the change-access dialog).
    Q_INVOKABLE bool needsAccessChange(int access, bool isRS232Test) const;
};
