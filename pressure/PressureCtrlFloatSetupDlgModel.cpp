#include "pressure/PressureCtrlFloatSetupDlgModel.h"

#include "base/NumberHelpers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

#include <cmath>

using Model = PressureCtrlFloatSetupDlgModel;

namespace {

// Read-backs compare as the values travel: texts as decimal numbers, so "1.5" is "1.5000".
bool differs(const QString &reply, const QString &written)
{
    return std::fabs(decimalTextValue(reply) - decimalTextValue(written)) > 0.00001;
}

bool differs(int reply, int written)
{
    return reply != written;
}

int replyValue(const ValveResponseSelControlModeDto &dto)
{
    return dto.mSelControl;
}

template<typename Record> auto replyValue(const Record &dto)
{
    return dto.mValue;
}

void logEntry(const char *signature, const QString &extra = QString())
{
    qDebug().noquote() << QStringLiteral("[mivu_debug][%1]").arg(QLatin1String(signature)) + extra;
}

// The adaptive ramp-time replies are logged with the valve's line.
QString rampTimeLine(const char *name, const ValveResponseDto &dto)
{
    return qstrcmp(name, "AdapRampTime") == 0 ? dto.mResponse : QString();
}

} // namespace

Model::PressureCtrlFloatSetupDlgModel(QObject *parent) : DialogModelBase(parent)
{
    setStepDelay(kStepPeriodMs);
    ValveSProvider *p = provider();
#define PC_FLOAT_CONNECT(X, type, name, getter, item, readReply, writeReply, record) \
    connect(p, &ValveSProvider::signalEventReaded##readReply, this, &Model::onValveReaded##readReply); \
    connect(p, &ValveSProvider::signalEventWritten##writeReply, this, &Model::onValveWritten##writeReply);
    PC_FLOAT_VALUES(PC_FLOAT_CONNECT, _)
#undef PC_FLOAT_CONNECT
    connect(p, &ValveSProvider::signalEventChangedFirmwareVersion, this, &Model::onValveChangedFirmwareVersion);
    onValveChangedFirmwareVersion();
    setStep(kReadStep);
}

void Model::onValveChangedFirmwareVersion()
{
    qDebug().noquote() << QStringLiteral("[%1] version = ").arg(QLatin1String(Q_FUNC_INFO)) +
            provider()->firmwareVersion();
}

void Model::setStep(int step, bool atOnce)
{
    if (mIsApplied || step != kReadyStep) {
        if (!mEnableDeltaFactor && (step == IdxAdapDeltaFactor || step == kReadStep + IdxAdapDeltaFactor))
            ++step;
    } else {
        // The view copies the loaded values into its fields here, which marks them edited;
        // the marks are cleared below.
        emit signalEventCompletedLoad();
    }
    if (step >= kReadyStep) {
        finishSteps(kReadyStep);
        mEditMarks.fill(false);
        return;
    }
    runStep(step, step < kReadStep ? QStringLiteral("writting") : QStringLiteral("Loading"), step * 100 / kReadyStep,
            atOnce);
}

void Model::requestStep(int step)
{
    if (step < kReadStep) {
        if (isMarkedOrFlagged(step))
            sendWrite(step);
        else
            setStep(step + 1, true);
        return;
    }
    const int n = step - kReadStep;
    if (n >= ValueCount)
        return;
    if (!mIsApplied || isMarkedOrFlagged(n)) {
        sendRead(n);
        return;
    }
    if (n == ValueCount - 1)
        setIsEdit(anyErrFlag());
    setStep(step + 1, true);
}

void Model::sendWrite(int n)
{
    ValveSProvider *p = provider();
    switch (n) {
#define PC_FLOAT_WRITE(X, type, name, getter, item, ...) \
    case Idx##name: p->set##item(mWritten.name, requester(), 0); break;
        PC_FLOAT_VALUES(PC_FLOAT_WRITE, _)
#undef PC_FLOAT_WRITE
    default: break;
    }
}

void Model::sendRead(int n)
{
    ValveSProvider *p = provider();
    switch (n) {
#define PC_FLOAT_READ(X, type, name, getter, item, ...) \
    case Idx##name: p->read##item(requester(), 0); break;
        PC_FLOAT_VALUES(PC_FLOAT_READ, _)
#undef PC_FLOAT_READ
    default: break;
    }
}

bool Model::isWithinRange(int n, const QString &text)
{
    // The ranges the dialog's labels name; only a value this Apply sends is checked.
    if (!isMarkedOrFlagged(n))
        return true;
    const double max = n == IdxAdapSensorDelay                                     ? 1
        : n == IdxAdapRampTime || n == IdxFixed1RampTime || n == IdxFixed2RampTime ? 10000
                                                                                   : 100;
    return checkRange(decimalTextValue(text), 0, max);
}

bool Model::errFlag(int n) const
{
    switch (n) {
#define PC_FLOAT_FLAG(X, type, name, ...) \
    case Idx##name: return mErr##name;
        PC_FLOAT_VALUES(PC_FLOAT_FLAG, _)
#undef PC_FLOAT_FLAG
    default: return false;
    }
}

bool Model::anyErrFlag() const
{
    for (int n = 0; n < ValueCount; ++n) {
        if (errFlag(n))
            return true;
    }
    return false;
}

bool Model::takeValueRead(const ValveResponseDto &dto, int n)
{
    const int step = kReadStep + n;
    if (n == IdxSelControl && isReplyTo(dto, step) && !dto.mIsSucc && !dto.mIsFail) {
        // A valve without the control-mode selection: stop here; the main window takes over.
        setErrMsg(dto.mErrMsg);
        emit signalEventOccurErr();
        return false;
    }
    return takeReadReply(dto, step);
}

void Model::readDone(int n)
{
    if (mIsApplied && n == ValueCount - 1)
        setIsEdit(anyErrFlag());
    setStep(kReadStep + n + 1);
}

void Model::takeValueWrite(const ValveResponseDto &dto, int n)
{
    if (!takeWriteReply(dto, n))
        return;
    if (!dto.mIsSucc)
        setErrMsg2(dto.mErrMsg);
    setStep(n + 1);
}

#define PC_FLOAT_SLOT_DEFS(X, type, name, getter, item, readReply, writeReply, record) \
    void Model::onCommandSetEdit##name() \
    { \
        mEditMarks[Idx##name] = true; \
    } \
    void Model::onValveReaded##readReply(record dto) \
    { \
        logEntry(Q_FUNC_INFO, rampTimeLine(#name, dto)); \
        if (!takeValueRead(dto, Idx##name)) \
            return; \
        const type value = replyValue(dto); \
        if (mIsApplied) \
            setErr##name(differs(value, mWritten.name)); \
        else \
            set##name(value); \
        readDone(Idx##name); \
    } \
    void Model::onValveWritten##writeReply(ValveResponseDto dto) \
    { \
        logEntry(Q_FUNC_INFO, rampTimeLine(#name, dto)); \
        takeValueWrite(dto, Idx##name); \
    }
PC_FLOAT_VALUES(PC_FLOAT_SLOT_DEFS, _)
#undef PC_FLOAT_SLOT_DEFS

void Model::onCommandApply(int selControl, QString adapGainFactor, QString adapDeltaFactor, QString adapSensorDelay,
                           QString adapRampTime, int adapRampMode, QString fixed1PGain, QString fixed1IGain,
                           QString fixed1RampTime, int fixed1RampMode, int fixed1CtrlDir, QString fixed2PGain,
                           QString fixed2IGain, QString fixed2RampTime, int fixed2RampMode, int fixed2CtrlDir)
{
    const Written applied = {selControl,  adapGainFactor, adapDeltaFactor, adapSensorDelay, adapRampTime,  adapRampMode,
                             fixed1PGain, fixed1IGain,    fixed1RampTime,  fixed1RampMode,  fixed1CtrlDir, fixed2PGain,
                             fixed2IGain, fixed2RampTime, fixed2RampMode,  fixed2CtrlDir};
    // A refused value is announced again, so its field shows the value the valve has.
#define PC_FLOAT_CHECK(X, type, name, ...) \
    if (!isWithinRange(Idx##name, applied.name)) { \
        emit signalEventChanged##name(m##name); \
        return; \
    }
    PC_FLOAT_VALUES(PC_FLOAT_CHECK, _)
#undef PC_FLOAT_CHECK
    mWritten = applied;
    mIsApplied = true;
    forgetPendingReplies();
    setErrMsg2(QString());
    setStep(0);
}
