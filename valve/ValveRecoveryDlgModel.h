#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define RECOVERY_DLG_PROPERTIES(X) \
    X(int, FatalErrStatus, fatalErrStatus, 0) \
    X(bool, IsSvcRequest, isSvcRequest, false) \
    X(bool, ReConnect, reConnect, false) \
    X(bool, IsFatalErrStatusRead, isFatalErrStatusRead, false) \
    X(bool, IsSvcRequestRead, isSvcRequestRead, false)
// clang-format on

// Model of the recovery dialog: watches the fatal-error code ("i:50") and the warnings ("i:51"),
// and on request reboots the valve ("c:8201"), reconnects the link through the provider and
// follows the provider's reload before it watches again.
//
// Steps: 0 reboot, 1 reconnect (again after every failed connect), 2 wait for the load, 3 and
// 4 the two reads; entering 5 ends a pass and starts the next at 3 with the time it took.
// mIsFatalErrStatusRead and mIsSvcRequestRead tell whether the shown value has been read from
// the valve since the dialog opened or the valve restarted: until then the dialog says so
// rather than claim that all is well.
class ValveRecoveryDlgModel : public DialogModelBase
{
    Q_OBJECT
    RECOVERY_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step {
        StepReboot = 0,
        StepReconnect = 1,
        StepWaitLoad = 2,
        StepReadCode = 3,
        StepReadWarnings = 4,
        StepPassDone = 5
    };

    explicit ValveRecoveryDlgModel(QObject *parent = nullptr);

    RECOVERY_DLG_PROPERTIES(DLG_GETTER)

signals:
    RECOVERY_DLG_PROPERTIES(DLG_SIGNAL)
    // Declared with the common dialog interface; a dialog that keeps reading never completes.
    void signalEventCompletedLoad();

public slots:
    void onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto);
    void onValveReadedWarnings(ValveResponseWarningsDto dto);
    void onCommandReboot();
    void onValveWrittenReboot(ValveResponseDto dto);
    void onValveChangedLoadProgress(int progress);
    void onValveResultConnect(bool isConnected, QString connectInfo);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    RECOVERY_DLG_PROPERTIES(DLG_SETTER)

    RECOVERY_DLG_PROPERTIES(DLG_MEMBER)

    bool mLoading = true;
};
