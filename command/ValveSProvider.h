#pragma once

// Laid out by hand around its property and signal tables.
// clang-format off

#include "command/ValveEnumDef.h"
#include "command/ValveLearnItems.h"
#include "command/ValvePressureCtrlItems.h"
#include "command/ValveResponseRecords.h"
#include "command/ValveSProviderCacheTable.h"
#include "command/ValveSProviderReplySignalTable.h"
#include "link/ValveRequestDto.h"
#include "link/ValveResponseDto.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;
class ValveASyncWorker;
class ValveFirmwareUpgradeWorker;

// The one object through which the models talk to the valve. Lives in the GUI thread for the
// whole process: builds requests for the link worker, dispatches the replies to their handlers,
// keeps the valve's last known state and announces every change.
//
// The class is spread over several sources:
//   ValveSProvider.cpp          lifecycle, worker wiring, cache
//   ValveSProviderDispatch.cpp  request building helpers, reply dispatch, write handlers, requesters
//   ValveSProviderRelays.cpp    link, search, trace and firmware relays
//   ValveSProviderLoad.cpp      load sequence (progress, restart, step requests, retries)
//   ValveSProviderStatus.cpp    the status-line handler
//   ValveSProviderMotion.cpp    motion, actions and set points
//   ValveSProviderIdentity.cpp  identity, display configuration, maximum speed, valve setup, access
//   ValveSProviderSensor.cpp    basic sensor commands
//   ValveSProviderPressureCtrl.cpp  pressure-controller configuration
//   ValveSProviderLearn.cpp     learn runs and the learned data set
// Byte-level formatting and parsing live in ValveCommandText and ValveReplyParsers.
class ValveSProvider : public QObject
{
    Q_OBJECT

public:
    static ValveSProvider *getInstance();
    ~ValveSProvider() override;

    void start();
    void stop();

    // Cached state, read-only from outside.
#define VSP_ACCESSOR(type, name, accessor, init) \
    type accessor() const { return m##name; }
#define VSP_NO_EVENT(type, name)
    VALVE_CHANGE_SIGNALS(VSP_ACCESSOR, VSP_ACCESSOR, VSP_ACCESSOR, VSP_NO_EVENT)
    VALVE_SILENT_VALUES(VSP_ACCESSOR)
#undef VSP_ACCESSOR
#undef VSP_NO_EVENT

    const QList<int> &positionResolutionList() const { return mPositionResolutionList; }
    const QList<int> &pressureDecadesList() const { return mPressureDecadesList; }

    // Written by the test dialog; signalled on every change.
    void setIsRS232Test(bool value);

    // Load sequence.
    void setLoadProgress(int step);
    void reLoad();
    // The main window's reload rule: the valve was seen leaving its initial mode. Same as reLoad.
    void reLoadOnLeavingInitialMode();

    // Link, search, trace and firmware commands.
    void connectDevice(int type, QString devAddr);
    void reConnectDevice();
    void search();
    void searchStop();
    void setMonitoringCycle(qlonglong monitoringCycle);
    void setTraceMode(bool value, void *requester, int tag);
    void firmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                        QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                        QString cpu2AppFile);
    void readyFirmwareUpdate();

    // Requests.
    void readValveID(void *requester, int tag);
    void customCommand(QString command, void *requester, int tag);

    // Identity and configuration.
    void readFirmwareVersion(void *requester, int tag);
    void readHWConfig(void *requester, int tag);
    void readDisplayConfig(void *requester, int tag);
    void setDisplayConfig(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                          void *requester, int tag);
    void readValveMaxSpeed(void *requester, int tag);
    void readValveSetup(void *requester, int tag);
    // Each value is one character (0..9); a value outside is not sent, the requester gets a failed reply.
    void setValveSetup(int targetPosSync, int eventSync, int syncMode, int strokeLimitation, int targetPosPowerFail,
                       int targetPosNetworkFail, void *requester, int tag);
    void setAccess(int access, void *requester, int tag);

    // Basic sensor commands.
    void readSensorScale(void *requester, int tag);
    void setSensorScale(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit, int s02Mantissa,
                        int s02ExpSign, int s02Exponent, void *requester, int tag);
    // ok false when a value does not fit its field (then the write is not sent).
    static QString sensorScaleCommand(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit,
                                      int s02Mantissa, int s02ExpSign, int s02Exponent, bool *ok = nullptr);
    void readSensorConfig(void *requester, int tag);
    void setSensorConfig(int sensorOp, bool zeroEnable, int ratio, void *requester, int tag);
    void readSensor01Offset(void *requester, int tag);
    void readSensor02Offset(void *requester, int tag);
    void readSensorOffset(void *requester, int tag);
    void readSensorValue(void *requester, int tag);

    // Maintenance reads.
    void readFatalErrStatus(void *requester, int tag);

    // Pressure-controller configuration.
    void readPressureCtrlConfig(void *requester, int tag);
    void setPressureCtrlConfig(int controlMode, int gainFactorIdx, int sensorDelayIdx, int rampTimeIdx,
                               void *requester, int tag);
    void readSelectControlMode(void *requester, int tag);
    void setSelectControlMode(int value, void *requester, int tag);
#define VSP_PC_TEXT_BUILDERS(item, cmd, len, shortName, record, step) \
    void read##item(void *requester, int tag);                        \
    void set##item(QString value, void *requester, int tag);
#define VSP_PC_DIGIT_BUILDERS(item, cmd, len, shortName, record, step) \
    void read##item(void *requester, int tag);                         \
    void set##item(int value, void *requester, int tag);
    VALVE_PRESSURE_CTRL_ITEMS(VSP_PC_TEXT_BUILDERS, VSP_PC_DIGIT_BUILDERS)
#undef VSP_PC_TEXT_BUILDERS
#undef VSP_PC_DIGIT_BUILDERS

    // Learn runs and the learned data set.
#define VSP_LEARN_ENUM(request, head, prefixed, len, handler, withStatus) request,
    enum class LearnRequest { VALVE_LEARN_REQUESTS(VSP_LEARN_ENUM) };
#undef VSP_LEARN_ENUM
    // "L:" + the limit in eight digits; a longer number keeps all its digits.
    void learnRun(int pressureLimit, void *requester, int tag);
    void readLearnStatus(void *requester, int tag);
    // A learn request as its table row gives it, the argument after the command's head; the
    // learned-parameter dialog fills its reads, writes and reset with it.
    ValveRequestDto learnRequest(LearnRequest which, const QString &argument, void *requester, int tag) const;

    // Motion and actions; each reply goes through the status handler first. A number that
    // does not fit its field is not sent: the requester gets a failed reply instead.
    void openPosition(void *requester, int tag);
    void closePosition(void *requester, int tag);
    void softOpen(void *requester, int tag);
    void softClose(void *requester, int tag);
    void holdPosition(void *requester, int tag);
    void setTargetPosition(qlonglong position, void *requester, int tag);
    void setTargetPressure(qlonglong pressure, void *requester, int tag);
    void setSimulation(bool on, void *requester, int tag);
    void setTestMode(bool on, void *requester, int tag);
    void encoderZero(void *requester, int tag);
    void sensorZero(void *requester, int tag);
    void setAdcGainZero(QString code, void *requester, int tag);
    void setValveSpeed(qlonglong speed, void *requester, int tag);

    // The six stored set points (position, pressure).
    void setSetPoint01(int position, int pressure, void *requester, int tag);
    void setSetPoint02(int position, int pressure, void *requester, int tag);
    void setSetPoint03(int position, int pressure, void *requester, int tag);
    void setSetPoint04(int position, int pressure, void *requester, int tag);
    void setSetPoint05(int position, int pressure, void *requester, int tag);
    void setSetPoint06(int position, int pressure, void *requester, int tag);
    void readSetPoint01(void *requester, int tag);
    void readSetPoint02(void *requester, int tag);
    void readSetPoint03(void *requester, int tag);
    void readSetPoint04(void *requester, int tag);
    void readSetPoint05(void *requester, int tag);
    void readSetPoint06(void *requester, int tag);
    void setSetPoint(int n, int position, int pressure, void *requester, int tag);
    void readSetPoint(int n, void *requester, int tag);
    // "J:0n" + position + pressure + "00000000"; ok false when a number does not fit.
    static QString setPointCommand(int n, int position, int pressure, bool *ok = nullptr);

    // Ends the current run of a requester (a token about to be deleted or replaced, a model
    // going away): replies to requests it sent before this call are never published, even if
    // a later object is given the same address.
    void releaseRequester(const void *requester);
    // The generation stamped into requests from this requester.
    quint64 requesterSerial(const void *requester) const;

    // For tests and diagnostics: the worker threads while started, else null.
    QThread *linkThread() const { return mLinkThread; }
    QThread *firmwareThread() const { return mFirmwareThread; }
    // How long stop waits for each thread before leaving it behind; tests shorten it to show
    // that closing does not hang on a stuck worker.
    void setThreadStopWaitForTest(int ms) { mThreadStopWaitMs = ms; }
    // Threads that did not end within that time; kept so they are never deleted while running.
    const QList<QThread *> &abandonedThreads() const { return mAbandonedThreads; }

    // Reply handlers; the static one is stored in the request and calls the member of the
    // provider named in the reply.
    static void staticProcReadValveStatus(ValveResponseDto *pResData);
    void procReadValveStatus(ValveResponseDto *pResData);
#define VSP_READ_HANDLER(name)                                      \
    static void staticProc##name(ValveResponseDto *pResData); \
    void proc##name(ValveResponseDto *pResData);
    VSP_READ_HANDLER(ReadValveID)
    VSP_READ_HANDLER(ReadFirmwareVersion)
    VSP_READ_HANDLER(ReadHWConfig)
    VSP_READ_HANDLER(ReadDisplayConfig)
    VSP_READ_HANDLER(ReadValveMaxSpeed)
    VSP_READ_HANDLER(ReadValveSetup)
    VSP_READ_HANDLER(ReadSensorScale)
    VSP_READ_HANDLER(ReadSensorConfig)
    VSP_READ_HANDLER(ReadSensor01Offset)
    VSP_READ_HANDLER(ReadSensor02Offset)
    VSP_READ_HANDLER(ReadSensorOffset)
    VSP_READ_HANDLER(ReadSensorValue)
    VSP_READ_HANDLER(ReadFatalErrStatus)
#undef VSP_READ_HANDLER
    ValveResponseSensorOffsetDto parseSensorOffset(ValveResponseDto *pResData);

    // Pressure-control reads return the reply's success.
    static void staticProcReadPressureCtrlConfig(ValveResponseDto *pResData);
    bool procReadPressureCtrlConfig(ValveResponseDto *pResData);
    static void staticProcReadSelectControlMode(ValveResponseDto *pResData);
    bool procReadSelectControlMode(ValveResponseDto *pResData);
#define VSP_PC_HANDLERS(item, cmd, len, shortName, record, step)   \
    static void staticProcRead##item(ValveResponseDto *pResData); \
    bool procRead##item(ValveResponseDto *pResData);               \
    static void staticProcWritten##item(ValveResponseDto *pResData) { staticProcWritten##shortName(pResData); } \
    void procWritten##item(ValveResponseDto *pResData) { procWritten##shortName(pResData); }
    VALVE_PRESSURE_CTRL_ITEMS(VSP_PC_HANDLERS, VSP_PC_HANDLERS)
#undef VSP_PC_HANDLERS
    static void staticProcWrittenSelectControlMode(ValveResponseDto *pResData) { staticProcWrittenSelContrlMode(pResData); }
    void procWrittenSelectControlMode(ValveResponseDto *pResData) { procWrittenSelContrlMode(pResData); }

    // Write handlers, one pair per write reply signal: copy the reply and pass it on to its
    // requester. Names follow the signal, except the trace mode, the access mode and the
    // custom command.
#define VSP_WRITE_HANDLER_DECL(item) \
    static void staticProcWritten##item(ValveResponseDto *pResData); \
    void procWritten##item(ValveResponseDto *pResData);
    VALVE_WRITE_SIGNALS(VSP_WRITE_HANDLER_DECL)
#undef VSP_WRITE_HANDLER_DECL
    static void staticProcWriteTraceMode(ValveResponseDto *pResData);
    void procWriteTraceMode(ValveResponseDto *pResData);
    static void staticProcWriteAccess(ValveResponseDto *pResData) { staticProcWrittenAccess(pResData); }
    void procWriteAccess(ValveResponseDto *pResData) { procWrittenAccess(pResData); }
    static void staticProcWrittenCustomCommand(ValveResponseDto *pResData) { staticProcWrittenCustomRequest(pResData); }
    void procWrittenCustomCommand(ValveResponseDto *pResData) { procWrittenCustomRequest(pResData); }
    static void staticProcWrittenPosition(ValveResponseDto *pResData) { staticProcWrittenTargetPosition(pResData); }
    void procWrittenPosition(ValveResponseDto *pResData) { procWrittenTargetPosition(pResData); }
    static void staticProcWrittenPressure(ValveResponseDto *pResData) { staticProcWrittenTargetPressure(pResData); }
    void procWrittenPressure(ValveResponseDto *pResData) { procWrittenTargetPressure(pResData); }

    // Learn replies; the learn-run reply is the learn-run write's.
#define VSP_LEARN_READ_DECL(item, record) \
    static void staticProcRead##item(ValveResponseDto *pResData); \
    void procRead##item(ValveResponseDto *pResData);
    VALVE_LEARN_READS(VSP_LEARN_READ_DECL)
#undef VSP_LEARN_READ_DECL
    static void staticProcWrittenLearn(ValveResponseDto *pResData) { staticProcWrittenLearnRun(pResData); }
    void procWrittenLearn(ValveResponseDto *pResData) { procWrittenLearnRun(pResData); }

    // Set-point reads.
    ValveResponseSetPointDto procReadSetPoint(ValveResponseDto *pResData);
#define VSP_SET_POINT_HANDLERS(k)                                       \
    static void staticProcReadSetPoint0##k(ValveResponseDto *pResData); \
    void procReadSetPoint0##k(ValveResponseDto *pResData);
    VSP_SET_POINT_HANDLERS(1) VSP_SET_POINT_HANDLERS(2) VSP_SET_POINT_HANDLERS(3)
    VSP_SET_POINT_HANDLERS(4) VSP_SET_POINT_HANDLERS(5) VSP_SET_POINT_HANDLERS(6)
#undef VSP_SET_POINT_HANDLERS

signals:
#define VSP_SIGNAL_VALUE(type, name, accessor, init) void signalEventChanged##name(type value);
#define VSP_SIGNAL_PLAIN(type, name, accessor, init) void signalEventChanged##name();
#define VSP_SIGNAL_EVENT(type, name) void signalEventChanged##name(type value);
    VALVE_CHANGE_SIGNALS(VSP_SIGNAL_VALUE, VSP_SIGNAL_PLAIN, VSP_SIGNAL_PLAIN, VSP_SIGNAL_EVENT)
#undef VSP_SIGNAL_VALUE
#undef VSP_SIGNAL_PLAIN
#undef VSP_SIGNAL_EVENT

    void signalResultConnect(bool isSucc, QString connectionInfo);
    void signalResultDFU(bool result, QString errMsg);
    void signalResultReadyDFU(bool isSucc);
    void signalEventSearchedDevice(QStringList devList);

#define VSP_SIGNAL_READ(item, record) void signalEventReaded##item(record dto);
    VALVE_READ_SIGNALS(VSP_SIGNAL_READ)
#undef VSP_SIGNAL_READ
#define VSP_SIGNAL_WRITE(item) void signalEventWritten##item(ValveResponseDto dto);
    VALVE_WRITE_SIGNALS(VSP_SIGNAL_WRITE)
#undef VSP_SIGNAL_WRITE

    void signalEventReceivedTraceData(QString data);

    void signalCommandSetMonitoringCycle(qlonglong monitoringCycle, ValveRequestDto monitoringDto);
    void signalCommandSearch();
    void signalCommandSearchStop();
    void signalCommandFirmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                     QString cpu1KernelFile, QString cpu2KernelFile,
                                     QString cpu1AppFile, QString cpu2AppFile);
    void signalCommandReadyFirmwareUpdate();
    void signalCommandConnect(int type, QString devAddr);
    void signalCommandReConnect();
    void signalCommandRequest(ValveRequestDto value);
    void signalCommandSetTraceMode(bool value, ValveRequestDto dto);

public slots:
    void onStartWorker();
    void onChangedIsConnecting(bool value, bool retryConnect);
    void onResultConnect(bool isSucc, QString connectionInfo);
    void onResultReadyFirmwareUpdate(bool isSucc);
    void onSearchedDevice(QStringList devList);
    void onResponseData(ValveResponseDto dto);
    void onTraceData(QString data);
    void onChangedDFUStep(int step);
    void onChangedDFUPctCpu1Kernel(int pct);
    void onChangedDFUPctCpu2Kernel(int pct);
    void onChangedDFUPctCpu1App(int pct);
    void onChangedDFUPctCpu2App(int pct);
    void onChangedDFUPctCpu1Verify(int pct);
    void onChangedDFUPctCpu2Verify(int pct);
    void onResultDFU(bool result, QString errMsg);

    // Request building for the command families.
    // A read: the reply must begin with the command itself and carry respLen characters after it.
    void sendRead(const QString &command, int respLen, ValveProcFunc handler, void *requester, int tag);
    // A write or action: any non-empty reply; withStatus puts the status handler in front of
    // the write's own handler, so a reply that is a status line updates the live values.
    void sendWrite(const QString &command, ValveProcFunc handler, bool withStatus, void *requester, int tag);
    // Fills a request for this provider with the requester's current generation (for the
    // provider itself: the current load chain).
    ValveRequestDto makeRequest(ValveProcFunc handler, ValveProcFunc preHandler, const QString &command,
                                const QString &respPrefix, int respLen, void *requester, int tag) const;
    // True when a reply goes to a requester other than the provider and answers that
    // requester's current run; only such replies are published.
    bool isForOtherRequester(const ValveResponseDto &dto) const;
    bool isOwnRequest(const ValveResponseDto &dto) const { return dto.mRequester == this; }
    // The provider named in a reply, or null.
    static ValveSProvider *providerOf(const ValveResponseDto *pResData);

protected:
    // Sends the request of one load step.
    void requestLoadStep(int step);
    // A reply to the provider's own read at a load step: on success move to the next step and
    // send its read; on failure ask again. Does nothing when the load is not at that step.
    void advanceLoad(const ValveResponseDto &reply, int step);
    // True when the reply answers this chain's own request and the load is at that step.
    bool isLoadStepReply(const ValveResponseDto &reply, int step) const;
    // Asks a step again, unless the link is down (its link-up report restarts the load).
    void retryLoadStep(int step);
    void sendLoadRead(void (ValveSProvider::*read)(void *, int));
    void controllerLoadStep(const ValveResponseDto &reply, int step);
    void storeSensorFullScale(int sensor, int unit, double fullScale);
    void sendNumericWrite(const QString &command, bool fits, ValveProcFunc handler, bool withStatus,
                          void *requester, int tag);
    void handleSetPointReply(int n, ValveResponseDto *pResData);

private:
    ValveSProvider();
    void announceLoadedValues();
    void waitForThread(QThread *thread, const char *name);

    // Change rule of each cached value; true when the value changed.
#define VSP_UPDATE_VALUE(type, name, accessor, init)  \
    bool update##name(const type &value)              \
    {                                                 \
        if (m##name == value)                         \
            return false;                             \
        m##name = value;                              \
        emit signalEventChanged##name(value);         \
        return true;                                  \
    }
#define VSP_UPDATE_ALWAYS(type, name, accessor, init) \
    bool update##name(const type &value)              \
    {                                                 \
        if (m##name == value)                         \
            return false;                             \
        m##name = value;                              \
        emit signalEventChanged##name();              \
        return true;                                  \
    }
#define VSP_UPDATE_LOADED(type, name, accessor, init)      \
    bool update##name(const type &value)                   \
    {                                                      \
        if (m##name == value)                              \
            return false;                                  \
        m##name = value;                                   \
        if (mLoadProgress == ValveEnumDef::LOAD_COMPLETED) \
            emit signalEventChanged##name();               \
        return true;                                       \
    }
#define VSP_UPDATE_SILENT(type, name, accessor, init) \
    bool update##name(const type &value)              \
    {                                                 \
        if (m##name == value)                         \
            return false;                             \
        m##name = value;                              \
        return true;                                  \
    }
#define VSP_NO_EVENT(type, name)

protected:
    VALVE_CHANGE_SIGNALS(VSP_UPDATE_VALUE, VSP_UPDATE_ALWAYS, VSP_UPDATE_LOADED, VSP_NO_EVENT)
    VALVE_SILENT_VALUES(VSP_UPDATE_SILENT)
#undef VSP_UPDATE_VALUE
#undef VSP_UPDATE_ALWAYS
#undef VSP_UPDATE_LOADED
#undef VSP_UPDATE_SILENT

private:
    int mThreadStopWaitMs = 5000;
    QList<QThread *> mAbandonedThreads;

    QThread *mLinkThread = nullptr;
    ValveASyncWorker *mLinkWorker = nullptr;
    QThread *mFirmwareThread = nullptr;
    ValveFirmwareUpgradeWorker *mFirmwareWorker = nullptr;
    const QList<int> mPositionResolutionList{100000, 10000, 1000, 100};
    const QList<int> mPressureDecadesList{1, 2, 3, 4, 5};

#define VSP_MEMBER(type, name, accessor, init) type m##name = init;
    VALVE_CHANGE_SIGNALS(VSP_MEMBER, VSP_MEMBER, VSP_MEMBER, VSP_NO_EVENT)
    VALVE_SILENT_VALUES(VSP_MEMBER)
#undef VSP_MEMBER
#undef VSP_NO_EVENT

    // Stamped into the provider's own requests; a restart of the load makes a new one.
    quint64 mLoadGeneration = 1;
    QHash<const void *, quint64> mRequesterSerials;
    quint64 mLastRequesterSerial = 0;
};
// clang-format on
