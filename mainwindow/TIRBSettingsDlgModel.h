#pragma once

#include "command/ValveResponseRecords.h"
#include "dialog/DialogModelBase.h"

// clang-format off
#define TIRB_DLG_PROPERTIES(X) \
    X(int, PosResolutionIdx, posResolutionIdx, 1) \
    X(int, PressureDpUnitIdx, pressureDpUnitIdx, 4) \
    X(bool, IsDrawCurrPos, isDrawCurrPos, true) \
    X(bool, IsDrawTargetPos, isDrawTargetPos, true) \
    X(bool, IsDrawCurrPressure, isDrawCurrPressure, true) \
    X(bool, IsDrawTargetPressure, isDrawTargetPressure, true) \
    X(int, PressureAxisMappingIdx, pressureAxisMappingIdx, 0) \
    X(int, PressureDecadesIdx, pressureDecadesIdx, 4) \
    X(bool, IsAutoScalePos, isAutoScalePos, false) \
    X(bool, IsAutoScalePressure, isAutoScalePressure, false) \
    X(int, ChartMSecIdx, chartMSecIdx, 0) \
    X(int, UserPressureFixedN, userPressureFixedN, 0) \
    X(double, AutoScaleMinMargin, autoScaleMinMargin, 0.1) \
    X(bool, ErrPosResolution, errPosResolution, false) \
    X(bool, ErrPressureDpUnit, errPressureDpUnit, false) \
    X(bool, ErrIsDrawCurrPos, errIsDrawCurrPos, false) \
    X(bool, ErrIsDrawTargetPos, errIsDrawTargetPos, false) \
    X(bool, ErrIsDrawCurrPressure, errIsDrawCurrPressure, false) \
    X(bool, ErrIsDrawTargetPressure, errIsDrawTargetPressure, false) \
    X(bool, ErrPressureAxisMapping, errPressureAxisMapping, false) \
    X(bool, ErrPressureDecades, errPressureDecades, false) \
    X(bool, ErrChartMSec, errChartMSec, false)
// clang-format on

// Model of the display settings dialog. Edits the valve's display configuration ("j:07" /
// "J:07": position resolution, display unit, pressure axis mode, decades) and the PC's nine
// chart options of the local settings store, both applied by one Apply.
//
// Steps: 1 read the valve options, 2 ready, 0 write them. The first read shows what the valve
// holds and ends in signalEventCompletedLoad; after an Apply the read-back is compared with
// what was written and the mErr... flags mark what the valve did not take. Destroying the
// model asks the provider to reload, so the main window takes up the new display configuration.
class TIRBSettingsDlgModel : public DialogModelBase
{
    Q_OBJECT
    TIRB_DLG_PROPERTIES(DLG_PROPERTY)

public:
    enum Step { StepWrite = 0, StepRead = 1, StepReady = 2 };

    explicit TIRBSettingsDlgModel(QObject *parent = nullptr);
    ~TIRBSettingsDlgModel() override;

    TIRB_DLG_PROPERTIES(DLG_GETTER)

    // For tests and diagnostics.
    bool isApplied() const { return mIsApplied; }

signals:
    TIRB_DLG_PROPERTIES(DLG_SIGNAL)
    void signalEventCompletedLoad();

public slots:
    void onValveReadedDisplayConfig(ValveResponseDisplayConfigDto dto);
    void onCommandApply(int posResolutionIdx, int pressureDpUnitIdx, bool isDrawCurrPos, bool isDrawTargetPos,
                        bool isDrawCurrPressure, bool isDrawTargetPressure, int pressureAxisMappingIdx,
                        int pressureDecadesIdx, bool isAutoScalePos, bool isAutoScalePressure, int chartMSecIdx,
                        int userPressurePrecision, double autoScaleMinMarginRatio);
    void onValveWrittenDisplayConfig(ValveResponseDto dto);

protected:
    void setStep(int step) override;
    void requestStep(int step) override;

private:
    TIRB_DLG_PROPERTIES(DLG_SETTER)
    void copyLocalChartSettings();

    TIRB_DLG_PROPERTIES(DLG_MEMBER)

    bool mIsApplied = false;
    // The valve options of the last Apply, as they travel: resolution and decades as
    // values, unit and axis mode as indices.
    int mPendingPosResolution = 0;
    int mPendingPressureDpUnit = 0;
    int mPendingPressureAxisMode = 0;
    int mPendingPressureDecades = 0;
};
