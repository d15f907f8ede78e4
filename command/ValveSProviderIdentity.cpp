#include "base/PressureUnitTable.h"
#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Valve identity and configuration: ID, firmware version, hardware configuration, display
// configuration, maximum speed, valve setup and access mode.

#define VSP_TRAMPOLINE(name) \
    void ValveSProvider::staticProc##name(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->proc##name(pResData); \
    }
VSP_TRAMPOLINE(ReadValveID)
VSP_TRAMPOLINE(ReadFirmwareVersion)
VSP_TRAMPOLINE(ReadHWConfig)
VSP_TRAMPOLINE(ReadDisplayConfig)
VSP_TRAMPOLINE(ReadValveMaxSpeed)
VSP_TRAMPOLINE(ReadValveSetup)
#undef VSP_TRAMPOLINE

void ValveSProvider::readValveID(void *requester, int tag)
{
    sendRead(QStringLiteral("i:83"), 0, &ValveSProvider::staticProcReadValveID, requester, tag);
}

void ValveSProvider::readFirmwareVersion(void *requester, int tag)
{
    sendRead(QStringLiteral("i:82"), 0, &ValveSProvider::staticProcReadFirmwareVersion, requester, tag);
}

void ValveSProvider::readHWConfig(void *requester, int tag)
{
    sendRead(QStringLiteral("i:80"), 8, &ValveSProvider::staticProcReadHWConfig, requester, tag);
}

void ValveSProvider::readDisplayConfig(void *requester, int tag)
{
    sendRead(QStringLiteral("j:07"), 24, &ValveSProvider::staticProcReadDisplayConfig, requester, tag);
}

void ValveSProvider::readValveMaxSpeed(void *requester, int tag)
{
    sendRead(QStringLiteral("i:69"), 6, &ValveSProvider::staticProcReadValveMaxSpeed, requester, tag);
}

void ValveSProvider::readValveSetup(void *requester, int tag)
{
    sendRead(QStringLiteral("i:04"), 8, &ValveSProvider::staticProcReadValveSetup, requester, tag);
}

void ValveSProvider::setDisplayConfig(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                                      void *requester, int tag)
{
    const QString command = QStringLiteral("J:07") +
        ValveReplyParsers::displayConfigField(posResolution, pressureDpUnit, pressureAxisMode, pressureDecades,
                                              mPositionResolutionList, mPressureDecadesList);
    // Unit and axis mode are one character each (0..9, "A".."Z").
    const bool fit = pressureDpUnit >= 0 && pressureDpUnit <= 35 && pressureAxisMode >= 0 && pressureAxisMode <= 35;
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenDisplayConfig, false, requester, tag);
}

void ValveSProvider::setValveSetup(int targetPosSync, int eventSync, int syncMode, int strokeLimitation,
                                   int targetPosPowerFail, int targetPosNetworkFail, void *requester, int tag)
{
    const int fields[] = {targetPosSync, targetPosPowerFail, 0, strokeLimitation, targetPosNetworkFail, 0, eventSync,
                          syncMode};
    QString command = QStringLiteral("s:04");
    bool fit = true;
    for (int v : fields) {
        // One character each; anything else would shift the layout.
        fit = fit && v >= 0 && v <= 9;
        command += QString::number(v);
    }
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenValveSetup, true, requester, tag);
}

void ValveSProvider::setAccess(int access, void *requester, int tag)
{
    const char *arg = access == ValveEnumDef::ACCESS_LOCAL ? "00" : access == ValveEnumDef::ACCESS_REMOTE ? "01" : "02";
    sendWrite(QStringLiteral("c:01") + QLatin1String(arg), &ValveSProvider::staticProcWriteAccess, true, requester,
              tag);
}

void ValveSProvider::procReadValveID(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveIdDto record(*pResData);
    if (pResData->mIsSucc) {
        record.mValveID =
            ValveReplyParsers::dashedValveId(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix));
        updateValveID(record.mValveID);
    }
    if (isOwnRequest(record)) {
        if (isLoadStepReply(record, ValveEnumDef::LOAD_READY) && record.mIsSucc)
            updateIsSealingType(record.mValveID.mid(12, 1) == QLatin1String("S"));
        advanceLoad(record, ValveEnumDef::LOAD_READY);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedValveID(record);
}

void ValveSProvider::procReadFirmwareVersion(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseFirmwareVersionDto record(*pResData);
    if (pResData->mIsSucc)
        record.mFirmwareVersion = ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix);
    if (isOwnRequest(record)) {
        if (isLoadStepReply(record, 2) && record.mIsSucc)
            updateFirmwareVersion(record.mFirmwareVersion);
        advanceLoad(record, 2);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedFirmwareVersion(record);
}

void ValveSProvider::procReadHWConfig(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseHWConfigDto record(*pResData);
    if (pResData->mIsSucc) {
        ValveReplyParsers::hwConfig(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix), record);
        updateIsSupportPFO(record.mIsSupportPFO);
        updateIsSupportSPS(record.mIsSupportSPS);
        updateIsSupportAnalogOut(ValveReplyParsers::isAnalogOutInterface(record.mInterface));
        updateInterface(record.mInterface);
        updateSensorVersion(record.mSensorVersion);
        qDebug() << "[mivu_debug]interface = " << record.mInterface;
    }
    if (isOwnRequest(record)) {
        advanceLoad(record, 3);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedHWConfig(record);
}

void ValveSProvider::procReadDisplayConfig(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseDisplayConfigDto record(*pResData);
    if (pResData->mIsSucc)
        ValveReplyParsers::displayConfig(ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix),
                                         mPositionResolutionList, mPressureDecadesList, record);
    if (isOwnRequest(record)) {
        if (record.mIsSucc) {
            // The display unit indexes the conversion tables: a unit outside them is not taken.
            if (PressureUnitTable::isUnit(record.mPressureDpUnit))
                updatePressureDpUnit(record.mPressureDpUnit);
            else
                qWarning() << "[ValveSProvider]display unit outside the unit table ignored:" << record.mPressureDpUnit;
            updatePositionResolution(record.mPositionResolution);
            updatePressureAxisMode(record.mPressureAxisMode);
            updatePressureDecades(record.mPressureDecades);
        }
        advanceLoad(record, 8);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedDisplayConfig(record);
}

void ValveSProvider::procReadValveMaxSpeed(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSimpleValueDto record(*pResData);
    if (pResData->mIsSucc)
        record.mValue = ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix);

    // Every answer but a failed exchange says what the valve's speed is.
    if (!record.mIsFail)
        updateValveMaxSpeed(ValveReplyParsers::maxSpeed(record.mValue, record.mIsSucc));
    if (isOwnRequest(record)) {
        // Only the answer to this load's own last read completes it; a stale one from an
        // abandoned chain, or one at another step, moves nothing.
        if (!isLoadStepReply(record, 31))
            return;
        if (record.mIsFail)
            retryLoadStep(31);
        else
            setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        return;
    }
    if (isForOtherRequester(record))
        emit signalEventReadedValveMaxSpeed(record);
}

void ValveSProvider::procReadValveSetup(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveSetupDto record(*pResData);
    if (pResData->mIsSucc) {
        const QString p = ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix);
        record.mTargetPosSync = ValveCommandText::digitAt(p, 0);
        record.mTargetPosPowerFail = ValveCommandText::digitAt(p, 1);
        record.mStrokeLimitation = ValveCommandText::digitAt(p, 3);
        record.mTargetPosNetworkFail = ValveCommandText::digitAt(p, 4);
        record.mEventSync = ValveCommandText::digitAt(p, 6);
        record.mSyncMode = ValveCommandText::digitAt(p, 7);
    }
    if (isForOtherRequester(record))
        emit signalEventReadedValveSetup(record);
}
