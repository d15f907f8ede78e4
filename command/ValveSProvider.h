#pragma once

// Laid out by hand around its property and signal tables.
// clang-format off

#include "command/DeviceNetCodec.h"
#include "command/ValveCommandText.h"
#include "command/ValveDeviceNetCommands.h"
#include "command/ValveEnumDef.h"
#include "command/ValveIdentityCommands.h"
#include "command/ValveMaintenanceCommands.h"
#include "command/ValveInterfaceIoCommands.h"
#include "command/ValveInterfaceIoParsers.h"
#include "command/ValveMotionCommands.h"
#include "command/ValveLearnCommands.h"
#include "command/ValvePressureCtrlItems.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveRequester.h"
#include "command/ValveResponseRecords.h"
#include "command/ValveSensorCommands.h"
#include "command/ValveSensorExCommands.h"
#include "command/ValveFieldbusCommands.h"
#include "command/ValveSProviderCacheTable.h"
#include "command/ValveSProviderReplySignalTable.h"
#include "link/ValveRequestDto.h"
#include "link/ValveResponseDto.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <type_traits>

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
//   ValveSProviderLoad.cpp      load sequence (progress, restart, the chain of ValveLoadChain.h)
//   ValveSProviderStatus.cpp    the status-line handler
//   ValveSProviderCommands.cpp  what the command tables generate: builders and read handlers
//   ValveSProviderMotion.cpp    motion, actions and set points with rules of their own
//   ValveSProviderIdentity.cpp  identity, display configuration, maximum speed, valve setup, access
//   ValveSProviderSensor.cpp    basic sensor commands
//   ValveSProviderInterfaceIo.cpp  logic I/O and serial interface writes with rules of their own
//   ValveSProviderPressureCtrl.cpp  pressure-controller configuration
//   ValveSProviderLearn.cpp     the learn pressure-limit reply
//   ValveSProviderDeviceNet.cpp     the DeviceNet module (ValveDeviceNetCommands.h)
// Each command is one row of its family's table (Valve*Commands.h, ValvePressureCtrlItems.h).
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

    // Load sequence (ValveLoadChain.h).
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
    void setTraceMode(bool value, ValveRequester requester, int tag);
    void firmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                        QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                        QString cpu2AppFile);
    void readyFirmwareUpdate();

    // Requests of the command tables (row kinds in ValveCommandRows.h). A number that does
    // not fit its field is not sent: the requester gets a failed reply instead; a dialog asks
    // <builder>Fits(value) first and refuses such a value itself.
#define VSP_DECL_READ(item, cmd, len, record, signal, parse, scope, store) \
    void read##item(ValveRequester requester, int tag);
#define VSP_DECL_READ_OWN(item, cmd, len, record, signal) VSP_DECL_READ(item, cmd, len, record, signal, , , )
#define VSP_DECL_ACTION(builder, handler, cmd, status) void builder(ValveRequester requester, int tag);
#define VSP_DECL_SWITCH(builder, handler, head, status) void builder(bool on, ValveRequester requester, int tag);
#define VSP_DECL_NUMBER(builder, handler, head, width, status) \
    void builder(qlonglong value, ValveRequester requester, int tag); \
    static bool builder##Fits(qlonglong value) { return ValveCommandText::fits(value, width); }
#define VSP_DECL_WRITE_OWN(builder, handler, status)
#define VSP_DECL_READ_AS(item, reply, cmd, len, record, parse, log) void read##item(ValveRequester requester, int tag);
#define VSP_DECL_READ_INDEXED(item, reply, head, width, len, record, parse) \
    void read##item(int index, ValveRequester requester, int tag);
#define VSP_DECL_TEXT(builder, handler, head, status, log) void builder(QString value, ValveRequester requester, int tag);
#define VSP_DECL_WRITE_INDEXED(builder, handler, head, width, type, form, status, log) \
    void builder(int index, type value, ValveRequester requester, int tag);
#define VSP_DECL_WRITE_VALUE(builder, handler, head, type, form, status, log) \
    void builder(type value, ValveRequester requester, int tag);
#define VSP_DECL_READ_PREFIXED(item, cmd, prefix, len, record, parse) void read##item(ValveRequester requester, int tag);
    VALVE_IDENTITY_COMMANDS(VSP_DECL)
    VALVE_MAINTENANCE_COMMANDS(VSP_DECL)
    VALVE_MOTION_COMMANDS(VSP_DECL)
    VALVE_SENSOR_COMMANDS(VSP_DECL)
    VALVE_PRESSURE_CTRL_COMMANDS(VSP_DECL)
    VALVE_INTERFACE_IO_COMMANDS(VSP_DECL)
    VALVE_FIELDBUS_COMMANDS(VSP_DECL)
    VALVE_DEVICENET_COMMANDS(VSP_DECL)
    VALVE_SENSOR_EX_COMMANDS(VSP_DECL)
    VALVE_LEARN_COMMANDS(VSP_DECL)
#undef VSP_DECL_READ_AS
#undef VSP_DECL_READ_INDEXED
#undef VSP_DECL_TEXT
#undef VSP_DECL_WRITE_INDEXED
#undef VSP_DECL_READ
#undef VSP_DECL_READ_OWN
#undef VSP_DECL_ACTION
#undef VSP_DECL_SWITCH
#undef VSP_DECL_NUMBER
#undef VSP_DECL_WRITE_OWN
#undef VSP_DECL_WRITE_VALUE
#undef VSP_DECL_READ_PREFIXED

    // The DeviceNet module (ValveDeviceNetCommands.h). The digital input and output writes take
    // one digit each (0..9); a wider code is not sent, the requester gets a failed reply.
#define VSP_DNET_ENUM_READ_AS(item, reply, cmd, len, record, parse, log) item,
#define VSP_DNET_ENUM_TEXT(builder, handler, head, status, log)
    enum class DeviceNetRead { VALVE_DEVICENET_COMMANDS(VSP_DNET_ENUM) };
#undef VSP_DNET_ENUM_READ_AS
#undef VSP_DNET_ENUM_TEXT
    // The read of the table's row which (read<which>), for models that step through the rows.
    void readDeviceNet(DeviceNetRead which, ValveRequester requester, int tag);
    void setInterfaceConfigDNetDi(int activation, int function, int polarity, ValveRequester requester, int tag);
    void setInterfaceConfigDNetDo(int activation, int function, int polarity, ValveRequester requester, int tag);

    // The table's writes with rules of their own.
    void customCommand(QString command, ValveRequester requester, int tag);
    void setDisplayConfig(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                          ValveRequester requester, int tag);
    // Each value is one character (0..9); a value outside is not sent, the requester gets a failed reply.
    void setValveSetup(int targetPosSync, int eventSync, int syncMode, int strokeLimitation, int targetPosPowerFail,
                       int targetPosNetworkFail, ValveRequester requester, int tag);
    void setAccess(int access, ValveRequester requester, int tag);
    void setSensorScale(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit, int s02Mantissa,
                        int s02ExpSign, int s02Exponent, ValveRequester requester, int tag);
    // ok false when a value does not fit its field (then the write is not sent).
    static QString sensorScaleCommand(int s01Unit, int s01Mantissa, int s01ExpSign, int s01Exponent, int s02Unit,
                                      int s02Mantissa, int s02ExpSign, int s02Exponent, bool *ok = nullptr);
    void setSensorConfig(int sensorOp, bool zeroEnable, int ratio, ValveRequester requester, int tag);
    void setPressureCtrlConfig(int controlMode, int gainFactorIdx, int sensorDelayIdx, int rampTimeIdx,
                               ValveRequester requester, int tag);
    void setSelectControlMode(int value, ValveRequester requester, int tag);
    void setAdcGainZero(QString code, ValveRequester requester, int tag);
    // Logic I/O and serial interfaces (ValveSProviderInterfaceIo.cpp). Every value is one
    // digit and the RS485 address at most three; a value outside is not sent, the requester
    // gets a failed reply. The pressure range is the last field and keeps all its digits.
    void setInterfaceConfigLogic(int diOpen, int diClose, int doOpen, int doClose, int learnRange,
                                 ValveRequester requester, int tag);
    void setInterfaceConfigRS232(int baudrateIdx, int parityIdx, int dataLenIdx, int stopBitIdx, int commandSetIdx,
                                 int secondAnswerIdx, int diOpenValveIdx, int diCloseValveIdx,
                                 ValveRequester requester, int tag);
    void setInterfaceConfigRS485(int operationMode, int duplexMode, int devAddr, int termination,
                                 ValveRequester requester, int tag);
    void setInterfaceConfigRS232Range(int posRangeIdx, int pressureRange, ValveRequester requester, int tag);
    // EtherCAT and Profibus. A DI/DO code is one digit, a process-data item two, a node address
    // three; a value that does not fit is not sent, the requester gets a failed reply.
    void setInterfaceConfigEthCATDi(int function, int mode, int input, ValveRequester requester, int tag);
    void setInterfaceConfigEthCATDo(int function, int mode, int output, ValveRequester requester, int tag);
    void readInterfaceConfigEthCATDevID(ValveRequester requester, int tag) { readInterfaceCfgEthCATDevID(requester, tag); }
    void readInterfaceConfigFieldbusNodeAddr(ValveRequester requester, int tag)
    {
        readInterfaceCfgFieldbusNodeAddr(requester, tag);
    }
    void setInterfaceConfigFieldbusNodeAddr(int nodeAddr, ValveRequester requester, int tag);
    // "s:2601" / "s:2611" + three one-digit codes + "000"; ok false when a code is not 0..9.
    static QString ethCATDiDoCommand(const char *head, int function, int mode, int io, bool *ok = nullptr);

    // The six stored set points (position, pressure).
#define VSP_SET_POINT_BUILDER(n) void setSetPoint##n(int position, int pressure, ValveRequester requester, int tag);
    VSP_SET_POINT_BUILDER(01) VSP_SET_POINT_BUILDER(02) VSP_SET_POINT_BUILDER(03)
    VSP_SET_POINT_BUILDER(04) VSP_SET_POINT_BUILDER(05) VSP_SET_POINT_BUILDER(06)
#undef VSP_SET_POINT_BUILDER
    void setSetPoint(int n, int position, int pressure, ValveRequester requester, int tag);
    void readSetPoint(int n, ValveRequester requester, int tag);
    // "J:0n" + position + pressure + "00000000"; ok false when a number does not fit.
    static QString setPointCommand(int n, int position, int pressure, bool *ok = nullptr);

    // Closes the valve's parameter write ("a:9900") for a dialog that goes away inside it; nobody
    // takes the reply. A close the valve does not answer is kept and sent once more when the
    // valve next answers anything, until the valve has answered it or a new write is opened
    // ("a:9901" asked for).
    void closeValveParamBracket();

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

    // Reply handlers. The static one is stored in the request; relay finds the provider named
    // in the reply and runs its member handler.
    template<auto Member> static void relay(ValveResponseDto *pResData)
    {
        if (ValveSProvider *provider = providerOf(pResData))
            (provider->*Member)(pResData);
    }
#define VSP_HANDLER(kind, member, result) \
    static void staticProc##kind(ValveResponseDto *pResData) { relay<&ValveSProvider::member>(pResData); } \
    result member(ValveResponseDto *pResData);
    VSP_HANDLER(ReadValveStatus, procReadValveStatus, void)
    VSP_HANDLER(ReadLearnPressureLimit, procReadLearnPressureLimit, bool)
#define VSP_HANDLER_READ(item, cmd, len, record, signal, parse, scope, store) \
    VSP_HANDLER(Read##item, procRead##item, bool)
#define VSP_HANDLER_READ_OWN(item, cmd, len, record, signal) VSP_HANDLER(Read##item, procRead##item, bool)
#define VSP_HANDLER_ACTION(builder, handler, cmd, status)
#define VSP_HANDLER_SWITCH(builder, handler, head, status)
#define VSP_HANDLER_NUMBER(builder, handler, head, width, status)
#define VSP_HANDLER_WRITE_OWN(builder, handler, status)
#define VSP_HANDLER_WRITE_INDEXED(builder, handler, head, width, type, form, status, log)
#define VSP_HANDLER_READ_INDEXED(item, reply, head, width, len, record, parse) \
    VSP_HANDLER(Read##reply, procRead##reply, bool)
#define VSP_HANDLER_WRITE_VALUE(builder, handler, head, type, form, status, log)
#define VSP_HANDLER_TEXT(builder, handler, head, status, log)
#define VSP_HANDLER_READ_PREFIXED(item, cmd, prefix, len, record, parse) VSP_HANDLER(Read##item, procRead##item, bool)
    VALVE_IDENTITY_COMMANDS(VSP_HANDLER)
    VALVE_MAINTENANCE_COMMANDS(VSP_HANDLER)
    VALVE_MOTION_COMMANDS(VSP_HANDLER)
    VALVE_SENSOR_COMMANDS(VSP_HANDLER)
    VALVE_PRESSURE_CTRL_COMMANDS(VSP_HANDLER)
    VALVE_INTERFACE_IO_COMMANDS(VSP_HANDLER)
    VALVE_FIELDBUS_COMMANDS(VSP_HANDLER)
#define VSP_HANDLER_READ_AS(item, reply, cmd, len, record, parse, log) VSP_HANDLER(Read##reply, procRead##reply, bool)
    VALVE_DEVICENET_COMMANDS(VSP_HANDLER)
    VALVE_SENSOR_EX_COMMANDS(VSP_HANDLER)
    VALVE_LEARN_COMMANDS(VSP_HANDLER)
#undef VSP_HANDLER_READ_AS
#undef VSP_HANDLER_READ
#undef VSP_HANDLER_READ_OWN
#undef VSP_HANDLER_ACTION
#undef VSP_HANDLER_SWITCH
#undef VSP_HANDLER_NUMBER
#undef VSP_HANDLER_WRITE_OWN
#undef VSP_HANDLER_READ_INDEXED
#undef VSP_HANDLER_WRITE_INDEXED
#undef VSP_HANDLER_WRITE_VALUE
#undef VSP_HANDLER_TEXT
#undef VSP_HANDLER_READ_PREFIXED
    static void staticProcWrittenSelectControlMode(ValveResponseDto *pResData) { staticProcWrittenSelContrlMode(pResData); }
    void procWrittenSelectControlMode(ValveResponseDto *pResData) { procWrittenSelContrlMode(pResData); }

    // Write handlers, one pair per write reply signal: copy the reply and pass it on to its
    // requester. Names follow the signal, except the trace mode, the access mode and the
    // custom command.
#define VSP_WRITE_HANDLER_DECL(item) VSP_HANDLER(Written##item, procWritten##item, void)
    VALVE_WRITE_SIGNALS(VSP_WRITE_HANDLER_DECL, VSP_WRITE_HANDLER_DECL)
#undef VSP_WRITE_HANDLER_DECL
    VSP_HANDLER(WriteTraceMode, procWriteTraceMode, void)
    static void staticProcWriteAccess(ValveResponseDto *pResData) { staticProcWrittenAccess(pResData); }
    void procWriteAccess(ValveResponseDto *pResData) { procWrittenAccess(pResData); }
    static void staticProcWrittenCustomCommand(ValveResponseDto *pResData) { staticProcWrittenCustomRequest(pResData); }
    void procWrittenCustomCommand(ValveResponseDto *pResData) { procWrittenCustomRequest(pResData); }
    static void staticProcWrittenPosition(ValveResponseDto *pResData) { staticProcWrittenTargetPosition(pResData); }
    void procWrittenPosition(ValveResponseDto *pResData) { procWrittenTargetPosition(pResData); }
    static void staticProcWrittenPressure(ValveResponseDto *pResData) { staticProcWrittenTargetPressure(pResData); }
    void procWrittenPressure(ValveResponseDto *pResData) { procWrittenTargetPressure(pResData); }

    // Parsers the command families share: the set-point record, the display configuration
    // (which needs the provider's lists).
    ValveResponseSetPointDto procReadSetPoint(ValveResponseDto *pResData);
    void parseDisplayConfig(const QString &payload, ValveResponseDisplayConfigDto &record) const;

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
    VALVE_WRITE_SIGNALS(VSP_SIGNAL_WRITE, VSP_SIGNAL_WRITE)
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
#define VSP_DFU_RELAY(part, unused) void onChangedDFUPct##part(int pct) { updateDFUPct##part(pct); }
    VALVE_DFU_PERCENTS(VSP_DFU_RELAY, )
#undef VSP_DFU_RELAY
    void onResultDFU(bool result, QString errMsg);

public:
    // True when a reply goes to a requester other than the provider and answers that
    // requester's current run; only such replies are published.
    bool isForOtherRequester(const ValveResponseDto &dto) const;
    bool isOwnRequest(const ValveResponseDto &dto) const { return dto.mRequester == this; }
    // The provider named in a reply, or null.
    static ValveSProvider *providerOf(const ValveResponseDto *pResData);

private:
    // Request building for the command families; the models reach the valve only through the
    // builders (customCommand for a line of text), so each row's rule holds for every caller.
    // Tests build requests through tests/support's ValveSProviderTestAccess.
    friend struct ValveSProviderTestAccess;
    // A read: the reply must begin with the command itself and carry respLen characters after it.
    void sendRead(const QString &command, int respLen, ValveProcFunc handler, ValveRequester requester, int tag);
    // A write or action: any non-empty reply; withStatus puts the status handler in front of
    // the write's own handler, so a reply that is a status line updates the live values.
    void sendWrite(const QString &command, ValveProcFunc handler, bool withStatus, ValveRequester requester, int tag);
    // Fills a request for this provider with the requester's current generation (for the
    // provider itself: the current load chain). A QObject requester is watched: when it is
    // destroyed its requests still in flight are retired.
    ValveRequestDto makeRequest(ValveProcFunc handler, ValveProcFunc preHandler, const QString &command,
                                const QString &respPrefix, int respLen, ValveRequester requester, int tag);

protected:
    // When a read's good reply is kept in the cache (see ValveCommandRows.h).
    enum class CacheScope { None, Any, Own, Load };

    // Marks the reply handled and builds its record, filled by parse when the reply succeeded.
    template<typename Record, auto Parse> Record takeRead(ValveResponseDto *pResData)
    {
        pResData->mIsProc = true;
        Record record(*pResData);
        if (record.mIsSucc) {
            const QString payload = ValveCommandText::payload(record.mResponse, record.mRespPrefix);
            if constexpr (std::is_member_function_pointer_v<decltype(Parse)>)
                (this->*Parse)(payload, record);
            else
                Parse(payload, record);
        }
        return record;
    }
    // A read handler of the tables: parse, cache by the row's scope, then the load chain for
    // the provider's own requests or the read signal for any other requester.
    template<typename Record, auto Parse, CacheScope Scope, auto Store, auto Publish>
    bool handleRead(ValveResponseDto *pResData)
    {
        const Record record = takeRead<Record, Parse>(pResData);
        if constexpr (Scope != CacheScope::None) {
            const bool keep = Scope == CacheScope::Any || (Scope == CacheScope::Own && isOwnRequest(record)) ||
                (Scope == CacheScope::Load && isLoadReply(record));
            if (record.mIsSucc && keep) {
                if constexpr (std::is_invocable_v<decltype(Store), ValveSProvider *, const Record &>)
                    (this->*Store)(record);
                else
                    (this->*Store)(record.mValue);
            }
        }
        if (isOwnRequest(record))
            advanceLoad(record, record.mIsSucc);
        else if (isForOtherRequester(record))
            (this->*Publish)(record);
        return record.mIsSucc;
    }
    void keep(const ValveResponseDto &) { }

    // The load chain (ValveLoadChain.h). True when the reply answers this chain's own request
    // for the step the load is at (the step's read or one standing in for it).
    bool isLoadReply(const ValveResponseDto &reply) const;
    // Moves the load on after such a reply: accepted goes to the next step and sends its read;
    // otherwise a refused read goes to its stand-in or is asked again at the next poll, and a
    // failed one is asked again at once (unless the link is down: the link-up report restarts
    // the load). Any other reply moves nothing.
    void advanceLoad(const ValveResponseDto &reply, bool accepted);
    // Sends the read of one load step.
    void requestLoadStep(int step);
    // A status poll was answered: a refused load read waiting for it is asked again.
    void onPollAnswered();

    void sendNumber(const QString &head, qlonglong value, int width, ValveProcFunc handler, bool withStatus,
                    ValveRequester requester, int tag);
    void sendIndexedRead(const QString &head, int index, int width, int respLen, ValveProcFunc handler,
                         ValveRequester requester, int tag);
    // head + the index in width digits + text; not sent when either does not fit. A non-null
    // log prefixes the log line naming function and command.
    void sendIndexedWrite(const QString &head, int index, int width, const QString &text, bool textFits,
                          const char *log, const char *function, ValveProcFunc handler, bool withStatus,
                          ValveRequester requester, int tag);
    void sendNumericWrite(const QString &command, bool fits, ValveProcFunc handler, bool withStatus,
                          ValveRequester requester, int tag);
    // A value write: not sent when its value does not fit. A non-null log prefixes the log line
    // naming function and command.
    void sendValueWrite(const QString &command, bool fits, const char *log, const char *function,
                        ValveProcFunc handler, bool withStatus, ValveRequester requester, int tag);
    // A function's signature (Q_FUNC_INFO) as the log names it: requesters and replies appear as
    // the untyped addresses they once were ("void*"), so log readers see one form.
    static QByteArray logSignature(const char *function);
    // The builders' log line: prefix, the function's signature, "]cmd = " and the command; none
    // for a null prefix.
    static void logCommand(const char *prefix, const char *function, const QString &command);

    // Stores of the command tables.
    void storeValveID(const ValveResponseValveIdDto &record);
    void storeFirmwareVersion(const ValveResponseFirmwareVersionDto &record);
    void storeHWConfig(const ValveResponseHWConfigDto &record);
    void storeDisplayConfig(const ValveResponseDisplayConfigDto &record);
    void storeSensorScale(const ValveResponseSensorScaleDto &record);
    void storeSensorConfig(const ValveResponseSensorConfigDto &record);
    void storeSensor01Offset(const ValveResponseSensorOffsetDto &record) { updateSensor01Offset(record.mOffset); }
    void storeSensor02Offset(const ValveResponseSensorOffsetDto &record) { updateSensor02Offset(record.mOffset); }
    void storePressureCtrlConfig(const ValveResponsePressureCtrlConfigDto &record)
    {
        updatePressureCtrlMode(record.mControlMode);
    }
    void storeSelectControlMode(const ValveResponseSelControlModeDto &record)
    {
        updatePressureCtrlMode(record.mSelControl);
    }
#define VSP_STORE_SET_POINT(n)                                         \
    void storeSetPoint##n(const ValveResponseSetPointDto &record)      \
    {                                                                  \
        updateSetPoint##n##Position(record.mPosition);                 \
        updateSetPoint##n##Pressure(record.mPressure);                 \
    }
    VSP_STORE_SET_POINT(01) VSP_STORE_SET_POINT(02) VSP_STORE_SET_POINT(03)
    VSP_STORE_SET_POINT(04) VSP_STORE_SET_POINT(05) VSP_STORE_SET_POINT(06)
#undef VSP_STORE_SET_POINT
    void storeSensorFullScale(int sensor, int unit, double fullScale);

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
    // QObject requesters whose destruction retires their requests.
    QSet<const void *> mWatchedRequesters;

    // The bracket close of closeValveParamBracket: its tag while its reply is awaited, and
    // whether it waits for the valve's next answer to be sent again.
    void takeBracketClose(const ValveResponseDto &reply);
    int mBracketCloseTag = 0;
    bool mBracketCloseOwed = false;

    // A load read the valve refused, asked again when the next status poll is answered.
    void (ValveSProvider::*mDeferredLoadRead)(ValveRequester, int) = nullptr;
    quint64 mDeferredLoadGeneration = 0;
    int mDeferredLoadProgress = 0;
};
// clang-format on
