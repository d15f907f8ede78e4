#include "valve/SetPointPositionDlgModel.h"

#include "command/ValveSProvider.h"

#include <algorithm>

using Model = SetPointPositionDlgModel;

// The set points by number: X(n, two-digit suffix of their names).
#define SET_POINT_NUMBERS(X) X(1, 01) X(2, 02) X(3, 03) X(4, 04) X(5, 05) X(6, 06)

Model::SetPointPositionDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventChangedPositionResolution, this, &Model::onValveChangedPositionResolution);
#define SET_POINT_CONNECT(n, k) \
    connect(p, &ValveSProvider::signalEventReadedSetPoint##k, this, &Model::onValveReadedSetpoint##k); \
    connect(p, &ValveSProvider::signalEventWrittenSetPoint##k, this, &Model::onValveWrittenSetPoint##k);
    SET_POINT_NUMBERS(SET_POINT_CONNECT)
#undef SET_POINT_CONNECT
    onValveChangedPositionResolution();
    setStep(kReadStep);
}

Model::~SetPointPositionDlgModel()
{
    // The provider's cache, and the main window's set-point buttons with it, take up what the valve holds.
    provider()->reLoad();
}

void Model::onValveChangedPositionResolution()
{
    setPosResolution(provider()->positionResolution());
}

void Model::onCommandSetEdit(bool value)
{
    if (value && step() >= kReadStep && step() < kReadyStep)
        return;
    setIsEdit(value);
}

void Model::setStep(int step)
{
    if (step >= kReadyStep) {
        finishSteps(kReadyStep);
        return;
    }
    runStep(step, step < kReadStep ? QStringLiteral("writting") : QStringLiteral("loading"), step * 100 / kReadyStep);
}

void Model::requestStep(int step)
{
    ValveSProvider *p = provider();
    if (step < kReadStep)
        p->setSetPoint(step + 1, mWritePosition[step], mWritePressure[step], requester(), 0);
    else if (step < kReadyStep)
        p->readSetPoint(step - kReadStep + 1, requester(), 0);
}

void Model::onCommandApply(int pos01, int pos02, int pos03, int pos04, int pos05, int pos06, int pressure01,
                           int pressure02, int pressure03, int pressure04, int pressure05, int pressure06)
{
    const int positions[kSetPoints] = {pos01, pos02, pos03, pos04, pos05, pos06};
    const int pressures[kSetPoints] = {pressure01, pressure02, pressure03, pressure04, pressure05, pressure06};
    std::copy(positions, positions + kSetPoints, mWritePosition);
    std::copy(pressures, pressures + kSetPoints, mWritePressure);
    mIsApplied = true;
    forgetPendingReplies();
    setErrMsg2(QString());
    setStep(0);
}

void Model::takeRead(int n, const ValveResponseSetPointDto &dto)
{
    if (!takeReadReply(dto, kReadStep + n - 1))
        return;
    if (!mIsApplied) {
        showSetPoint(n, dto.mPosition, dto.mPressure);
    } else {
        flagSetPoint(n, dto.mPosition != mWritePosition[n - 1], dto.mPressure != mWritePressure[n - 1]);
        // Edit mode ends only when everything came back as written.
        if (n == kSetPoints)
            setIsEdit(anyErrFlag());
    }
    setStep(kReadStep + n);
}

void Model::showSetPoint(int n, int position, int pressure)
{
    switch (n) {
#define SET_POINT_SHOW(i, k) \
    case i: \
        setPosition##k(position); \
        setPressure##k(pressure); \
        break;
        SET_POINT_NUMBERS(SET_POINT_SHOW)
#undef SET_POINT_SHOW
    default: break;
    }
}

void Model::flagSetPoint(int n, bool position, bool pressure)
{
    switch (n) {
#define SET_POINT_FLAG(i, k) \
    case i: \
        setErrPosition##k(position); \
        setErrPressure##k(pressure); \
        break;
        SET_POINT_NUMBERS(SET_POINT_FLAG)
#undef SET_POINT_FLAG
    default: break;
    }
}

bool Model::anyErrFlag() const
{
#define SET_POINT_ANY(i, k) mErrPosition##k || mErrPressure##k ||
    return SET_POINT_NUMBERS(SET_POINT_ANY) false;
#undef SET_POINT_ANY
}

#define SET_POINT_SLOT_DEFS(n, k) \
    void Model::onValveReadedSetpoint##k(ValveResponseSetPointDto dto) \
    { \
        takeRead(n, dto); \
    } \
    void Model::onValveWrittenSetPoint##k(ValveResponseDto dto) \
    { \
        takeWrite(dto, n - 1); \
    }
SET_POINT_NUMBERS(SET_POINT_SLOT_DEFS)
#undef SET_POINT_SLOT_DEFS
