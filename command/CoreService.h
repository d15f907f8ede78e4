#pragma once

#include <QObject>

// Starts and stops the services in order and tells the long-lived models when the command
// layer is running, so they wire themselves to it only then. Process-wide, never destroyed.
class CoreService : public QObject
{
    Q_OBJECT
public:
    static CoreService *getInstance();

    void start();
    void stop();
    bool isStarted() const { return mIsStarted; }

signals:
    void signalEventStarted();

public slots:
    void onValveChangedIsRunning(bool value);

private:
    CoreService();

    bool mIsStarted = false;
};
