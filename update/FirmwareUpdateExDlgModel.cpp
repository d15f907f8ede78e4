#include "update/FirmwareUpdateExDlgModel.h"

#include "base/AppPaths.h"
#include "base/ValveConnEnumDef.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "link/SerialPortList.h"
#include "link/ValveFirmwareUpgradeDef.h"
#include "update/FDownloadFirmware.h"
#include "update/FileServerSettings.h"

#include <QDebug>

namespace {

// The UI steps of the worker's steps CONNECT_SERIAL (1) to CPU2_RESET (11).
constexpr int kUiStepOfWorkerStep[11] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The serial values every update job names; the worker runs its boot loaders at 19200 anyway.
constexpr int kJobBaudRate = 38400;
constexpr int kJobDataBits = 8;
constexpr int kJobStopBits = 1;
constexpr int kJobParity = 0;

} // namespace

FirmwareUpdateExDlgModel::FirmwareUpdateExDlgModel(QObject *parent)
    : DialogModelBase(parent), mDownloader(new FDownloadFirmware(this))
{
    ValveSProvider *p = provider();
    using M = FirmwareUpdateExDlgModel;
    connect(p, &ValveSProvider::signalEventChangedLoadProgress, this, &M::onValveChangedLoadProgress);
    connect(p, &ValveSProvider::signalEventSearchedDevice, this, &M::onValveSearchedDevice);
    connect(p, &ValveSProvider::signalResultReadyDFU, this, &M::onValveResultReadyDFU);
    connect(p, &ValveSProvider::signalEventChangedDFUStep, this, &M::onValveChangedDFUStep);
#define FW_UPDATE_DFU_CONNECT(name, accessor, unused) \
    connect(p, &ValveSProvider::signalEventChangedDFUPct##name, this, &M::onValveChangedDFUPct##name);
    FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_CONNECT, )
#undef FW_UPDATE_DFU_CONNECT
    connect(p, &ValveSProvider::signalResultDFU, this, &M::onValveResultDFU);
    connect(p, &ValveSProvider::signalEventWrittenAccess, this, &M::onValveWrittenAcces);
    connect(p, &ValveSProvider::signalEventWrittenFactoryReset, this, &M::onValveWrittenFactoryReset);

    connect(mDownloader, &FDownloadFirmware::signalEventReadedVer, this, &M::onReadedVer);
    connect(mDownloader, &FDownloadFirmware::signalEventChangedFtpProgressCpu1App, this,
            &M::onChangedDnProgressCpu1App);
    connect(mDownloader, &FDownloadFirmware::signalEventChangedFtpProgressCpu2App, this,
            &M::onChangedDnProgressCpu2App);
    connect(mDownloader, &FDownloadFirmware::signalEventChangedDownloadStep, this, &M::onChangedDownloadStep);
    connect(mDownloader, &FDownloadFirmware::signalEventCompleted, this, &M::onResultDownload);
    connect(mDownloader, &FDownloadFirmware::signalEventLoginProblem, this, &M::onLoginProblem);
    connect(mDownloader, &FDownloadFirmware::signalEventAskPassword, this, &M::setIsAskPassword);

    // What the provider knows already; mIsReboot waits for a load completed from now on.
    const int step = uiStepOf(p->dFUStep());
    if (step != mUpdateStep)
        setUpdateStep(step);
#define FW_UPDATE_DFU_TAKE(name, accessor, unused) onValveChangedDFUPct##name();
    FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_TAKE, )
#undef FW_UPDATE_DFU_TAKE

    // The port is closed in the link worker's thread, after this dialog has been built.
    p->readyFirmwareUpdate();
}

FirmwareUpdateExDlgModel::~FirmwareUpdateExDlgModel()
{
    provider()->searchStop();
    // Deletes the images it fetched. No reload and no reconnect: a valve left released stays so.
    delete mDownloader;
    mDownloader = nullptr;
}

int FirmwareUpdateExDlgModel::uiStepOf(int workerStep)
{
    if (workerStep >= ValveFirmwareUpgradeDef::CONNECT_SERIAL && workerStep <= ValveFirmwareUpgradeDef::CPU2_RESET)
        return kUiStepOfWorkerStep[workerStep - 1];
    return 0;
}

void FirmwareUpdateExDlgModel::setUpdateStep(int step)
{
    mUpdateStep = step;
    // A new step's bar starts empty before its first percentage arrives.
    setUpdateProgress(0);
    emit signalEventChangedUpdateStep(step);
}

QString FirmwareUpdateExDlgModel::onCommandGetSelComPort()
{
    ValveSProvider *p = provider();
    if (!p->isConnected() && !p->retryConnect())
        return QString();
    // "port-baud-data-stop-parity": the port is what stands before the last four fields, so a
    // device name with a "-" in it stays whole.
    const QString info = p->connectionInfo();
    return info.count(QLatin1Char('-')) >= 4 ? info.section(QLatin1Char('-'), 0, -5)
                                             : info.section(QLatin1Char('-'), 0, 0);
}

void FirmwareUpdateExDlgModel::onCommandSearchComPort()
{
    mPortList = SerialPortList::portNames();
}

int FirmwareUpdateExDlgModel::onCommandGetComPortCount()
{
    return mPortList.size();
}

QString FirmwareUpdateExDlgModel::onCommandGetComPortName(int idx)
{
    return mPortList.value(idx);
}

void FirmwareUpdateExDlgModel::onCommandSearchVersion()
{
    setIsVersionProc(true);
    mVerList.clear();
    mDownloader->getVerList();
}

int FirmwareUpdateExDlgModel::onCommandGetVersionCount()
{
    return mVerList.size();
}

QString FirmwareUpdateExDlgModel::onCommandGetVersionName(int idx)
{
    return mVerList.value(idx);
}

void FirmwareUpdateExDlgModel::onReadedVer(QStringList verList)
{
    setIsVersionProc(false);
    if (verList.isEmpty()) {
        setIsErrVersion(true);
        return;
    }
    for (const QString &name : qAsConst(verList))
        mVerList.append(name.trimmed());
    emit signalEventResultSearchVer();
}

void FirmwareUpdateExDlgModel::onLoginProblem(QString problem)
{
    // The dialog shows it beside the version or in the update's result.
    setErrMsg(problem);
}

void FirmwareUpdateExDlgModel::clearTransferBars()
{
#define FW_UPDATE_DFU_CLEAR(name, accessor, unused) setDFUPct##name(0);
    FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_CLEAR, )
#undef FW_UPDATE_DFU_CLEAR
}

void FirmwareUpdateExDlgModel::onCommandSetPassword(QString password)
{
    if (password.isEmpty())
        return;
    FileServerSettings::setRunPassword(password);
    // What failed for want of the password may work now.
    setErrMsg(QString());
    setIsErrVersion(false);
}

void FirmwareUpdateExDlgModel::onCommandUpdateFromNetwork(QString comport, QString verName)
{
    if (mUpdateStep != 0)
        setUpdateStep(0);
    // An earlier failed transfer left its bars where it stopped.
    clearTransferBars();
    setIsUpdating(true);
    mUpdatePort = comport;
    if (verName == QLatin1String("LATEST") && !mVerList.isEmpty())
        verName = mVerList.first();
    qDebug() << "["
             << "void FirmwareUpdateExDlgModel::onCommandUpdateFromNetwork(QString, QString)"
             << "] comport = " << comport << ", verName = " << verName;
    mDownloader->run(verName);
}

void FirmwareUpdateExDlgModel::onChangedDownloadStep(int index)
{
    if (index != mUpdateStep)
        setUpdateStep(index);
}

void FirmwareUpdateExDlgModel::onChangedDnProgressCpu1App(qint64 pct)
{
    setUpdateProgress(int(pct));
    setDnPctCpu1App(int(pct));
}

void FirmwareUpdateExDlgModel::onChangedDnProgressCpu2App(qint64 pct)
{
    setUpdateProgress(int(pct));
    setDnPctCpu2App(int(pct));
}

void FirmwareUpdateExDlgModel::onResultDownload(bool bErr, QString errMsg)
{
    setIsUpdating(false);
    if (bErr) {
        emit signalEventResultUpdate(true, errMsg);
        return;
    }
    const QStringList names = mDownloader->imageNames();
    auto file = [this, &names](int i) {
        return i < names.size() ? mDownloader->localFolder() + QLatin1Char('/') + names.at(i) : QString();
    };
    onCommandUpdateFromLocal(mUpdatePort, file(0), file(1));
}

void FirmwareUpdateExDlgModel::onCommandUpdateFromInternalFile(QString comport)
{
    onCommandUpdateFromLocal(comport, AppPaths::readPath(QStringLiteral("qfcpua.dll")),
                             AppPaths::readPath(QStringLiteral("qfcpub.dll")));
}

void FirmwareUpdateExDlgModel::onCommandUpdateFromLocal(QString comport, QString cpu1AppFile, QString cpu2AppFile)
{
    if (mUpdateStep != 2)
        setUpdateStep(2);
    clearTransferBars();
    setIsUpdating(true);
    mUpdatePort = comport;
    const QString kernel1 = AppPaths::readPath(QStringLiteral("firmware/kernel_cpu01.txt"));
    const QString kernel2 = AppPaths::readPath(QStringLiteral("firmware/kernel_cpu02.txt"));
    ValveSProvider *p = provider();
    p->firmwareUpdate(comport, kJobBaudRate, kJobDataBits, kJobStopBits, kJobParity, kernel1, kernel2, cpu1AppFile,
                      cpu2AppFile);
    qDebug() << "["
             << "void FirmwareUpdateExDlgModel::onCommandUpdateFromLocal(QString, QString, QString)"
             << "] comport = " << comport << ", kernels = " << kernel1 << kernel2 << ", apps = " << cpu1AppFile
             << cpu2AppFile << ", connected = " << p->isConnected() << ", retry = " << p->retryConnect();
}

void FirmwareUpdateExDlgModel::onValveChangedDFUStep()
{
    // The worker goes idle before it reports a failure: the page keeps the step it stopped at.
    if (provider()->dFUStep() == ValveFirmwareUpgradeDef::READY && mIsUpdating)
        return;
    const int step = uiStepOf(provider()->dFUStep());
    if (step != mUpdateStep)
        setUpdateStep(step);
}

#define FW_UPDATE_DFU_SLOT_DEF(name, accessor, unused) \
    void FirmwareUpdateExDlgModel::onValveChangedDFUPct##name() \
    { \
        const int pct = provider()->accessor(); \
        setUpdateProgress(pct); \
        setDFUPct##name(pct); \
    }
FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_SLOT_DEF, )
#undef FW_UPDATE_DFU_SLOT_DEF

void FirmwareUpdateExDlgModel::onValveResultReadyDFU(bool isSucc)
{
    Q_UNUSED(isSucc)
}

void FirmwareUpdateExDlgModel::onValveResultDFU(bool result, QString errMsg)
{
    setIsUpdating(false);
    emit signalEventResultUpdate(!result, errMsg);
    // After a failure nothing reconnects: the valve stays released.
    if (result)
        provider()->search();
}

void FirmwareUpdateExDlgModel::onValveSearchedDevice(QStringList list)
{
    const QString updatePort = SerialPortList::normalName(mUpdatePort);
    for (const QString &entry : qAsConst(list)) {
        const QStringList fields = entry.split(QLatin1Char(':'));
        if (fields.size() < 3)
            continue;
        if (fields.at(1) != QLatin1String("A") || updatePort.isEmpty() ||
            SerialPortList::normalName(fields.at(2)) != updatePort)
            continue;
        qDebug() << "["
                 << "void FirmwareUpdateExDlgModel::onValveSearchedDevice(QStringList)"
                 << "] found " << fields.at(2);
        provider()->searchStop();
        provider()->connectDevice(ValveConnEnumDef::CONNECT_SERIAL, fields.at(2));
    }
}

void FirmwareUpdateExDlgModel::onValveChangedLoadProgress(int value)
{
    if (mIsFactoryReset)
        emit signalEventCompletedFactoryReset();
    if (value == ValveEnumDef::LOAD_COMPLETED && !mIsReboot)
        setIsReboot(true);
}

void FirmwareUpdateExDlgModel::onCommandFactoryReset()
{
    ValveSProvider *p = provider();
    // Replies to an earlier round are not this round's.
    p->releaseRequester(requester());
    p->setAccess(ValveEnumDef::ACCESS_LOCAL, requester(), 0);
    p->factoryReset(requester(), 0);
    mIsFactoryReset = true;
}

void FirmwareUpdateExDlgModel::takeFactoryResetReply(const ValveResponseDto &dto)
{
    if (dto.mRequester != this || dto.mIsSucc)
        return;
    qDebug() << "["
             << "void FirmwareUpdateExDlgModel::takeFactoryResetReply(ValveResponseDto)"
             << "] " << dto.mCommand << " : " << dto.mErrMsg;
    emit signalEventFailedFactoryReset(dto.mErrMsg);
}

void FirmwareUpdateExDlgModel::onValveWrittenAcces(ValveResponseDto dto)
{
    takeFactoryResetReply(dto);
}

void FirmwareUpdateExDlgModel::onValveWrittenFactoryReset(ValveResponseDto dto)
{
    takeFactoryResetReply(dto);
}

void FirmwareUpdateExDlgModel::searchValve()
{
    provider()->search();
}
