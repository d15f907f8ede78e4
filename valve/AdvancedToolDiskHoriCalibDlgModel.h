#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// Hand-laid table: one row a line.
// clang-format off
#define DISK_HORI_CALIB_DLG_PROPERTIES(X) \
    X(int, CurrSyncOffset, currSyncOffset, 0) \
    X(int, TargetPos, targetPos, 0) \
    X(int, CurrPos, currPos, 0)
// clang-format on

// Model of the disk horizontal calibration tool: the valve's sync offset (valve parameter 51)
// and its current position in tenths of the valve's unit.
//
// Steps: 0 reboot, 1 wait for the provider's next complete load, 2 open the parameter write,
// 3 write the offset, 4 close the write, 5 read the offset, 6 "ready". Opening reads the offset.
// Every request is repeated until the valve answers; a refused bracket command or write leaves
// its text in mErrMsg2 and the sequence goes on, so the read-back shows what the valve kept.
// "ready" is reached only with an offset the valve reported.
class AdvancedToolDiskHoriCalibDlgModel : public DialogModelBase
{
    Q_OBJECT
    DISK_HORI_CALIB_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepReboot, StepWaitLoad, StepStart, StepWrite, StepEnd, StepRead, StepReady };
    static constexpr int kSyncOffsetParam = 51;
    // The inputs' ranges: the offset from -kMaxSyncOffset, the position (in mCurrPos's units) from 0.
    static constexpr int kMaxSyncOffset = 10000;
    static constexpr int kMaxPosition = 10000;

    explicit AdvancedToolDiskHoriCalibDlgModel(QObject *parent = nullptr);
    ~AdvancedToolDiskHoriCalibDlgModel() override;

    DISK_HORI_CALIB_DLG_PROPERTIES(DLG_GETTER)

signals:
    DISK_HORI_CALIB_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onCommandReboot();
    // A value outside its input's range is refused with the range named in mErrMsg2; nothing is
    // sent. onCommandPosition says whether it sent the position.
    void onCommandSetSyncOffset(int value);
    bool onCommandPosition(int value);

    void onValveChangedCurrPosition();
    void onValveChangedLoadProgress(int value);
    void onValveReadedValveParam(ValveResponseValveParamDto dto);
    void onValveWrittenValveParam(ValveResponseDto dto);
    void onValveWrittenValveParamStart(ValveResponseDto dto);
    void onValveWrittenValveParamEnd(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    DISK_HORI_CALIB_DLG_PROPERTIES(DLG_SETTER)
    DISK_HORI_CALIB_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsFirstLoad = true;
    QString mSyncOffsetText;
};
