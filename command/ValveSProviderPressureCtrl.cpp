#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Pressure-controller configuration: the basic configuration, the control-mode selection and
// the fifteen parameters of the adaptive and the two fixed controllers.

namespace {
// "i:02Z00", "i:02A02" ...: the first payload character as a digit.
int firstDigit(const ValveResponseDto &reply)
{
    return ValveCommandText::digitAt(ValveCommandText::payload(reply.mResponse, reply.mRespPrefix), 0);
}
} // namespace

#define VSP_PC_COMMON(item, cmd, len, shortName, record, step, parse) \
    void ValveSProvider::read##item(void *requester, int tag) \
    { \
        sendRead(QStringLiteral("i:" cmd), len, &ValveSProvider::staticProcRead##item, requester, tag); \
    } \
    void ValveSProvider::staticProcRead##item(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->procRead##item(pResData); \
    } \
    bool ValveSProvider::procRead##item(ValveResponseDto *pResData) \
    { \
        pResData->mIsProc = true; \
        record rec(*pResData); \
        if (rec.mIsSucc) { \
            rec.mValue = parse; \
            update##shortName(rec.mValue); \
        } \
        if (isOwnRequest(rec)) \
            controllerLoadStep(rec, step); \
        else if (isForOtherRequester(rec)) \
            emit signalEventReaded##shortName(rec); \
        return rec.mIsSucc; \
    }

#define VSP_PC_TEXT(item, cmd, len, shortName, record, step) \
    VSP_PC_COMMON(item, cmd, len, shortName, record, step, \
                  ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix)) \
    void ValveSProvider::set##item(QString value, void *requester, int tag) \
    { \
        const QString command = QStringLiteral("s:" cmd) + value; \
        if (qstrcmp(#item, "AdaptiveControlRampTime") == 0) \
            qDebug() << "[" \
                     << "void ValveSProvider::setAdaptiveControlRampTime(QString, void*, int)" \
                     << "]cmd = " << command; \
        sendWrite(command, &ValveSProvider::staticProcWritten##shortName, true, requester, tag); \
    }

#define VSP_PC_DIGIT(item, cmd, len, shortName, record, step) \
    VSP_PC_COMMON(item, cmd, len, shortName, record, step, firstDigit(*pResData)) \
    void ValveSProvider::set##item(int value, void *requester, int tag) \
    { \
        sendWrite(QStringLiteral("s:" cmd) + QString::number(value), &ValveSProvider::staticProcWritten##shortName, \
                  true, requester, tag); \
    }

VALVE_PRESSURE_CTRL_ITEMS(VSP_PC_TEXT, VSP_PC_DIGIT)
#undef VSP_PC_TEXT
#undef VSP_PC_DIGIT
#undef VSP_PC_COMMON

void ValveSProvider::controllerLoadStep(const ValveResponseDto &reply, int step)
{
    // A valve without the extended controller block refuses its first read: go on through the
    // control-mode selection and, if that is refused too, the basic configuration.
    if (step == 9 && isLoadStepReply(reply, 9) && !reply.mIsSucc && !reply.mIsFail) {
        sendLoadRead(&ValveSProvider::readSelectControlMode);
        return;
    }
    advanceLoad(reply, step);
}

void ValveSProvider::readSelectControlMode(void *requester, int tag)
{
    sendRead(QStringLiteral("i:02Z00"), 1, &ValveSProvider::staticProcReadSelectControlMode, requester, tag);
}

void ValveSProvider::setSelectControlMode(int value, void *requester, int tag)
{
    sendWrite(QStringLiteral("s:02Z00") + QString::number(value), &ValveSProvider::staticProcWrittenSelContrlMode, true,
              requester, tag);
}

void ValveSProvider::readPressureCtrlConfig(void *requester, int tag)
{
    sendRead(QStringLiteral("i:02"), 8, &ValveSProvider::staticProcReadPressureCtrlConfig, requester, tag);
}

void ValveSProvider::setPressureCtrlConfig(int controlMode, int gainFactorIdx, int sensorDelayIdx, int rampTimeIdx,
                                           void *requester, int tag)
{
    using ValveCommandText::indexChar;
    // Each field is one character; a value outside 0..35 would not be one.
    const bool fit = controlMode >= 0 && controlMode <= 9 && gainFactorIdx >= 0 && gainFactorIdx <= 35 &&
        sensorDelayIdx >= 0 && sensorDelayIdx <= 35 && rampTimeIdx >= 0 && rampTimeIdx <= 35;
    const QString command = QStringLiteral("s:02") + QString::number(controlMode) + indexChar(gainFactorIdx) +
        indexChar(sensorDelayIdx) + indexChar(rampTimeIdx) + QStringLiteral("0000");
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenPressureCtrlConfig, true, requester, tag);
}

void ValveSProvider::staticProcReadSelectControlMode(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadSelectControlMode(pResData);
}

void ValveSProvider::staticProcReadPressureCtrlConfig(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadPressureCtrlConfig(pResData);
}

bool ValveSProvider::procReadSelectControlMode(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSelControlModeDto record(*pResData);
    if (record.mIsSucc) {
        record.mSelControl = firstDigit(*pResData);
        updatePressureCtrlMode(record.mSelControl);
    }
    if (isOwnRequest(record)) {
        // Step 24 normally; step 9 when it stands in for a refused adaptive block.
        const bool atStep = isLoadStepReply(record, 24) || isLoadStepReply(record, 9);
        if (!atStep)
            return record.mIsSucc;
        if (record.mIsSucc) {
            setLoadProgress(25);
            requestLoadStep(25);
        } else if (record.mIsFail) {
            sendLoadRead(&ValveSProvider::readSelectControlMode);
        } else {
            sendLoadRead(&ValveSProvider::readPressureCtrlConfig);
        }
        return record.mIsSucc;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedSelControlMode(record);
    return record.mIsSucc;
}

bool ValveSProvider::procReadPressureCtrlConfig(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponsePressureCtrlConfigDto record(*pResData);
    if (record.mIsSucc) {
        ValveReplyParsers::pressureCtrlConfig(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix),
                                              record);
        updatePressureCtrlMode(record.mControlMode);
    }
    if (isOwnRequest(record)) {
        // The last fallback of the controller block, sent at step 9 or 24.
        if (!isLoadStepReply(record, 9) && !isLoadStepReply(record, 24))
            return record.mIsSucc;
        if (record.mIsSucc) {
            setLoadProgress(25);
            requestLoadStep(25);
        } else {
            sendLoadRead(&ValveSProvider::readPressureCtrlConfig);
        }
        return record.mIsSucc;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedPressureCtrlConfig(record);
    return record.mIsSucc;
}
