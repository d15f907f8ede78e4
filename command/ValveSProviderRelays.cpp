#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

void ValveSProvider::connectDevice(int type, QString devAddr)
{
    qDebug() << "[ValveSProvider][connectDevice]";
    updateMode(0);
    updateControlMode(0);
    updateTargetPosition(0);
    updateCurrPosition(0);
    updateTargetPressure(0);
    updateCurrPressure(0);
    updateConnectionInfo(QString());
    setLoadProgress(ValveEnumDef::LOAD_NONE);
    emit signalCommandConnect(type, devAddr);
}

void ValveSProvider::reConnectDevice()
{
    qDebug() << "[ValveSProvider][reConnectDevice]";
    updateMode(0);
    updateControlMode(0);
    updateConnectionInfo(QString());
    setLoadProgress(ValveEnumDef::LOAD_NONE);
    emit signalCommandReConnect();
}

void ValveSProvider::search()
{
    qDebug() << "[ValveSProvider][search]";
    emit signalCommandSearch();
}

void ValveSProvider::searchStop()
{
    qDebug() << "[ValveSProvider][searchStop]";
    emit signalCommandSearchStop();
}

void ValveSProvider::setMonitoringCycle(qlonglong monitoringCycle)
{
    qDebug() << "[ValveSProvider][setMonitoringCycle]" << monitoringCycle << "ms";
    ValveRequestDto request = makeRequest(&ValveSProvider::staticProcReadValveStatus, nullptr, QStringLiteral("x:10"),
                                          QStringLiteral("x:10"), VALVE_STATUS_PAYLOAD_LENGTH, this, 0);
    // A line of noise that happens to begin "x:10" is a failed exchange, never a sample.
    request.mReplyCheck = &ValveReplyParsers::isWellFormedValveStatus;
    emit signalCommandSetMonitoringCycle(monitoringCycle, request);
}

void ValveSProvider::setTraceMode(bool value, ValveRequester requester, int tag)
{
    const QString command = QStringLiteral("a:80") + (value ? QStringLiteral("01") : QStringLiteral("00"));
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]" << command;
    emit signalCommandSetTraceMode(
        value, makeRequest(&ValveSProvider::staticProcWriteTraceMode, nullptr, command, QString(), 0, requester, tag));
}

void ValveSProvider::procWriteTraceMode(ValveResponseDto *pResData)
{
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]";
    procWrittenTraceMode(pResData);
}

void ValveSProvider::firmwareUpdate(QString comPort, int baudRate, int dataBit, int stopBit, int parity,
                                    QString cpu1KernelFile, QString cpu2KernelFile, QString cpu1AppFile,
                                    QString cpu2AppFile)
{
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]";
    emit signalCommandFirmwareUpdate(comPort, baudRate, dataBit, stopBit, parity, cpu1KernelFile, cpu2KernelFile,
                                     cpu1AppFile, cpu2AppFile);
}

void ValveSProvider::readyFirmwareUpdate()
{
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]";
    emit signalCommandReadyFirmwareUpdate();
}

void ValveSProvider::onChangedIsConnecting(bool value, bool retryConnect)
{
    qDebug() << "[ValveSProvider][onChangedIsConnecting]" << value;
    updateIsConnected(value);
    updateRetryConnect(retryConnect);
    // Every report of the link up restarts the load, also when only the retry flag changed.
    if (value)
        reLoad();
}

void ValveSProvider::onResultConnect(bool isSucc, QString connectionInfo)
{
    qDebug() << "[ValveSProvider][onResultConnect]isSucc = " << isSucc << ", connectionInfo = " << connectionInfo;
    if (isSucc)
        updateConnectionInfo(connectionInfo);
    emit signalResultConnect(isSucc, connectionInfo);
}

void ValveSProvider::onResultReadyFirmwareUpdate(bool isSucc)
{
    emit signalResultReadyDFU(isSucc);
}

void ValveSProvider::onSearchedDevice(QStringList devList)
{
    emit signalEventSearchedDevice(devList);
}

void ValveSProvider::onTraceData(QString data)
{
    emit signalEventReceivedTraceData(data);
}

void ValveSProvider::onChangedDFUStep(int step)
{
    qDebug() << "[mivu_debug][" << logSignature(Q_FUNC_INFO).constData() << "] step = " << step;
    updateDFUStep(step);
}

void ValveSProvider::onResultDFU(bool result, QString errMsg)
{
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "] result = " << result << ", errMsg = " << errMsg;
    emit signalResultDFU(result, errMsg);
}
