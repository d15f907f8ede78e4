#include "mainwindow/QmlCoreModel.h"

#include "base/AppPaths.h"
#include "base/LocalSettingSProvider.h"
#include "base/PressureUnitTable.h"
#include "base/ValveConnEnumDef.h"
#include "command/CoreService.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogAccess.h"
#include "record/AutosavePeriod.h"
#include "record/QmlCoreModelRecordSaver.h"
#include "record/RecordFileWriter.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {

// Doubles count as changed when unequal or unordered (NaN), like every other type when unequal.
template<typename T> bool differs(const T &a, const T &b)
{
    return !(a == b);
}

ValveSProvider *provider()
{
    return ValveSProvider::getInstance();
}

LocalSettingSProvider *settings()
{
    return LocalSettingSProvider::getInstance();
}

} // namespace

#define QCM_SETTER_DEF(type, name, init) \
    bool QmlCoreModel::set##name(const type &value) \
    { \
        if (!differs(m##name, value)) \
            return false; \
        m##name = value; \
        emit signalEventChanged##name(value); \
        return true; \
    }
QCM_EDITION_PROPERTIES(QCM_SETTER_DEF)
QCM_LINK_PROPERTIES(QCM_SETTER_DEF)
QCM_STATE_PROPERTIES(QCM_SETTER_DEF)
QCM_CHART_PROPERTIES(QCM_SETTER_DEF)
QCM_CONVERTED_PROPERTIES(QCM_SETTER_DEF)
QCM_RECORD_PROPERTIES(QCM_SETTER_DEF)
QCM_PANEL_PROPERTIES(QCM_SETTER_DEF)
#undef QCM_SETTER_DEF

QmlCoreModel::QmlCoreModel(QObject *parent)
    : QObject(parent), mClock([]() { return QDateTime::currentMSecsSinceEpoch(); })
{
    connect(this, &QmlCoreModel::signalEventChangedAccess, this, &QmlCoreModel::updatePanelRules);
    connect(this, &QmlCoreModel::signalEventChangedIsRS232Test, this, &QmlCoreModel::updatePanelRules);
    connect(this, &QmlCoreModel::signalEventChangedIsValveConnect, this, &QmlCoreModel::updatePanelRules);
    connect(this, &QmlCoreModel::signalEventChangedMode, this, &QmlCoreModel::updatePanelRules);

    mSaver = new QmlCoreModelRecordSaver(this);
    connect(mSaver, &QmlCoreModelRecordSaver::signalSaved, this, &QmlCoreModel::onRecordSaved);
    // The chart's factors follow the values they come from, whichever handler changed them.
    connect(this, &QmlCoreModel::signalEventChangedPosResolution, this, &QmlCoreModel::updateChartFactors);
    connect(this, &QmlCoreModel::signalEventChangedStdFullScale, this, &QmlCoreModel::updateChartFactors);
    connect(this, &QmlCoreModel::signalEventChangedConvertedFullScale, this, &QmlCoreModel::updateChartFactors);

    CoreService *core = CoreService::getInstance();
    connect(core, &CoreService::signalEventStarted, this, &QmlCoreModel::onCoreStartedService, Qt::UniqueConnection);
    // Loads and starts the local settings store, then the provider and its worker threads.
    core->start();
}

QmlCoreModel::~QmlCoreModel()
{
    // A running automatic recording keeps what it took since the last autosave, and samples a
    // failed save gave back are tried once more.
    if (mIsAutoRecord || !mAutoRecord.isEmpty())
        autoSaveRecordData(true);
    // Writes every pending file before the model goes.
    delete mSaver;
    mSaver = nullptr;
    provider()->releaseRequester(this);
    CoreService::getInstance()->stop();
}

void QmlCoreModel::setClockForTest(std::function<qint64()> clock)
{
    mClock = std::move(clock);
}

bool QmlCoreModel::hasPendingSaves() const
{
    return mSaver && mSaver->pending() > 0;
}

qint64 QmlCoreModel::now() const
{
    return mClock();
}

QString QmlCoreModel::getTIRBVersion() const
{
    return settings()->getVersion();
}

bool QmlCoreModel::getIsWithoutLogo() const
{
    return settings()->getIsWithoutLogo();
}

int QmlCoreModel::getCompany() const
{
    return settings()->getCompany();
}

int QmlCoreModel::getPressureFixedN() const
{
    return std::max(mUserPressureFixedN, mMinPressureFixedN);
}

qlonglong QmlCoreModel::getRecordTime() const
{
    return mRecordLast - mRecordStart;
}

qlonglong QmlCoreModel::getAutoRecordTime() const
{
    return mAutoRecordLast - mAutoRecordStart;
}

void QmlCoreModel::onCoreStartedService()
{
    ValveSProvider *p = provider();
    LocalSettingSProvider *s = settings();
    // Each start report runs this again; unique connections keep every handler single.
    const auto unique = Qt::UniqueConnection;

    connect(p, &ValveSProvider::signalEventChangedIsConnected, this, &QmlCoreModel::onValveChangedIsConnected, unique);
    connect(p, &ValveSProvider::signalEventChangedLoadProgress, this, &QmlCoreModel::onValveChangedLoadProgress,
            unique);
    connect(p, &ValveSProvider::signalEventChangedConnectionInfo, this, &QmlCoreModel::onValveChangedConnectionInfo,
            unique);
#define QCM_CONNECT(event, prop, accessor) \
    connect(p, &ValveSProvider::signalEventChanged##event, this, &QmlCoreModel::onValveChanged##event, unique);
    QCM_COPIED_VALUES(QCM_CONNECT)
    QCM_CONNECT(Mode, , )
    QCM_CONNECT(CurrPressure, , )
    QCM_CONNECT(TargetPressure, , )
    QCM_CONNECT(S01FullScale, , )
    QCM_CONNECT(S02FullScale, , )
    QCM_CONNECT(SensorOperation, , )
    QCM_CONNECT(Sensor01Offset, , )
    QCM_CONNECT(Sensor02Offset, , )
    QCM_CONNECT(PressureDpUnit, , )
    QCM_CONNECT(PressureAxisMode, , )
#undef QCM_CONNECT
#define QCM_CONNECT(n) \
    connect(p, &ValveSProvider::signalEventChangedSetPoint##n##Position, this, \
            &QmlCoreModel::onValveChangedSetPoint##n##Position, unique); \
    connect(p, &ValveSProvider::signalEventChangedSetPoint##n##Pressure, this, \
            &QmlCoreModel::onValveChangedSetPoint##n##Pressure, unique);
    QCM_SET_POINTS(QCM_CONNECT)
#undef QCM_CONNECT

    connect(s, &LocalSettingSProvider::signalEventChangedMonitoringCycle, this,
            &QmlCoreModel::onLSettingChangedMonitoringCycle, unique);
#define QCM_CONNECT(event, prop, getter) \
    connect(s, &LocalSettingSProvider::signalEventChanged##event, this, &QmlCoreModel::onLSettingChanged##event, \
            unique);
    QCM_COPIED_SETTINGS(QCM_CONNECT)
#undef QCM_CONNECT
    connect(s, &LocalSettingSProvider::signalEventChangedUserPressureFixedN, this,
            &QmlCoreModel::onLSettingChangedUserPressureFixedN, unique);

    connect(p, &ValveSProvider::signalEventReadedValveStatus, this, &QmlCoreModel::onValveReadedValveStatus, unique);
    connect(p, &ValveSProvider::signalEventWrittenAccess, this, &QmlCoreModel::onValveWrittenAcces, unique);
    connect(p, &ValveSProvider::signalEventWrittenTargetPosition, this, &QmlCoreModel::onValveWrittenTargetPosition,
            unique);
    connect(p, &ValveSProvider::signalEventWrittenTargetPressure, this, &QmlCoreModel::onValveWrittenTargetPressure,
            unique);

    setIsDevMode(s->getDevModeIsOn());
    setIsRS232Test(p->isRS232Test());

    p->setMonitoringCycle(s->getMonitoringCycle());

#define QCM_COPY(event, prop, getter) onLSettingChanged##event();
    QCM_COPIED_SETTINGS(QCM_COPY)
#undef QCM_COPY
    onLSettingChangedUserPressureFixedN();
}

// ---- change handlers ----

void QmlCoreModel::onValveChangedIsConnected(bool value)
{
    setIsValveConnect(value);
}

void QmlCoreModel::onValveChangedLoadProgress(int value)
{
    if (value == ValveEnumDef::LOAD_COMPLETED)
        setLoadProgress(100);
    else
        setLoadProgress(int(std::lround(double(value) * 100.0 / double(ValveEnumDef::LOAD_COMPLETED))));
}

void QmlCoreModel::onValveChangedConnectionInfo(QString value)
{
    setConnectionInfo(value);
}

#define QCM_COPY_DEF(event, prop, accessor) \
    void QmlCoreModel::onValveChanged##event() \
    { \
        set##prop(decltype(m##prop)(provider()->accessor())); \
    }
QCM_COPIED_VALUES(QCM_COPY_DEF)
#undef QCM_COPY_DEF

#define QCM_UNFOLLOWED_DEF(event, accessor) \
    void QmlCoreModel::onValveChanged##event() \
    { \
        set##event(provider()->accessor()); \
    }
QCM_UNFOLLOWED_VALUES(QCM_UNFOLLOWED_DEF)
#undef QCM_UNFOLLOWED_DEF

void QmlCoreModel::onValveChangedMode()
{
    const int mode = provider()->mode();
    // Each time the valve is seen leaving its initial mode, its configuration is read again.
    if (mMode == ValveEnumDef::MODE_INIT && mode != ValveEnumDef::MODE_INIT)
        provider()->reLoad();
    setMode(mode);
}

// The control, position and pressure panels act as in local access while the RS-232 test
// runs; motion needs a valve and no safety or interlock mode, Hold also a valve neither
// closed nor open, the simulator only no interlock.
void QmlCoreModel::updatePanelRules()
{
    setEffectiveAccess(DialogAccess::effective(mAccess, mIsRS232Test));
    const bool canCommand = mEffectiveAccess == ValveEnumDef::ACCESS_LOCAL && mIsValveConnect;
    const bool interlocked =
        mMode == ValveEnumDef::MODE_INTERLOCK_CLOSE_DI || mMode == ValveEnumDef::MODE_INTERLOCK_OPEN_DI;
    setMotionEnable(canCommand && !interlocked && mMode != ValveEnumDef::MODE_SAFETY);
    setHoldEnable(mMotionEnable && mMode != ValveEnumDef::MODE_CLOSED && mMode != ValveEnumDef::MODE_OPEN);
    setSimulationEnable(canCommand && !interlocked);
}

double QmlCoreModel::unitFactor() const
{
    return pressureUnitTable().factorAt(mFullScaleUnit, mPressureDpUnit);
}

void QmlCoreModel::onValveChangedCurrPressure()
{
    setCurrPressure(provider()->currPressure());
    setConvertedRTPressure(double(mCurrPressure) * mPressureConvertFactor * unitFactor());
}

void QmlCoreModel::onValveChangedTargetPressure()
{
    setTargetPressure(provider()->targetPressure());
    setConvertedTPressure(double(mTargetPressure) * mPressureConvertFactor * unitFactor());
}

void QmlCoreModel::onValveChangedPressureDpUnit()
{
    setPressureDpUnit(provider()->pressureDpUnit());
    updateConvertedValues();
}

void QmlCoreModel::onValveChangedPressureAxisMode()
{
    setIsPressureLogType(provider()->pressureAxisMode() == ValveEnumDef::PRESSURE_AXIS_LOG);
}

#define QCM_SET_POINT_DEF(n) \
    void QmlCoreModel::onValveChangedSetPoint##n##Position() \
    { \
        setSetPoint##n##Position(double(provider()->setPoint##n##Position())); \
    } \
    void QmlCoreModel::onValveChangedSetPoint##n##Pressure() \
    { \
        setSetPoint##n##Pressure(double(provider()->setPoint##n##Pressure()) * mPressureConvertFactor * unitFactor()); \
    }
QCM_SET_POINTS(QCM_SET_POINT_DEF)
#undef QCM_SET_POINT_DEF

// ---- sensor rules ----
// The full scale, its unit and the offset follow the high (or only) sensor; the minimum
// decimals follow the low (or only) one.

namespace {

bool givesFullScale(int input, int op)
{
    return input == 1 ? (op == 1 || op == 2) : (op == 3 || op == 4);
}

bool givesMinDecimals(int input, int op)
{
    return input == 1 ? (op == 1 || op == 4) : (op == 3 || op == 2);
}

} // namespace

void QmlCoreModel::applyMinDecimals(int input)
{
    ValveSProvider *p = provider();
    if (!givesMinDecimals(input, p->sensorOperation()))
        return;
    const int prec = input == 1 ? p->s01FullScalePrec() : p->s02FullScalePrec();
    const int unit = input == 1 ? p->s01Unit() : p->s02Unit();
    const int n = std::clamp(prec - pressureUnitTable().exponentAt(unit, p->pressureDpUnit()), 0, 6);
    if (setMinPressureFixedN(n))
        emitPressureFixedN();
}

void QmlCoreModel::applyFullScale(int input)
{
    ValveSProvider *p = provider();
    if (!givesFullScale(input, p->sensorOperation()))
        return;
    const double fullScale = input == 1 ? p->s01FullScale() : p->s02FullScale();
    const int unit = input == 1 ? p->s01Unit() : p->s02Unit();
    if (differs(unit, mFullScaleUnit) || differs(fullScale, mFullScale)) {
        mFullScaleUnit = unit;
        mFullScale = fullScale;
        emit signalEventChangedFullScaleUnit(mFullScaleUnit);
        emit signalEventChangedFullScale(mFullScale);
    }
    updateConvertedValues();
}

void QmlCoreModel::applyOffset(int input)
{
    ValveSProvider *p = provider();
    if (givesFullScale(input, p->sensorOperation()))
        setSensorOffset(input == 1 ? p->sensor01Offset() : p->sensor02Offset());
}

void QmlCoreModel::onValveChangedS01FullScale()
{
    applyMinDecimals(1);
    applyFullScale(1);
}

void QmlCoreModel::onValveChangedS02FullScale()
{
    applyMinDecimals(2);
    applyFullScale(2);
}

void QmlCoreModel::onValveChangedSensorOperation()
{
    applyMinDecimals(1);
    applyFullScale(1);
    applyMinDecimals(2);
    applyFullScale(2);
    applyOffset(1);
    applyOffset(2);
}

void QmlCoreModel::onValveChangedSensor01Offset()
{
    applyOffset(1);
}

void QmlCoreModel::onValveChangedSensor02Offset()
{
    applyOffset(2);
}

void QmlCoreModel::emitPressureFixedN()
{
    emit signalEventChangedPressureFixedN(getPressureFixedN());
}

// Units outside the pressure table (a voltage unit) convert 1:1: the table is never read out of range.
void QmlCoreModel::updateConvertedValues()
{
    const double c = unitFactor() * mFullScale;
    if (differs(c, mLastConvertedFullScale)) {
        // A new full scale or unit shows the whole new range.
        setMinMainPressureChart(0.0);
        setMaxMainPressureChart(c);
        mLastConvertedFullScale = c;
    }
    setConvertedFullScale(c);
    setPressureConvertFactor(mStdFullScale != 0 ? mFullScale / double(mStdFullScale) : 0.0);
    setConvertedRTPressure(double(mCurrPressure) * mPressureConvertFactor * unitFactor());
    setConvertedTPressure(double(mTargetPressure) * mPressureConvertFactor * unitFactor());
}

// Raw positions run to the standard resolution, raw pressures to the standard full scale; the
// chart shows them in the valve's resolution and in the display unit.
void QmlCoreModel::updateChartFactors()
{
    setChartPosFactor(double(mPosResolution) / double(ValveEnumDef::POS_RESOLUTION_100000));
    setChartPressureFactor(mStdFullScale != 0 ? mConvertedFullScale / double(mStdFullScale) : 1.0);
}

// ---- local settings ----

void QmlCoreModel::onLSettingChangedMonitoringCycle()
{
    provider()->setMonitoringCycle(settings()->getMonitoringCycle());
}

#define QCM_SETTING_DEF(event, prop, getter) \
    void QmlCoreModel::onLSettingChanged##event() \
    { \
        set##prop(decltype(m##prop)(settings()->getter())); \
    }
QCM_COPIED_SETTINGS(QCM_SETTING_DEF)
#undef QCM_SETTING_DEF

void QmlCoreModel::onLSettingChangedUserPressureFixedN()
{
    if (setUserPressureFixedN(settings()->getUserPressureFixedN()))
        emitPressureFixedN();
}

// ---- status records and written replies ----

void QmlCoreModel::onValveReadedValveStatus(ValveResponseValveStatusDto dto)
{
    if (!dto.mIsSucc)
        return;

    setIsOpen(dto.mCurrPosition == 100000 && mMode != ValveEnumDef::MODE_SAFETY);
    setIsClose(dto.mCurrPosition == 0 && mMode == ValveEnumDef::MODE_CLOSED);

    // The key grows across midnight and never steps back, even if the PC's clock does.
    const qint64 replyTime = dto.mTime.isValid() ? dto.mTime.toMSecsSinceEpoch() : now();
    const qint64 key = std::max(replyTime, mLastGraphKey);
    mLastGraphKey = key;
    emit signalEventAddGraphPoint(key, dto.mCurrPosition, dto.mCurrPressure, dto.mTargetPosition, dto.mTargetPressure);
    emit signalEventAddChartPoint(double(key) * 0.001, double(dto.mCurrPosition), double(dto.mTargetPosition),
                                  double(dto.mCurrPressure), double(dto.mTargetPressure));

    recordSample(replyTime, dto);
}

namespace {

bool isOwnRefusal(const ValveResponseDto &dto, const void *model)
{
    return dto.mRequester == model && !dto.mIsSucc && !dto.mIsFail;
}

} // namespace

void QmlCoreModel::onValveWrittenAcces(ValveResponseDto dto)
{
    if (isOwnRefusal(dto, this))
        emit signalEventOccurError(dto.mErrMsg);
}

void QmlCoreModel::onValveWrittenTargetPosition(ValveResponseDto dto)
{
    if (isOwnRefusal(dto, this))
        emit signalEventOccurError(dto.mErrMsg);
}

void QmlCoreModel::onValveWrittenTargetPressure(ValveResponseDto dto)
{
    if (isOwnRefusal(dto, this))
        emit signalEventOccurError(dto.mErrMsg);
}

// ---- commands ----

void QmlCoreModel::onCommandConnect(QString connType, QString portName)
{
    int type = ValveConnEnumDef::CONNECT_SERIAL;
    if (connType == QLatin1String("TCP"))
        type = ValveConnEnumDef::CONNECT_TCP;
    else if (connType == QLatin1String("UDP"))
        type = ValveConnEnumDef::CONNECT_UDP;
    provider()->connectDevice(type, portName);
}

void QmlCoreModel::onCommandWriteAccess(int access)
{
    provider()->setAccess(access, this, 0);
}

void QmlCoreModel::onCommandWritePosition(qlonglong pos)
{
    provider()->setTargetPosition(pos, this, 0);
}

void QmlCoreModel::onCommandWritePressure(qlonglong pos)
{
    provider()->setTargetPressure(pos, this, 0);
}

void QmlCoreModel::onCommandClickPause()
{
    setIsPause(!mIsPause);
}

void QmlCoreModel::onCommandSimulation()
{
    // Switches over: off while the valve reports simulation, on otherwise.
    provider()->setSimulation(!provider()->isSimulation(), this, 0);
}

void QmlCoreModel::onCommandHoldPosition()
{
    ValveSProvider *p = provider();
    if (p->mode() == ValveEnumDef::MODE_HOLD) {
        // Resume the control that was active, at its last target.
        if (p->controlMode() == ValveEnumDef::MODE_POSITION)
            p->setTargetPosition(p->targetPosition(), this, 0);
        else if (p->controlMode() == ValveEnumDef::MODE_PRESSURE)
            p->setTargetPressure(p->targetPressure(), this, 0);
        return;
    }
    p->holdPosition(this, 0);
}

void QmlCoreModel::onCommandOpenPosition()
{
    provider()->openPosition(this, 0);
}

void QmlCoreModel::onCommandClosePosition()
{
    provider()->closePosition(this, 0);
}

void QmlCoreModel::onCommandSoftOpen()
{
    provider()->softOpen(this, 0);
}

void QmlCoreModel::onCommandSoftClose()
{
    provider()->softClose(this, 0);
}

void QmlCoreModel::onCommandSetMinMaxPressureChart(double min, double max)
{
    setMinMainPressureChart(min);
    setMaxMainPressureChart(max);
}

// ---- recording ----

void QmlCoreModel::onCommandClickRecord()
{
    setIsRecord(!mIsRecord);
    if (mIsRecord) {
        mRecord.clear();
        mRecordStart = now();
        mRecordLast = mRecordStart;
    } else {
        // Nothing is saved here: the record stays for the window's "Save record as".
        mRecordStart = 0;
        mRecordLast = 0;
        emit signalEventChangedRecordTime(0);
    }
}

void QmlCoreModel::onCommandClickAutoRecord()
{
    setIsAutoRecord(!mIsAutoRecord);
    if (mIsAutoRecord) {
        mAutoRecordStart = now();
        mAutoRecordLast = mAutoRecordStart;
        mAutoPeriodStart = mAutoRecordStart;
        // Samples a failed save gave back are written with the new recording's first file.
        if (mAutoRecord.isEmpty())
            mAutoFileStart = mAutoPeriodStart;
    } else {
        autoSaveRecordData(true);
        mAutoRecordStart = 0;
        mAutoPeriodStart = 0;
        mAutoRecordLast = 0;
        emit signalEventChangedAutoRecordTime(0);
    }
}

void QmlCoreModel::recordSample(qint64 t, const ValveResponseValveStatusDto &dto)
{
    if (mIsRecord) {
        mRecordLast = now();
        emit signalEventChangedRecordTime(mRecordLast - mRecordStart);
        mRecord.append(t, dto);
    }
    if (mIsAutoRecord) {
        mAutoRecordLast = now();
        emit signalEventChangedAutoRecordTime(mAutoRecordLast - mAutoRecordStart);
        // A sample that closes the period belongs to the next one.
        autoSaveRecordData(false);
        mAutoRecord.append(t, dto);
    }
}

void QmlCoreModel::autoSaveRecordData(bool force)
{
    const qint64 t = now();
    if (!force && !AutosavePeriod::isDue(mAutoPeriodStart, t))
        return;

    const quint64 job = saveRecordData(AutosavePeriod::filePath(AutosavePeriod::folder(), mAutoFileStart), true);
    mAutoJobs.insert(job, AutoJob {mAutoFileStart, mAutoRecord});

    mAutoPeriodStart = t;
    mAutoFileStart = t;
    mAutoRecord.clear();
}

void QmlCoreModel::onCommandSaveRecordData(QString filePath)
{
    qDebug() << "["
             << "void QmlCoreModel::onCommandSaveRecordData(QString)"
             << "]" << filePath;
    // The save dialog hands over a file URL.
    saveRecordData(AppPaths::localSavePathFromUrl(filePath), false);
}

// The file is written in the saver's thread from a copy taken now, header included; the result
// comes back in onRecordSaved.
quint64 QmlCoreModel::saveRecordData(QString path, bool isAuto)
{
    if (path.isEmpty())
        path = RecordFileWriter::defaultFilePath(AppPaths::baseDir(), QDateTime::fromMSecsSinceEpoch(now()));
    qDebug() << "["
             << "void QmlCoreModel::saveRecordData(QString, bool)"
             << "]" << path;
    return mSaver->save(path, RecordData {recordHeader(), isAuto ? mAutoRecord : mRecord});
}

RecordHeader QmlCoreModel::recordHeader() const
{
    const ValveSProvider *p = provider();
    RecordHeader h;
    h.version = settings()->getVersion();
    h.saveTime = QDateTime::fromMSecsSinceEpoch(now());
    h.ctrlAlgo = mCtrlAlgo;
    h.adaptive = {p->adapGainFactor(), p->adapDeltaFactor(), p->adapSensorDelay(), p->adapRampTime(),
                  p->adapRampMode()};
    h.fixed1 = {p->fixed1PGain(), p->fixed1IGain(), p->fixed1RampTime(), p->fixed1RampMode(), p->fixed1CtrlDir()};
    h.fixed2 = {p->fixed2PGain(), p->fixed2IGain(), p->fixed2RampTime(), p->fixed2RampMode(), p->fixed2CtrlDir()};
    h.posResolution = mPosResolution;
    h.sensorOffset = mSensorOffset;
    h.fullScale = mFullScale;
    h.fullScaleUnit = mFullScaleUnit;
    h.pressureDpUnit = mPressureDpUnit;
    h.stdFullScale = mStdFullScale;
    return h;
}

void QmlCoreModel::onRecordSaved(quint64 job, QString path, bool ok)
{
    const AutoJob autoJob = mAutoJobs.take(job);
    if (!ok) {
        emit signalEventOccurError(QStringLiteral("File save failed."));
        if (!autoJob.columns.isEmpty()) {
            // Kept for the next automatic file, which is named after its earliest period. Two
            // failed saves come back after what came since and may follow each other: merge by time.
            mAutoRecord.mergeInTimeOrder(autoJob.columns);
            mAutoFileStart = std::min(mAutoFileStart, autoJob.fileStart);
        }
    }
    emit signalEventRecordSaved(path, ok);
}
