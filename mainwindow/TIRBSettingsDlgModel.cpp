#include "mainwindow/TIRBSettingsDlgModel.h"

#include "base/LocalSettingSProvider.h"
#include "base/PressureUnitTable.h"
#include "command/ValveSProvider.h"

namespace {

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

TIRBSettingsDlgModel::TIRBSettingsDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedDisplayConfig, this,
            &TIRBSettingsDlgModel::onValveReadedDisplayConfig);
    connect(p, &ValveSProvider::signalEventWrittenDisplayConfig, this,
            &TIRBSettingsDlgModel::onValveWrittenDisplayConfig);
    copyLocalChartSettings();
    setStep(StepRead);
}

TIRBSettingsDlgModel::~TIRBSettingsDlgModel()
{
    // The provider's cache, and the main window with it, takes up the new display configuration.
    provider()->reLoad();
}

void TIRBSettingsDlgModel::copyLocalChartSettings()
{
    const LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
    setIsDrawCurrPos(store->getIsDrawCurrPos());
    setIsDrawTargetPos(store->getIsDrawTargetPos());
    setIsDrawCurrPressure(store->getIsDrawCurrPressure());
    setIsDrawTargetPressure(store->getIsDrawTargetPressure());
    setIsAutoScalePos(store->getIsAutoScalePos());
    setIsAutoScalePressure(store->getIsAutoScalePressure());
    setChartMSecIdx(store->getChartMSecIdx());
    setUserPressureFixedN(store->getUserPressureFixedN());
    setAutoScaleMinMargin(store->getAutoScaleMinMargin());
}

void TIRBSettingsDlgModel::setStep(int step)
{
    if (step == StepRead) {
        // The read-back shows the PC options as the store holds them now.
        copyLocalChartSettings();
        runStep(step, QStringLiteral("Loading"), 50);
    } else if (step == StepWrite) {
        runStep(step, QStringLiteral("writting"), 0);
    } else {
        finishSteps(step);
        // Announced once the model is ready, so a receiver that applies at once is not undone here.
        // Ready without an Apply happens only once: every later read follows an Apply.
        if (!mIsApplied)
            emit signalEventCompletedLoad();
    }
}

void TIRBSettingsDlgModel::requestStep(int step)
{
    if (step == StepWrite)
        provider()->setDisplayConfig(mPendingPosResolution, mPendingPressureDpUnit, mPendingPressureAxisMode,
                                     mPendingPressureDecades, requester(), 0);
    else if (step == StepRead)
        provider()->readDisplayConfig(requester(), 0);
}

void TIRBSettingsDlgModel::onValveReadedDisplayConfig(ValveResponseDisplayConfigDto dto)
{
    if (!takeReadReply(dto, StepRead))
        return;

    const ValveSProvider *p = provider();
    if (mIsApplied) {
        const bool errRes = dto.mPositionResolution != mPendingPosResolution;
        const bool errUnit = dto.mPressureDpUnit != mPendingPressureDpUnit;
        const bool errAxis = dto.mPressureAxisMode != mPendingPressureAxisMode;
        const bool errDecades = dto.mPressureDecades != mPendingPressureDecades;
        setErrPosResolution(errRes);
        setErrPressureDpUnit(errUnit);
        setErrPressureAxisMapping(errAxis);
        setErrPressureDecades(errDecades);
        setIsEdit(errRes || errUnit || errAxis || errDecades);
    } else {
        setPosResolutionIdx(indexIn(p->positionResolutionList(), dto.mPositionResolution));
        setPressureDpUnitIdx(dto.mPressureDpUnit);
        setPressureAxisMappingIdx(dto.mPressureAxisMode);
        setPressureDecadesIdx(indexIn(p->pressureDecadesList(), dto.mPressureDecades));
    }
    setStep(StepReady);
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

    const ValveSProvider *p = provider();
    mPendingPosResolution = entryAt(p->positionResolutionList(), posResolutionIdx);
    // A choice without selection (the valve holds a unit or mode the dialog does not offer)
    // goes back as the valve showed it, like the resolution 100000; sent as it came it would
    // not fit its one-character field, and the write would fail on every repeat.
    mPendingPressureDpUnit = PressureUnitTable::isUnit(pressureDpUnitIdx) ? pressureDpUnitIdx : mPressureDpUnitIdx;
    mPendingPressureAxisMode = pressureAxisMappingIdx == ValveEnumDef::PRESSURE_AXIS_LINEAR ||
            pressureAxisMappingIdx == ValveEnumDef::PRESSURE_AXIS_LOG
        ? pressureAxisMappingIdx
        : mPressureAxisMappingIdx;
    mPendingPressureDecades = entryAt(p->pressureDecadesList(), pressureDecadesIdx);

    setStep(StepWrite);
    setErrMsg2(QString());
}

void TIRBSettingsDlgModel::onValveWrittenDisplayConfig(ValveResponseDto dto)
{
    if (!takeWriteReply(dto, StepWrite))
        return;
    // Refused or not, read back what the valve holds now.
    setErrMsg2(dto.mErrMsg);
    setStep(StepRead);
}
