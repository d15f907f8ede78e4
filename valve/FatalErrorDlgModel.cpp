#include "valve/FatalErrorDlgModel.h"

#include "command/ValveSProvider.h"

namespace {

struct ErrorTexts
{
    int code;
    const char *texts[4];
};

// clang-format off
const ErrorTexts kErrorTexts[] = {
    {20, {QT_TR_NOOP("check valve orifice, check valve-parameters"), QT_TR_NOOP("synchronization"),
          QT_TR_NOOP("loose clamp coupling"), QT_TR_NOOP("tighten clamp screw")}},
    {21, {QT_TR_NOOP("rotation angle of valve plate limited during power up"), QT_TR_NOOP("synchronization"),
          QT_TR_NOOP("valve mechanics, improper valve-parameters"), QT_TR_NOOP("check valve orifice, check valve-parameters")}},
    {22, {QT_TR_NOOP("rotation angle of valve plate limited during operation"), QT_TR_NOOP("normal operation"),
          QT_TR_NOOP("valve mechanics, heavy contaminated"), QT_TR_NOOP("check valve mechanics and orifice")}},
    {23, {QT_TR_NOOP("failure axis 1 (rotary motion)"), QT_TR_NOOP("normal operation"),
          QT_TR_NOOP("valve mechanics, power loss"), QT_TR_NOOP("check mechanics and power supply")}},
    {24, {QT_TR_NOOP("failure axis 2 (stroke motion)"), QT_TR_NOOP("normal operation"),
          QT_TR_NOOP("valve mechanics, power loss"), QT_TR_NOOP("check mechanics and power supply")}},
    {25, {QT_TR_NOOP("failure axis 1 and 2"), QT_TR_NOOP("normal operation"),
          QT_TR_NOOP("valve mechanics, power loss"), QT_TR_NOOP("check mechanics and power supply")}},
    {26, {QT_TR_NOOP("multiple axis misalignment"), QT_TR_NOOP("normal operation"),
          QT_TR_NOOP("valve mechanics, power loss"), QT_TR_NOOP("check mechanics and power supply")}},
    {27, {QT_TR_NOOP("commutation error"), QT_TR_NOOP("synchronization"),
          QT_TR_NOOP("defect encoder, valve mechanics blocked"), QT_TR_NOOP("check encoder and mechanics")}},
    {40, {QT_TR_NOOP("motor driver failure"), QT_TR_NOOP("synchronization"),
          QT_TR_NOOP("motor driver malfunction"), QT_TR_NOOP("replace motordriver")}},
};
// The recovery text keeps its old spelling.
const ErrorTexts kUnknownTexts = {0, {QT_TR_NOOP("unknown"), QT_TR_NOOP("unknown"), QT_TR_NOOP("unknown"),
                                      QT_TR_NOOP("unkonw")}};
// clang-format on

} // namespace

FatalErrorDlgModel::FatalErrorDlgModel(QObject *parent) : DialogModelBase(parent)
{
    ValveSProvider *p = provider();
    connect(p, &ValveSProvider::signalEventReadedFatalErrStatus, this,
            &FatalErrorDlgModel::onValveReadedFatalErrStatus);
    connect(p, &ValveSProvider::signalEventReadedFatalErr01Pos, this, &FatalErrorDlgModel::onValveReadedFatalErr01Pos);
    connect(p, &ValveSProvider::signalEventReadedFatalErr02Pos, this, &FatalErrorDlgModel::onValveReadedFatalErr02Pos);
    connect(p, &ValveSProvider::signalEventReadedFatalErr03Pos, this, &FatalErrorDlgModel::onValveReadedFatalErr03Pos);
    setStrStatus(QStringLiteral("Loading"));
    setStep(StepReadCode);
}

QStringList FatalErrorDlgModel::errorTexts(int code) const
{
    const ErrorTexts *entry = &kUnknownTexts;
    for (const ErrorTexts &e : kErrorTexts) {
        if (e.code == code)
            entry = &e;
    }
    QStringList texts;
    for (const char *text : entry->texts)
        texts << tr(text);
    return texts;
}

void FatalErrorDlgModel::setStep(int step)
{
    if (step == StepPassDone) {
        mLoading = false;
        step = StepReadCode;
    } else if (mLoading) {
        storeStep(step);
        setStrStatus(QStringLiteral("loading"));
        setProgress(step * 100 / 3);
        restartStepTimer();
        return;
    }
    storeStep(step);
    if (step == StepReadCode) {
        // A new pass: what went wrong in the last one is no longer news.
        setErrMsg(QString());
        showScanRate();
    }
    restartStepTimer();
}

void FatalErrorDlgModel::requestStep(int step)
{
    ValveSProvider *p = provider();
    switch (step) {
    case StepReadCode: p->readFatalErrStatus(requester(), 0); break;
    case StepReadPos01: p->readFatalErr01Pos(requester(), 0); break;
    case StepReadPos02: p->readFatalErr02Pos(requester(), 0); break;
    case StepReadPos03: p->readFatalErr03Pos(requester(), 0); break;
    default: break;
    }
}

void FatalErrorDlgModel::onValveReadedFatalErrStatus(ValveResponseFatalErrStatusDto dto)
{
    if (!takeReadReply(dto, StepReadCode))
        return;
    setFatalErrStatus(dto.mStatus);
    setStep(StepReadPos01);
}

void FatalErrorDlgModel::takePosition(const ValveResponseFatalErrPosDto &dto, int step, FlagSetter support, Setter pos,
                                      Setter total)
{
    if (!isReplyTo(dto, step))
        return;
    if (dto.mIsFail) {
        setErrMsg(dto.mErrMsg);
        setStep(step);
        return;
    }
    // A refusal: this valve keeps no such record; the positions shown last stay.
    (this->*support)(dto.mIsSucc);
    if (dto.mIsSucc) {
        (this->*pos)(dto.mErrorPosition);
        (this->*total)(dto.mTotalPosition);
    }
    setStep(step + 1);
}

void FatalErrorDlgModel::onValveReadedFatalErr01Pos(ValveResponseFatalErrPosDto dto)
{
    takePosition(dto, StepReadPos01, &FatalErrorDlgModel::setSupport01Pos, &FatalErrorDlgModel::setErr01Pos,
                 &FatalErrorDlgModel::setErr01TotalPos);
}

void FatalErrorDlgModel::onValveReadedFatalErr02Pos(ValveResponseFatalErrPosDto dto)
{
    takePosition(dto, StepReadPos02, &FatalErrorDlgModel::setSupport02Pos, &FatalErrorDlgModel::setErr02Pos,
                 &FatalErrorDlgModel::setErr02TotalPos);
}

void FatalErrorDlgModel::onValveReadedFatalErr03Pos(ValveResponseFatalErrPosDto dto)
{
    takePosition(dto, StepReadPos03, &FatalErrorDlgModel::setSupport03Pos, &FatalErrorDlgModel::setErr03Pos,
                 &FatalErrorDlgModel::setErr03TotalPos);
}
