#pragma once

#include "dialog/DialogModelBase.h"

#include <QStringList>

class FDownloadFirmware;

// The step of the update shown: set only through setUpdateStep, which starts the step's progress at 0.
// clang-format off
#define FW_UPDATE_STEP_PROPERTY(X) \
    X(int, UpdateStep, updateStep, 0)

// The transfer phases the firmware worker reports, in the order it lists them:
// P(Name, the provider's accessor, ...).
#define FW_UPDATE_DFU_PHASES(P, ...) \
    P(Cpu1Kernel, dFUPctCpu1Kernel, __VA_ARGS__) \
    P(Cpu2Kernel, dFUPctCpu2Kernel, __VA_ARGS__) \
    P(Cpu1App, dFUPctCpu1App, __VA_ARGS__) \
    P(Cpu2App, dFUPctCpu2App, __VA_ARGS__) \
    P(Cpu1Verify, dFUPctCpu1Verify, __VA_ARGS__) \
    P(Cpu2Verify, dFUPctCpu2Verify, __VA_ARGS__)
#define FW_UPDATE_DFU_ROW(name, accessor, X) X(int, DFUPct##name, dFUPct##name, 0)

// Every other property of the dialog.
#define FW_UPDATE_VALUES(X) \
    X(bool, IsReboot, isReboot, false) \
    X(bool, IsUpdating, isUpdating, false) \
    X(int, UpdateProgress, updateProgress, 0) \
    X(bool, IsVersionProc, isVersionProc, false) \
    X(bool, IsErrVersion, isErrVersion, false) \
    X(int, DnPctCpu1App, dnPctCpu1App, 0) \
    X(int, DnPctCpu2App, dnPctCpu2App, 0) \
    X(bool, IsAskPassword, isAskPassword, false) \
    FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_ROW, X)
// clang-format on

// Model of the firmware update dialog: releases the valve when it is made, fetches the images
// from the file server or takes those of the program folder, hands the transfer to the firmware
// worker, shows its steps and percentages, and after a good transfer finds the valve again on the
// port of the update and connects it. Also asks the valve for its factory reset.
class FirmwareUpdateExDlgModel : public DialogModelBase
{
    Q_OBJECT
    FW_UPDATE_STEP_PROPERTY(DLG_PROPERTY)
    FW_UPDATE_VALUES(DLG_PROPERTY)

public:
    explicit FirmwareUpdateExDlgModel(QObject *parent = nullptr);
    ~FirmwareUpdateExDlgModel() override;

    FW_UPDATE_STEP_PROPERTY(DLG_GETTER)
    FW_UPDATE_VALUES(DLG_GETTER)

    // The UI step of a firmware worker step: CONNECT_SERIAL..CPU2_RESET give 2..12, all else 0.
    static int uiStepOf(int workerStep);

    // The port the last update was started on.
    QString updatePort() const { return mUpdatePort; }
    FDownloadFirmware *downloader() const { return mDownloader; }

signals:
    FW_UPDATE_STEP_PROPERTY(DLG_SIGNAL)
    FW_UPDATE_VALUES(DLG_SIGNAL)
    void signalEventResultSearchVer();
    void signalEventResultUpdate(bool bErr, QString errMsg);
    void signalEventCompletedFactoryReset();
    // The valve refused one of the factory reset's writes, or the exchange failed.
    void signalEventFailedFactoryReset(QString errMsg);

public slots:
    QString onCommandGetSelComPort();
    void onCommandSearchComPort();
    int onCommandGetComPortCount();
    QString onCommandGetComPortName(int idx);
    void onCommandSearchVersion();
    int onCommandGetVersionCount();
    QString onCommandGetVersionName(int idx);
    void onCommandUpdateFromNetwork(QString comport, QString verName);
    void onCommandUpdateFromInternalFile(QString comport);
    void onCommandUpdateFromLocal(QString comport, QString cpu1AppFile, QString cpu2AppFile);
    void onCommandFactoryReset();
    // The file server's password typed by the user, where no secret store gives one: kept in
    // memory until the program ends, never written.
    void onCommandSetPassword(QString password);
    void searchValve();

    void onValveChangedLoadProgress(int value);
    void onValveSearchedDevice(QStringList list);
    void onValveResultReadyDFU(bool isSucc);
    void onValveChangedDFUStep();
#define FW_UPDATE_DFU_SLOT(name, accessor, unused) void onValveChangedDFUPct##name();
    FW_UPDATE_DFU_PHASES(FW_UPDATE_DFU_SLOT, )
#undef FW_UPDATE_DFU_SLOT
    void onValveResultDFU(bool result, QString errMsg);
    void onValveWrittenAcces(ValveResponseDto dto);
    void onValveWrittenFactoryReset(ValveResponseDto dto);

    void onReadedVer(QStringList verList);
    void onChangedDnProgressCpu1App(qint64 pct);
    void onChangedDnProgressCpu2App(qint64 pct);
    void onChangedDownloadStep(int index);
    void onResultDownload(bool bErr, QString errMsg);
    void onLoginProblem(QString problem);

protected:
    // The dialog sends no step requests of its own.
    void setStep(int step) override
    {
        storeStep(step);
    }
    void requestStep(int) override { }

private:
    void setUpdateStep(int step);
    // The six transfer bars at 0, for a new update.
    void clearTransferBars();
    void takeFactoryResetReply(const ValveResponseDto &dto);
    FW_UPDATE_VALUES(DLG_SETTER)

    FW_UPDATE_STEP_PROPERTY(DLG_MEMBER)
    FW_UPDATE_VALUES(DLG_MEMBER)

    QString mUpdatePort;
    QStringList mPortList;
    QStringList mVerList;
    bool mIsFactoryReset = false;
    FDownloadFirmware *mDownloader = nullptr;
};
