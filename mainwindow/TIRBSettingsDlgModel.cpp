#include "mainwindow/TIRBSettingsDlgModel.h"

#include "base/LocalSettingSProvider.h"
#include "base/PressureUnitTable.h"
#include "command/ValveSProvider.h"

#include <cmath>

namespace {

constexpr int kStepDelayMs = 100;

// The position of value in list, 0 when it is not there.
int indexIn(const QList<int> &list, int value)
{
    const int idx = list.indexOf(value);
    return idx < 0 ? 0 : idx;
}

// The entry at idx, the first entry when idx lies outside the list.
int entryAt(const QList<int> &list, int idx)
{
    return idx >= 0 && idx < list.size() ? list.at(idx) : list.value(0);
}

} // namespace

TIRBSettingsDlgModel::TIRBSettingsDlgModel(QObject *parent) : QObject(parent)
{
    ValveSProvider *provider = ValveSProvider::getInstance();
    connect(provider, &ValveSProvider::signalEventChangedAccess, this, &TIRBSettingsDlgModel::onValveChangedAccess);
    connect(provider, &ValveSProvider::signalEventChangedIsRS232Test, this,
            &TIRBSettingsDlgModel::onValveChangedIsRS232Test);
    connect(provider, &ValveSProvider::signalEventReadedDisplayConfig, this,
            &TIRBSettingsDlgModel::onValveReadedDisplayConfig);
    connect(provider, &ValveSProvider::signalEventWrittenDisplayConfig, this,
            &TIRBSettingsDlgModel::onValveWrittenDisplayConfig);
    connect(&mTimer, &QTimer::timeout, this, &TIRBSettingsDlgModel::onTimeout);

    copyLocalChartSettings();
    mAccessMode = provider->access();
    mIsRS232Test = provider->isRS232Test();
    mTimer.setSingleShot(true);
    setStep(StepRead);
}

TIRBSettingsDlgModel::~TIRBSettingsDlgModel()
{
    mTimer.stop();
    ValveSProvider *provider = ValveSProvider::getInstance();
    // A reply still travelling must reach nobody, even an object later built at this address.
    provider->releaseRequester(this);
    // The provider's cache, and the main window with it, takes up the new display configuration.
    provider->reLoad();
}

template<typename T>
void TIRBSettingsDlgModel::assign(T &member, const T &value, void (TIRBSettingsDlgModel::*signal)(T))
{
    if (member == value)
        return;
    member = value;
    emit(this->*signal)(member);
}

void TIRBSettingsDlgModel::assign(double &member, double value, void (TIRBSettingsDlgModel::*signal)(double))
{
    // NaN on either side counts as a change.
    if (!std::isnan(member) && !std::isnan(value) && member == value)
        return;
    member = value;
    emit(this->*signal)(member);
}

void TIRBSettingsDlgModel::copyLocalChartSettings()
{
    const LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
    assign(mIsDrawCurrPos, store->getIsDrawCurrPos(), &TIRBSettingsDlgModel::signalEventChangedIsDrawCurrPos);
    assign(mIsDrawTargetPos, store->getIsDrawTargetPos(), &TIRBSettingsDlgModel::signalEventChangedIsDrawTargetPos);
    assign(mIsDrawCurrPressure, store->getIsDrawCurrPressure(),
           &TIRBSettingsDlgModel::signalEventChangedIsDrawCurrPressure);
    assign(mIsDrawTargetPressure, store->getIsDrawTargetPressure(),
           &TIRBSettingsDlgModel::signalEventChangedIsDrawTargetPressure);
    assign(mIsAutoScalePos, store->getIsAutoScalePos(), &TIRBSettingsDlgModel::signalEventChangedIsAutoScalePos);
    assign(mIsAutoScalePressure, store->getIsAutoScalePressure(),
           &TIRBSettingsDlgModel::signalEventChangedIsAutoScalePressure);
    assign(mChartMSecIdx, store->getChartMSecIdx(), &TIRBSettingsDlgModel::signalEventChangedChartMSecIdx);
    assign(mUserPressureFixedN, store->getUserPressureFixedN(),
           &TIRBSettingsDlgModel::signalEventChangedUserPressureFixedN);
    assign(mAutoScaleMinMargin, store->getAutoScaleMinMargin(),
           &TIRBSettingsDlgModel::signalEventChangedAutoScaleMinMargin);
}

void TIRBSettingsDlgModel::setStep(int step)
{
    mStep = step;
    if (step == StepRead) {
        assign(mStrStatus, QStringLiteral("Loading"), &TIRBSettingsDlgModel::signalEventChangedStrStatus);
        copyLocalChartSettings();
        assign(mProgress, 50, &TIRBSettingsDlgModel::signalEventChangedProgress);
        mTimer.start(kStepDelayMs);
        return;
    }
    if (step == StepWrite) {
        assign(mStrStatus, QStringLiteral("writting"), &TIRBSettingsDlgModel::signalEventChangedStrStatus);
        assign(mProgress, 0, &TIRBSettingsDlgModel::signalEventChangedProgress);
        mTimer.start(kStepDelayMs);
        return;
    }
    mTimer.stop();
    assign(mStrStatus, QStringLiteral("ready"), &TIRBSettingsDlgModel::signalEventChangedStrStatus);
    assign(mProgress, 100, &TIRBSettingsDlgModel::signalEventChangedProgress);
    // Announced once the model is ready, so a receiver that applies at once is not undone here.
    // Ready without an Apply happens only once: every later read follows an Apply.
    if (!mIsApplied)
        emit signalEventCompletedLoad();
}

void TIRBSettingsDlgModel::onValveChangedAccess()
{
    assign(mAccessMode, ValveSProvider::getInstance()->access(), &TIRBSettingsDlgModel::signalEventChangedAccessMode);
}

void TIRBSettingsDlgModel::onValveChangedIsRS232Test()
{
    assign(mIsRS232Test, ValveSProvider::getInstance()->isRS232Test(),
           &TIRBSettingsDlgModel::signalEventChangedIsRS232Test);
}

void TIRBSettingsDlgModel::onValveReadedDisplayConfig(ValveResponseDisplayConfigDto dto)
{
    if (mStep != StepRead || dto.mRequester != this)
        return;

    assign(mErrMsg, dto.mErrMsg, &TIRBSettingsDlgModel::signalEventChangedErrMsg);
    if (!dto.mIsSucc) {
        setStep(StepRead); // refused or failed: ask again
        return;
    }

    const ValveSProvider *provider = ValveSProvider::getInstance();
    if (mIsApplied) {
        const bool errRes = dto.mPositionResolution != mPendingPosResolution;
        const bool errUnit = dto.mPressureDpUnit != mPendingPressureDpUnit;
        const bool errAxis = dto.mPressureAxisMode != mPendingPressureAxisMode;
        const bool errDecades = dto.mPressureDecades != mPendingPressureDecades;
        assign(mErrPosResolution, errRes, &TIRBSettingsDlgModel::signalEventChangedErrPosResolution);
        assign(mErrPressureDpUnit, errUnit, &TIRBSettingsDlgModel::signalEventChangedErrPressureDpUnit);
        assign(mErrPressureAxisMapping, errAxis, &TIRBSettingsDlgModel::signalEventChangedErrPressureAxisMapping);
        assign(mErrPressureDecades, errDecades, &TIRBSettingsDlgModel::signalEventChangedErrPressureDecades);
        assign(mIsEdit, errRes || errUnit || errAxis || errDecades, &TIRBSettingsDlgModel::signalEventChangedIsEdit);
    } else {
        assign(mPosResolutionIdx, indexIn(provider->positionResolutionList(), dto.mPositionResolution),
               &TIRBSettingsDlgModel::signalEventChangedPosResolutionIdx);
        assign(mPressureDpUnitIdx, dto.mPressureDpUnit, &TIRBSettingsDlgModel::signalEventChangedPressureDpUnitIdx);
        assign(mPressureAxisMappingIdx, dto.mPressureAxisMode,
               &TIRBSettingsDlgModel::signalEventChangedPressureAxisMappingIdx);
        assign(mPressureDecadesIdx, indexIn(provider->pressureDecadesList(), dto.mPressureDecades),
               &TIRBSettingsDlgModel::signalEventChangedPressureDecadesIdx);
    }
    setStep(StepReady);
}

void TIRBSettingsDlgModel::onCommandSetEdit(bool value)
{
    assign(mIsEdit, value, &TIRBSettingsDlgModel::signalEventChangedIsEdit);
}

void TIRBSettingsDlgModel::onCommandApply(int posResolutionIdx, int pressureDpUnitIdx, bool isDrawCurrPos,
                                          bool isDrawTargetPos, bool isDrawCurrPressure, bool isDrawTargetPressure,
                                          int pressureAxisMappingIdx, int pressureDecadesIdx, bool isAutoScalePos,
                                          bool isAutoScalePressure, int chartMSecIdx, int userPressurePrecision,
                                          double autoScaleMinMarginRatio)
{
    mIsApplied = true;

    // The store announces each of them; the main window follows.
    LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
    store->setIsDrawCurrPos(isDrawCurrPos);
    store->setIsDrawTargetPos(isDrawTargetPos);
    store->setIsDrawCurrPressure(isDrawCurrPressure);
    store->setIsDrawTargetPressure(isDrawTargetPressure);
    store->setIsAutoScalePos(isAutoScalePos);
    store->setIsAutoScalePressure(isAutoScalePressure);
    store->setChartMSecIdx(chartMSecIdx);
    store->setUserPressureFixedN(userPressurePrecision);
    store->setAutoScaleMinMargin(autoScaleMinMarginRatio);

    const ValveSProvider *provider = ValveSProvider::getInstance();
    mPendingPosResolution = entryAt(provider->positionResolutionList(), posResolutionIdx);
    // A choice without selection (the valve holds a unit or mode the dialog does not offer)
    // goes back as the valve showed it, like the resolution 100000; sent as it came it would
    // not fit its one-character field, and the write would fail on every repeat.
    mPendingPressureDpUnit = PressureUnitTable::isUnit(pressureDpUnitIdx) ? pressureDpUnitIdx : mPressureDpUnitIdx;
    mPendingPressureAxisMode = pressureAxisMappingIdx == ValveEnumDef::PRESSURE_AXIS_LINEAR ||
            pressureAxisMappingIdx == ValveEnumDef::PRESSURE_AXIS_LOG
        ? pressureAxisMappingIdx
        : mPressureAxisMappingIdx;
    mPendingPressureDecades = entryAt(provider->pressureDecadesList(), pressureDecadesIdx);

    setStep(StepWrite);
    assign(mErrMsg2, QString(), &TIRBSettingsDlgModel::signalEventChangedErrMsg2);
}

void TIRBSettingsDlgModel::onValveWrittenDisplayConfig(ValveResponseDto dto)
{
    if (mStep != StepWrite || dto.mRequester != this)
        return;
    if (dto.mIsFail) {
        setStep(StepWrite); // the same write again
        return;
    }
    // Refused or not, read back what the valve holds now.
    assign(mErrMsg2, dto.mErrMsg, &TIRBSettingsDlgModel::signalEventChangedErrMsg2);
    setStep(StepRead);
}

void TIRBSettingsDlgModel::onTimeout()
{
    ValveSProvider *provider = ValveSProvider::getInstance();
    if (mStep == StepWrite)
        provider->setDisplayConfig(mPendingPosResolution, mPendingPressureDpUnit, mPendingPressureAxisMode,
                                   mPendingPressureDecades, this, 0);
    else if (mStep == StepRead)
        provider->readDisplayConfig(this, 0);
}
