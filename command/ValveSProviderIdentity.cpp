#include "base/PressureUnitTable.h"
#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Valve identity and configuration with rules of their own: the stores of the ID, firmware
// version, hardware and display configuration, the writes, and the maximum speed, whose
// answer completes the load.

void ValveSProvider::setDisplayConfig(int posResolution, int pressureDpUnit, int pressureAxisMode, int pressureDecades,
                                      ValveRequester requester, int tag)
{
    const QString command = QStringLiteral("J:07") +
        ValveReplyParsers::displayConfigField(posResolution, pressureDpUnit, pressureAxisMode, pressureDecades,
                                              mPositionResolutionList, mPressureDecadesList);
    // Unit and axis mode are one character each (0..9, "A".."Z").
    const bool fit = pressureDpUnit >= 0 && pressureDpUnit <= 35 && pressureAxisMode >= 0 && pressureAxisMode <= 35;
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenDisplayConfig, false, requester, tag);
}

void ValveSProvider::setValveSetup(int targetPosSync, int eventSync, int syncMode, int strokeLimitation,
                                   int targetPosPowerFail, int targetPosNetworkFail, ValveRequester requester, int tag)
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

void ValveSProvider::setAccess(int access, ValveRequester requester, int tag)
{
    const char *arg = access == ValveEnumDef::ACCESS_LOCAL ? "00" : access == ValveEnumDef::ACCESS_REMOTE ? "01" : "02";
    sendWrite(QStringLiteral("c:01") + QLatin1String(arg), &ValveSProvider::staticProcWriteAccess, true, requester,
              tag);
}

void ValveSProvider::storeValveID(const ValveResponseValveIdDto &record)
{
    updateValveID(record.mValveID);
    if (isLoadReply(record))
        updateIsSealingType(record.mValveID.mid(12, 1) == QLatin1String("S"));
}

void ValveSProvider::storeFirmwareVersion(const ValveResponseFirmwareVersionDto &record)
{
    updateFirmwareVersion(record.mFirmwareVersion);
}

void ValveSProvider::storeHWConfig(const ValveResponseHWConfigDto &record)
{
    updateIsSupportPFO(record.mIsSupportPFO);
    updateIsSupportSPS(record.mIsSupportSPS);
    updateIsSupportAnalogOut(ValveReplyParsers::isAnalogOutInterface(record.mInterface));
    updateInterface(record.mInterface);
    updateSensorVersion(record.mSensorVersion);
    qDebug() << "[mivu_debug]interface = " << record.mInterface;
}

void ValveSProvider::parseDisplayConfig(const QString &payload, ValveResponseDisplayConfigDto &record) const
{
    ValveReplyParsers::displayConfig(payload, mPositionResolutionList, mPressureDecadesList, record);
}

void ValveSProvider::storeDisplayConfig(const ValveResponseDisplayConfigDto &record)
{
    // The display unit indexes the conversion tables: a unit outside them is not taken.
    if (PressureUnitTable::isUnit(record.mPressureDpUnit))
        updatePressureDpUnit(record.mPressureDpUnit);
    else
        qWarning() << "[ValveSProvider]display unit outside the unit table ignored:" << record.mPressureDpUnit;
    updatePositionResolution(record.mPositionResolution);
    updatePressureAxisMode(record.mPressureAxisMode);
    updatePressureDecades(record.mPressureDecades);
}

bool ValveSProvider::procReadValveMaxSpeed(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSimpleValueDto record(*pResData);
    if (pResData->mIsSucc)
        record.mValue = ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix);

    // Every answer but a failed exchange says what the valve's speed is, and completes the
    // load when it answers the load's own last read.
    if (!record.mIsFail)
        updateValveMaxSpeed(ValveReplyParsers::maxSpeed(record.mValue, record.mIsSucc));
    if (isOwnRequest(record))
        advanceLoad(record, !record.mIsFail);
    else if (isForOtherRequester(record))
        emit signalEventReadedValveMaxSpeed(record);
    return record.mIsSucc;
}
