#pragma once

#include "link/IValve.h"
#include "link/PaceDeadline.h"
#include "link/ValveConnection.h"
#include "link/ValveRequestDto.h"
#include "link/ValveResponseDto.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;

// Performs all serial traffic of normal operation in the link worker thread: one request at a
// time, the status poll and device search on a single-shot timer, link-state reports, trace lines.
class ValveASyncWorker : public QObject
{
    Q_OBJECT
public:
    explicit ValveASyncWorker(QObject *parent = nullptr);
    ~ValveASyncWorker() override;

    // Milliseconds since the epoch, used for the 3000 ms link-down rule.
    // Tests replace this to move time on without waiting; set it before the worker starts.
    void setClockForTest(std::function<qint64()> clock);

    // The interval of the next poll tick, counted from the end of the last; -1 before the first
    // monitoring command.
    int pollIntervalMs() const;
    // Poll ticks run so far; tests wait on it before asserting what a tick did not do.
    int tickCount() const { return mTicks; }

    static constexpr qint64 kLinkDownGraceMs = 3000;
    static constexpr qint64 kDownPollMs = 1000;
    static constexpr qint64 kExchangeTimeoutMs = 100;

signals:
    void signalEventChangedIsConnecting(bool value, bool retryConnect);
    void signalResultConnect(bool isSucc, QString connectionInfo);
    void signalResultReadyFirmwareUpdate(bool isSucc);
    void signalEventSearchedDevice(QStringList devList);
    void signalEventResponseData(ValveResponseDto dto);
    void signalEventTrace(QString data);
    // The port is free for the firmware worker: the search is off and the link closed.
    void signalEventPortFreeForFirmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                              QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                              QString cpu2AppFile);

public slots:
    void onStart();
    void onTimeout();
    void onCommandSetMonitoringCycle(qlonglong monitoringCycle, ValveRequestDto monitoringDto);
    void onCommandSearch();
    void onCommandSearchStop();
    void onCommandConnect(int type, QString devAddr);
    void onCommandReConnect();
    void onCommandSetTraceMode(bool value, ValveRequestDto dto);
    void onTrace();
    void onCommandReadyFirmwareUpdate();
    void onCommandFirmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                 QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                 QString cpu2AppFile);
    ValveResponseDto onCommandRequest(ValveRequestDto dto);

private:
    void setIsConnecting(bool value, bool retry);
    void armPollTimer(qint64 ms);
    void connectTraceReader(bool on);
    qint64 now() const;

    bool mIsConnected = false;
    bool mRetryConnect = false;
    bool mIsTrace = false;
    qint64 mLastGoodMs = 0;
    QTimer *mTimer = nullptr;
    PaceDeadline mNextTick;
    qint64 mPollIntervalMs = -1;
    int mTicks = 0;
    ValveConnection mConnection;
    qint64 mMonitoringCycle = 20;
    const qint64 mTimeout = kExchangeTimeoutMs;
    bool mIsSearch = false;
    ValveRequestDto mMonitoringDto;
    std::function<qint64()> mClock;
    QMetaObject::Connection mTraceConnection;
};
