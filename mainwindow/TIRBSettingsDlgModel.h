#pragma once

#include "command/ValveResponseRecords.h"
#include "link/ValveResponseDto.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Model of the display settings dialog. Edits the valve's display configuration ("j:07" /
// "J:07": position resolution, display unit, pressure axis mode, decades) and the PC's nine
// chart options of the local settings store, both applied by one Apply.
//
// Steps: 1 read the valve options, 2 ready, 0 write them. The first read shows what the valve
// holds and ends in signalEventCompletedLoad; after an Apply the read-back is compared with
// what was written and the mErr... flags mark what the valve did not take. A failed exchange
// repeats its step after 100 ms. Destroying the model asks the provider to reload, so the
// main window takes up the new display configuration.
class TIRBSettingsDlgModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int mAccessMode READ accessMode NOTIFY signalEventChangedAccessMode)
    Q_PROPERTY(bool mIsRS232Test READ isRS232Test NOTIFY signalEventChangedIsRS232Test)
    Q_PROPERTY(int mPosResolutionIdx READ posResolutionIdx NOTIFY signalEventChangedPosResolutionIdx)
    Q_PROPERTY(int mPressureDpUnitIdx READ pressureDpUnitIdx NOTIFY signalEventChangedPressureDpUnitIdx)
    Q_PROPERTY(bool mIsDrawCurrPos READ isDrawCurrPos NOTIFY signalEventChangedIsDrawCurrPos)
    Q_PROPERTY(bool mIsDrawTargetPos READ isDrawTargetPos NOTIFY signalEventChangedIsDrawTargetPos)
    Q_PROPERTY(bool mIsDrawCurrPressure READ isDrawCurrPressure NOTIFY signalEventChangedIsDrawCurrPressure)
    Q_PROPERTY(bool mIsDrawTargetPressure READ isDrawTargetPressure NOTIFY signalEventChangedIsDrawTargetPressure)
    Q_PROPERTY(int mPressureAxisMappingIdx READ pressureAxisMappingIdx NOTIFY signalEventChangedPressureAxisMappingIdx)
    Q_PROPERTY(int mPressureDecadesIdx READ pressureDecadesIdx NOTIFY signalEventChangedPressureDecadesIdx)
    Q_PROPERTY(bool mIsAutoScalePos READ isAutoScalePos NOTIFY signalEventChangedIsAutoScalePos)
    Q_PROPERTY(bool mIsAutoScalePressure READ isAutoScalePressure NOTIFY signalEventChangedIsAutoScalePressure)
    Q_PROPERTY(int mChartMSecIdx READ chartMSecIdx NOTIFY signalEventChangedChartMSecIdx)
    Q_PROPERTY(int mUserPressureFixedN READ userPressureFixedN NOTIFY signalEventChangedUserPressureFixedN)
    Q_PROPERTY(double mAutoScaleMinMargin READ autoScaleMinMargin NOTIFY signalEventChangedAutoScaleMinMargin)
    Q_PROPERTY(bool mErrPosResolution READ errPosResolution NOTIFY signalEventChangedErrPosResolution)
    Q_PROPERTY(bool mErrPressureDpUnit READ errPressureDpUnit NOTIFY signalEventChangedErrPressureDpUnit)
    Q_PROPERTY(bool mErrIsDrawCurrPos READ errIsDrawCurrPos NOTIFY signalEventChangedErrIsDrawCurrPos)
    Q_PROPERTY(bool mErrIsDrawTargetPos READ errIsDrawTargetPos NOTIFY signalEventChangedErrIsDrawTargetPos)
    Q_PROPERTY(bool mErrIsDrawCurrPressure READ errIsDrawCurrPressure NOTIFY signalEventChangedErrIsDrawCurrPressure)
    Q_PROPERTY(
        bool mErrIsDrawTargetPressure READ errIsDrawTargetPressure NOTIFY signalEventChangedErrIsDrawTargetPressure)
    Q_PROPERTY(bool mErrPressureAxisMapping READ errPressureAxisMapping NOTIFY signalEventChangedErrPressureAxisMapping)
    Q_PROPERTY(bool mErrPressureDecades READ errPressureDecades NOTIFY signalEventChangedErrPressureDecades)
    Q_PROPERTY(bool mErrChartMSec READ errChartMSec NOTIFY signalEventChangedErrChartMSec)
    Q_PROPERTY(bool mIsEdit READ isEdit NOTIFY signalEventChangedIsEdit)
    Q_PROPERTY(QString mStrStatus READ strStatus NOTIFY signalEventChangedStrStatus)
    Q_PROPERTY(QString mErrMsg READ errMsg NOTIFY signalEventChangedErrMsg)
    Q_PROPERTY(QString mErrMsg2 READ errMsg2 NOTIFY signalEventChangedErrMsg2)
    Q_PROPERTY(int mProgress READ progress NOTIFY signalEventChangedProgress)

public:
    enum Step { StepWrite = 0, StepRead = 1, StepReady = 2 };

    explicit TIRBSettingsDlgModel(QObject *parent = nullptr);
    ~TIRBSettingsDlgModel() override;

    int accessMode() const { return mAccessMode; }
    bool isRS232Test() const { return mIsRS232Test; }
    int posResolutionIdx() const { return mPosResolutionIdx; }
    int pressureDpUnitIdx() const { return mPressureDpUnitIdx; }
    bool isDrawCurrPos() const { return mIsDrawCurrPos; }
    bool isDrawTargetPos() const { return mIsDrawTargetPos; }
    bool isDrawCurrPressure() const { return mIsDrawCurrPressure; }
    bool isDrawTargetPressure() const { return mIsDrawTargetPressure; }
    int pressureAxisMappingIdx() const { return mPressureAxisMappingIdx; }
    int pressureDecadesIdx() const { return mPressureDecadesIdx; }
    bool isAutoScalePos() const { return mIsAutoScalePos; }
    bool isAutoScalePressure() const { return mIsAutoScalePressure; }
    int chartMSecIdx() const { return mChartMSecIdx; }
    int userPressureFixedN() const { return mUserPressureFixedN; }
    double autoScaleMinMargin() const { return mAutoScaleMinMargin; }
    bool errPosResolution() const { return mErrPosResolution; }
    bool errPressureDpUnit() const { return mErrPressureDpUnit; }
    bool errIsDrawCurrPos() const { return mErrIsDrawCurrPos; }
    bool errIsDrawTargetPos() const { return mErrIsDrawTargetPos; }
    bool errIsDrawCurrPressure() const { return mErrIsDrawCurrPressure; }
    bool errIsDrawTargetPressure() const { return mErrIsDrawTargetPressure; }
    bool errPressureAxisMapping() const { return mErrPressureAxisMapping; }
    bool errPressureDecades() const { return mErrPressureDecades; }
    bool errChartMSec() const { return mErrChartMSec; }
    bool isEdit() const { return mIsEdit; }
    QString strStatus() const { return mStrStatus; }
    QString errMsg() const { return mErrMsg; }
    QString errMsg2() const { return mErrMsg2; }
    int progress() const { return mProgress; }

    // For tests and diagnostics.
    int step() const { return mStep; }
    bool isApplied() const { return mIsApplied; }

signals:
    void signalEventChangedAccessMode(int value);
    void signalEventChangedIsRS232Test(bool value);
    void signalEventChangedPosResolutionIdx(int value);
    void signalEventChangedPressureDpUnitIdx(int value);
    void signalEventChangedIsDrawCurrPos(bool value);
    void signalEventChangedIsDrawTargetPos(bool value);
    void signalEventChangedIsDrawCurrPressure(bool value);
    void signalEventChangedIsDrawTargetPressure(bool value);
    void signalEventChangedPressureAxisMappingIdx(int value);
    void signalEventChangedPressureDecadesIdx(int value);
    void signalEventChangedIsAutoScalePos(bool value);
    void signalEventChangedIsAutoScalePressure(bool value);
    void signalEventChangedChartMSecIdx(int value);
    void signalEventChangedUserPressureFixedN(int value);
    void signalEventChangedAutoScaleMinMargin(double value);
    void signalEventChangedErrPosResolution(bool value);
    void signalEventChangedErrPressureDpUnit(bool value);
    void signalEventChangedErrIsDrawCurrPos(bool value);
    void signalEventChangedErrIsDrawTargetPos(bool value);
    void signalEventChangedErrIsDrawCurrPressure(bool value);
    void signalEventChangedErrIsDrawTargetPressure(bool value);
    void signalEventChangedErrPressureAxisMapping(bool value);
    void signalEventChangedErrPressureDecades(bool value);
    void signalEventChangedErrChartMSec(bool value);
    void signalEventChangedIsEdit(bool value);
    void signalEventChangedStrStatus(QString value);
    void signalEventChangedErrMsg(QString value);
    void signalEventChangedErrMsg2(QString value);
    void signalEventChangedProgress(int value);
    void signalEventCompletedLoad();

public slots:
    void onValveChangedAccess();
    void onValveChangedIsRS232Test();
    void onValveReadedDisplayConfig(ValveResponseDisplayConfigDto dto);
    void onCommandSetEdit(bool value);
    void onCommandApply(int posResolutionIdx, int pressureDpUnitIdx, bool isDrawCurrPos, bool isDrawTargetPos,
                        bool isDrawCurrPressure, bool isDrawTargetPressure, int pressureAxisMappingIdx,
                        int pressureDecadesIdx, bool isAutoScalePos, bool isAutoScalePressure, int chartMSecIdx,
                        int userPressurePrecision, double autoScaleMinMarginRatio);
    void onValveWrittenDisplayConfig(ValveResponseDto dto);
    void onTimeout();

private:
    template<typename T> void assign(T &member, const T &value, void (TIRBSettingsDlgModel::*signal)(T));
    void assign(double &member, double value, void (TIRBSettingsDlgModel::*signal)(double));

    void setStep(int step);
    void copyLocalChartSettings();

    int mAccessMode = 0;
    bool mIsRS232Test = false;
    int mPosResolutionIdx = 1;
    int mPressureDpUnitIdx = 4;
    bool mIsDrawCurrPos = true;
    bool mIsDrawTargetPos = true;
    bool mIsDrawCurrPressure = true;
    bool mIsDrawTargetPressure = true;
    int mPressureAxisMappingIdx = 0;
    int mPressureDecadesIdx = 4;
    bool mIsAutoScalePos = false;
    bool mIsAutoScalePressure = false;
    int mChartMSecIdx = 0;
    int mUserPressureFixedN = 0;
    double mAutoScaleMinMargin = 0.1;
    bool mErrPosResolution = false;
    bool mErrPressureDpUnit = false;
    bool mErrIsDrawCurrPos = false;
    bool mErrIsDrawTargetPos = false;
    bool mErrIsDrawCurrPressure = false;
    bool mErrIsDrawTargetPressure = false;
    bool mErrPressureAxisMapping = false;
    bool mErrPressureDecades = false;
    bool mErrChartMSec = false;
    bool mIsEdit = false;
    QString mStrStatus = QStringLiteral("Loading");
    QString mErrMsg;
    QString mErrMsg2;
    int mProgress = 0;

    int mStep = StepRead;
    bool mIsApplied = false;
    // The valve options of the last Apply, as they travel: resolution and decades as
    // values, unit and axis mode as indices.
    int mPendingPosResolution = 0;
    int mPendingPressureDpUnit = 0;
    int mPendingPressureAxisMode = 0;
    int mPendingPressureDecades = 0;
    QTimer mTimer;
};
