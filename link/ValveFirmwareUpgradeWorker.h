#pragma once

#include "link/ValveFirmwareUpgradeDef.h"

#include <QObject>
#include <QString>

class QTimer;
class SerialValve;

// Carries out one firmware update at a time in the firmware thread, as a step machine driven
// by a single-shot timer, and reports its step, six percentages and a final result.
// The boot-loader transfer is not built yet: every command is answered as refused.
class ValveFirmwareUpgradeWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mStep READ step NOTIFY signalEventChangedStep)
    Q_PROPERTY(int mPercentCpu1Kernel READ percentCpu1Kernel NOTIFY signalEventChangedPercentCpu1Kernel)
    Q_PROPERTY(int mPercentCpu2Kernel READ percentCpu2Kernel NOTIFY signalEventChangedPercentCpu2Kernel)
    Q_PROPERTY(int mPercentCpu1App READ percentCpu1App NOTIFY signalEventChangedPercentCpu1App)
    Q_PROPERTY(int mPercentCpu2App READ percentCpu2App NOTIFY signalEventChangedPercentCpu2App)
    Q_PROPERTY(int mPercentCpu1Verify READ percentCpu1Verify NOTIFY signalEventChangedPercentCpu1Verify)
    Q_PROPERTY(int mPercentCpu2Verify READ percentCpu2Verify NOTIFY signalEventChangedPercentCpu2Verify)

public:
    explicit ValveFirmwareUpgradeWorker(QObject *parent = nullptr);
    ~ValveFirmwareUpgradeWorker() override;

    int step() const { return mStep; }
    int percentCpu1Kernel() const { return mPercentCpu1Kernel; }
    int percentCpu2Kernel() const { return mPercentCpu2Kernel; }
    int percentCpu1App() const { return mPercentCpu1App; }
    int percentCpu2App() const { return mPercentCpu2App; }
    int percentCpu1Verify() const { return mPercentCpu1Verify; }
    int percentCpu2Verify() const { return mPercentCpu2Verify; }

signals:
    void signalEventChangedStep(int value);
    void signalEventChangedPercentCpu1Kernel(int value);
    void signalEventChangedPercentCpu2Kernel(int value);
    void signalEventChangedPercentCpu1App(int value);
    void signalEventChangedPercentCpu2App(int value);
    void signalEventChangedPercentCpu1Verify(int value);
    void signalEventChangedPercentCpu2Verify(int value);
    void signalEventResult(bool result, QString resultMsg);

public slots:
    void onTimeout();
    void onCommandUpgrade(QString comPort, int baudRate, int dataBit, int stopBit, int parity, QString cpu1KernelFile,
                          QString cpu2KernelFile, QString cpu1AppFile, QString cpu2AppFile);

private:
    void setStep(int step);
    void startTimer(int ms);
    void setPercent(int &member, int value, void (ValveFirmwareUpgradeWorker::*changed)(int));

    int mStep = ValveFirmwareUpgradeDef::READY;
    int mPercentCpu1Kernel = 0;
    int mPercentCpu2Kernel = 0;
    int mPercentCpu1App = 0;
    int mPercentCpu2App = 0;
    int mPercentCpu1Verify = 0;
    int mPercentCpu2Verify = 0;
    QTimer *mTimer = nullptr;
    SerialValve *mSerial = nullptr;
};
