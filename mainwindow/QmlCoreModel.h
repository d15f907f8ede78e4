#pragma once

// Laid out by hand around its property and signal tables.
// clang-format off

#include "command/ValveResponseRecords.h"
#include "command/ValveStatusLine.h"
#include "link/ValveResponseDto.h"
#include "record/RecordData.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QmlCoreModelRecordSaver;

// The status flags of the status line's table, as properties: every one is declared, the
// Followed ones follow the provider.
#define QCM_FLAG_PROPERTY(name, accessor, pos, bit, model, X) X(bool, name, false)
#define QCM_STATUS_FLAG_PROPERTIES(X) VALVE_STATUS_FLAGS(QCM_FLAG_PROPERTY, X)
#define QCM_FLAG_Followed(name, accessor, X) X(name, name, accessor)
#define QCM_FLAG_Unfollowed(name, accessor, X)
#define QCM_FLAG_COPIED(name, accessor, pos, bit, model, X) QCM_FLAG_##model(name, accessor, X)
#define QCM_FLAG_SKIPPED_Followed(name, accessor, X)
#define QCM_FLAG_SKIPPED_Unfollowed(name, accessor, X) X(name, accessor)
#define QCM_FLAG_SKIPPED(name, accessor, pos, bit, model, X) QCM_FLAG_SKIPPED_##model(name, accessor, X)

// Stored properties, each (type, Name, initial value): the QML property mName, read through
// getName(), notified by signalEventChangedName(type value), set only through setName(), which
// stores and emits only when the value differs.
#define QCM_EDITION_PROPERTIES(X) \
    X(bool, IsDevMode, false) \
    X(qlonglong, StdFullScale, 1000000) \
    X(double, PressureConvertFactor, 1.0)

#define QCM_LINK_PROPERTIES(X) \
    X(bool, IsValveConnect, false) \
    X(QString, ErrMsg, QString()) \
    X(int, LoadProgress, 0) \
    X(QString, ConnectionInfo, QString()) \
    X(QString, ValveID, QString()) \
    X(QString, FirmwareVersion, QString()) \
    X(int, Interface, 1) \
    X(bool, IsSupportPFO, false) \
    X(int, SensorVersion, 1) \
    X(int, ScanRate, 0)

#define QCM_STATE_PROPERTIES(X) \
    X(int, Access, 1) \
    X(int, Mode, 0) \
    X(int, ControlMode, 0) \
    X(qlonglong, ValveSpeed, 0) \
    X(bool, IsOpen, false) \
    X(bool, IsClose, false) \
    X(qlonglong, CurrPos, 0) \
    X(qlonglong, CurrPressure, 0) \
    X(qlonglong, TargetPos, 0) \
    X(qlonglong, TargetPressure, 0) \
    X(qlonglong, PosResolution, 100) \
    X(int, SensorOffset, 0) \
    X(bool, ZeroEnable, false) \
    X(int, FullScaleUnit, 4) \
    X(double, FullScale, 1000.0) \
    X(int, PressureDpUnit, 4) \
    X(int, CtrlAlgo, 0) \
    X(bool, IsRS232Test, false) \
    QCM_STATUS_FLAG_PROPERTIES(X)

#define QCM_CHART_PROPERTIES(X) \
    X(bool, IsCurrPosDraw, true) \
    X(bool, IsCurrPressureDraw, true) \
    X(bool, IsTargetPosDraw, true) \
    X(bool, IsTargetPressureDraw, true) \
    X(bool, IsPause, false) \
    X(int, ChartMSec, 30000) \
    X(bool, IsPosAutoScaling, false) \
    X(bool, IsPressureAutoScaling, false) \
    X(bool, IsPressureLogType, false) \
    X(int, PressureDecades, 5) \
    X(double, MinMainPressureChart, 0.0) \
    X(double, MaxMainPressureChart, 1.0) \
    X(int, UserPressureFixedN, 0) \
    X(int, MinPressureFixedN, 0) \
    X(double, AutoScaleMinMargin, double(0.3f)) \
    X(double, ChartPosFactor, 0.001) \
    X(double, ChartPressureFactor, 1.0)

#define QCM_CONVERTED_PROPERTIES(X) \
    X(double, ConvertedFullScale, 1000000.0) \
    X(double, ConvertedTPressure, 1e-7) \
    X(double, ConvertedRTPressure, 1e-7) \
    X(double, SetPoint01Position, 0.0) \
    X(double, SetPoint02Position, 0.0) \
    X(double, SetPoint03Position, 0.0) \
    X(double, SetPoint04Position, 0.0) \
    X(double, SetPoint05Position, 0.0) \
    X(double, SetPoint06Position, 0.0) \
    X(double, SetPoint01Pressure, 0.0) \
    X(double, SetPoint02Pressure, 0.0) \
    X(double, SetPoint03Pressure, 0.0) \
    X(double, SetPoint04Pressure, 0.0) \
    X(double, SetPoint05Pressure, 0.0) \
    X(double, SetPoint06Pressure, 0.0)

#define QCM_RECORD_PROPERTIES(X) \
    X(bool, IsRecord, false) \
    X(bool, IsAutoRecord, false)

// The panels' rules, worked out from the access, link and mode above (see updatePanelRules).
#define QCM_PANEL_PROPERTIES(X) \
    X(int, EffectiveAccess, 1) \
    X(bool, MotionEnable, false) \
    X(bool, HoldEnable, false) \
    X(bool, SimulationEnable, false)

// Provider change events copied 1:1 into a property: (provider event, property, accessor).
#define QCM_COPIED_VALUES(X) \
    X(ValveID, ValveID, valveID) \
    X(FirmwareVersion, FirmwareVersion, firmwareVersion) \
    X(Interface, Interface, interface) \
    X(IsSupportPFO, IsSupportPFO, isSupportPFO) \
    X(SensorVersion, SensorVersion, sensorVersion) \
    X(ScanRate, ScanRate, scanRate) \
    X(Access, Access, access) \
    X(ControlMode, ControlMode, controlMode) \
    X(ValveSpeed, ValveSpeed, valveSpeed) \
    X(IsRS232Test, IsRS232Test, isRS232Test) \
    VALVE_STATUS_FLAGS(QCM_FLAG_COPIED, X) \
    X(CurrPosition, CurrPos, currPosition) \
    X(TargetPosition, TargetPos, targetPosition) \
    X(ZeroEnable, ZeroEnable, zeroEnable) \
    X(PositionResolution, PosResolution, positionResolution) \
    X(PressureDecades, PressureDecades, pressureDecades) \
    X(PressureCtrlMode, CtrlAlgo, pressureCtrlMode)

// The provider's flags that exist but are not followed: (event, accessor); their handlers
// are never connected.
#define QCM_UNFOLLOWED_VALUES(X) VALVE_STATUS_FLAGS(QCM_FLAG_SKIPPED, X)

#define QCM_SET_POINTS(X) X(01) X(02) X(03) X(04) X(05) X(06)

// Local settings copied into a property: (settings event, property, getter).
#define QCM_COPIED_SETTINGS(X) \
    X(IsDrawCurrPos, IsCurrPosDraw, getIsDrawCurrPos) \
    X(IsDrawTargetPos, IsTargetPosDraw, getIsDrawTargetPos) \
    X(IsDrawCurrPressure, IsCurrPressureDraw, getIsDrawCurrPressure) \
    X(IsDrawTargetPressure, IsTargetPressureDraw, getIsDrawTargetPressure) \
    X(IsAutoScalePos, IsPosAutoScaling, getIsAutoScalePos) \
    X(IsAutoScalePressure, IsPressureAutoScaling, getIsAutoScalePressure) \
    X(ChartMSec, ChartMSec, getChartMSec) \
    X(AutoScaleMinMargin, AutoScaleMinMargin, getAutoScaleMinMargin)

#define QCM_PROPERTY(type, name, init) \
    Q_PROPERTY(type m##name READ get##name NOTIFY signalEventChanged##name)

// The main window's model: starts the services, mirrors the valve's cached state and the chart
// settings into read-only properties, turns status replies into chart points, sends the
// window's commands and keeps the manual and automatic recordings. GUI thread only.
class QmlCoreModel : public QObject
{
    Q_OBJECT
    QCM_EDITION_PROPERTIES(QCM_PROPERTY)
    Q_PROPERTY(QString mTIRBVersion READ getTIRBVersion NOTIFY signalEventChangedTIRBVersion)
    Q_PROPERTY(bool mIsWithoutLogo READ getIsWithoutLogo NOTIFY signalEventChangedIsWithoutLogo)
    Q_PROPERTY(int mCompany READ getCompany NOTIFY signalEventChangedCompany)
    QCM_LINK_PROPERTIES(QCM_PROPERTY)
    QCM_STATE_PROPERTIES(QCM_PROPERTY)
    QCM_CHART_PROPERTIES(QCM_PROPERTY)
    QCM_CONVERTED_PROPERTIES(QCM_PROPERTY)
    Q_PROPERTY(int mPressureFixedN READ getPressureFixedN NOTIFY signalEventChangedPressureFixedN)
    QCM_RECORD_PROPERTIES(QCM_PROPERTY)
    QCM_PANEL_PROPERTIES(QCM_PROPERTY)
    Q_PROPERTY(qlonglong mRecordTime READ getRecordTime NOTIFY signalEventChangedRecordTime)
    Q_PROPERTY(qlonglong mAutoRecordTime READ getAutoRecordTime NOTIFY signalEventChangedAutoRecordTime)

public:
    explicit QmlCoreModel(QObject *parent = nullptr);
    ~QmlCoreModel() override;

#define QCM_GETTER(type, name, init) type get##name() const { return m##name; }
    QCM_EDITION_PROPERTIES(QCM_GETTER)
    QCM_LINK_PROPERTIES(QCM_GETTER)
    QCM_STATE_PROPERTIES(QCM_GETTER)
    QCM_CHART_PROPERTIES(QCM_GETTER)
    QCM_CONVERTED_PROPERTIES(QCM_GETTER)
    QCM_RECORD_PROPERTIES(QCM_GETTER)
    QCM_PANEL_PROPERTIES(QCM_GETTER)
#undef QCM_GETTER
    QString getTIRBVersion() const;
    bool getIsWithoutLogo() const;
    int getCompany() const;
    int getPressureFixedN() const;
    qlonglong getRecordTime() const;
    qlonglong getAutoRecordTime() const;

    // The PC's clock in ms since the epoch, used for the recording times, the autosave hour
    // and the save time in the file header. Tests replace it to step over an hour boundary.
    void setClockForTest(std::function<qint64()> clock);
    // True while a record file is still being written in the background.
    bool hasPendingSaves() const;

signals:
#define QCM_SIGNAL(type, name, init) void signalEventChanged##name(type value);
    QCM_EDITION_PROPERTIES(QCM_SIGNAL)
    QCM_LINK_PROPERTIES(QCM_SIGNAL)
    QCM_STATE_PROPERTIES(QCM_SIGNAL)
    QCM_CHART_PROPERTIES(QCM_SIGNAL)
    QCM_CONVERTED_PROPERTIES(QCM_SIGNAL)
    QCM_RECORD_PROPERTIES(QCM_SIGNAL)
    QCM_PANEL_PROPERTIES(QCM_SIGNAL)
#undef QCM_SIGNAL
    void signalEventChangedTIRBVersion(QString value);
    void signalEventChangedIsWithoutLogo(bool value);
    void signalEventChangedCompany(int value);
    void signalEventChangedPressureFixedN(int value);
    void signalEventChangedRecordTime(qlonglong value);
    void signalEventChangedAutoRecordTime(qlonglong value);

    // One chart point. msec only ever grows: ms since the epoch of the status reply (see
    // onValveReadedValveStatus); the chart labels it as time of day.
    void signalEventAddGraphPoint(qlonglong msec, qlonglong currPos, qlonglong currPressure,
                                  qlonglong targetPos, qlonglong targetPressure);
    // The same point as the live chart takes it: key in seconds, the position pair (actual, target)
    // for its first axis, the pressure pair for its second; raw values, scaled there by
    // mChartPosFactor and mChartPressureFactor.
    void signalEventAddChartPoint(double key, double y01, double y01Dash, double y02, double y02Dash);
    void signalEventOccurError(QString value);
    // A record file was written (ok) or could not be (after "File save failed.").
    void signalEventRecordSaved(QString filePath, bool ok);

public slots:
    void onCoreStartedService();

    void onValveChangedIsConnected(bool value);
    void onValveChangedLoadProgress(int value);
    void onValveChangedConnectionInfo(QString value);
#define QCM_SLOT(event, prop, accessor) void onValveChanged##event();
    QCM_COPIED_VALUES(QCM_SLOT)
#undef QCM_SLOT
#define QCM_SLOT(event, accessor) void onValveChanged##event();
    QCM_UNFOLLOWED_VALUES(QCM_SLOT)
#undef QCM_SLOT
    void onValveChangedMode();
    void onValveChangedCurrPressure();
    void onValveChangedTargetPressure();
    void onValveChangedS01FullScale();
    void onValveChangedS02FullScale();
    void onValveChangedSensorOperation();
    void onValveChangedSensor01Offset();
    void onValveChangedSensor02Offset();
    void onValveChangedPressureDpUnit();
    void onValveChangedPressureAxisMode();
#define QCM_SLOT(n) void onValveChangedSetPoint##n##Position(); void onValveChangedSetPoint##n##Pressure();
    QCM_SET_POINTS(QCM_SLOT)
#undef QCM_SLOT

    void onLSettingChangedMonitoringCycle();
#define QCM_SLOT(event, prop, getter) void onLSettingChanged##event();
    QCM_COPIED_SETTINGS(QCM_SLOT)
#undef QCM_SLOT
    void onLSettingChangedUserPressureFixedN();

    void onValveReadedValveStatus(ValveResponseValveStatusDto dto);
    void onValveWrittenAcces(ValveResponseDto dto);
    void onValveWrittenTargetPosition(ValveResponseDto dto);
    void onValveWrittenTargetPressure(ValveResponseDto dto);

    // Commands of the main window.
    void onCommandConnect(QString connType, QString portName);
    void onCommandWriteAccess(int access);
    void onCommandWritePosition(qlonglong pos);
    void onCommandWritePressure(qlonglong pos);
    void onCommandClickRecord();
    void onCommandClickAutoRecord();
    void onCommandClickPause();
    void onCommandSaveRecordData(QString filePath);
    void onCommandSimulation();
    void onCommandHoldPosition();
    void onCommandOpenPosition();
    void onCommandClosePosition();
    void onCommandSoftOpen();
    void onCommandSoftClose();
    void onCommandSetMinMaxPressureChart(double min, double max);

private:
#define QCM_SETTER(type, name, init) bool set##name(const type &value);
    QCM_EDITION_PROPERTIES(QCM_SETTER)
    QCM_LINK_PROPERTIES(QCM_SETTER)
    QCM_STATE_PROPERTIES(QCM_SETTER)
    QCM_CHART_PROPERTIES(QCM_SETTER)
    QCM_CONVERTED_PROPERTIES(QCM_SETTER)
    QCM_RECORD_PROPERTIES(QCM_SETTER)
    QCM_PANEL_PROPERTIES(QCM_SETTER)
#undef QCM_SETTER

    qint64 now() const;
    double unitFactor() const;
    void updateConvertedValues();
    void updateChartFactors();
    void updatePanelRules();
    void applyMinDecimals(int input);
    void applyFullScale(int input);
    void applyOffset(int input);
    void emitPressureFixedN();
    void recordSample(qint64 replyTime, const ValveResponseValveStatusDto &dto);
    void autoSaveRecordData(bool force);
    quint64 saveRecordData(QString path, bool isAuto);
    RecordHeader recordHeader() const;
    void onRecordSaved(quint64 job, QString path, bool ok);

#define QCM_MEMBER(type, name, init) type m##name = init;
    QCM_EDITION_PROPERTIES(QCM_MEMBER)
    QCM_LINK_PROPERTIES(QCM_MEMBER)
    QCM_STATE_PROPERTIES(QCM_MEMBER)
    QCM_CHART_PROPERTIES(QCM_MEMBER)
    QCM_CONVERTED_PROPERTIES(QCM_MEMBER)
    QCM_RECORD_PROPERTIES(QCM_MEMBER)
    QCM_PANEL_PROPERTIES(QCM_MEMBER)
#undef QCM_MEMBER

    // The converted full scale that last reset the pressure chart.
    double mLastConvertedFullScale = 0.0;
    qint64 mLastGraphKey = 0;

    std::function<qint64()> mClock;

    // Manual recording.
    qint64 mRecordStart = 0;
    qint64 mRecordLast = 0;
    RecordColumns mRecord;

    // Automatic recording. The file is named after mAutoFileStart, which differs from the
    // period start only while samples of a failed save wait to be written again.
    qint64 mAutoRecordStart = 0;
    qint64 mAutoRecordLast = 0;
    qint64 mAutoPeriodStart = 0;
    qint64 mAutoFileStart = 0;
    RecordColumns mAutoRecord;

    // Automatic saves in flight: job number -> its samples and file start, given back to
    // the automatic record if the save fails.
    struct AutoJob
    {
        qint64 fileStart = 0;
        RecordColumns columns;
    };
    QHash<quint64, AutoJob> mAutoJobs;
    QmlCoreModelRecordSaver *mSaver = nullptr;
};
// clang-format on
