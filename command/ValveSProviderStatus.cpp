#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

// The status line: the poll's reply, and the answer to motion writes whose pre-handler this is.
void ValveSProvider::procReadValveStatus(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    // The poll's own reply, good or not, is the tick a refused load read waits for.
    if (pResData->mProcFunc == &ValveSProvider::staticProcReadValveStatus && isOwnRequest(*pResData))
        onPollAnswered();

    ValveResponseValveStatusDto record(*pResData);
    if (!ValveReplyParsers::isValveStatusLine(pResData->mResponse))
        return;

    if (record.mIsSucc) {
        // A field that is no number makes the line noise: it changes nothing and is not published.
        if (!ValveReplyParsers::valveStatus(ValveCommandText::payload(pResData->mResponse, QStringLiteral("x:10")),
                                            record))
            return;
        const qint64 now = pResData->mTime.toMSecsSinceEpoch();
        updateScanRate(now - mLastStatusTime);
        updateLastStatusTime(now);
        updateMode(record.mMode);
        updatePressureCtrlMode(record.mPressureCtrlMode);
        updateAccess(record.mAccess);
        updateValveSpeed(record.mValveSpeed);
#define VSP_UPDATE_FLAG(name, accessor, pos, bit, model, ...) update##name(record.m##name);
        VALVE_STATUS_FLAGS(VSP_UPDATE_FLAG)
#undef VSP_UPDATE_FLAG
        updateCurrPosition(record.mCurrPosition);
        updateCurrPressure(record.mCurrPressure);

        // A hold keeps the mode it holds; every mode but pressure control is position control.
        if (record.mMode == ValveEnumDef::MODE_PRESSURE)
            updateControlMode(ValveEnumDef::MODE_PRESSURE);
        else if (record.mMode != ValveEnumDef::MODE_HOLD)
            updateControlMode(ValveEnumDef::MODE_POSITION);

        if (mControlMode == ValveEnumDef::MODE_POSITION || mControlMode == ValveEnumDef::MODE_PRESSURE) {
            if (mControlMode == ValveEnumDef::MODE_POSITION)
                updateTargetPosition(record.mTargetValue);
            else
                updateTargetPressure(record.mTargetValue);
            record.mTargetPosition = mTargetPosition;
            record.mTargetPressure = mTargetPressure;
        }
    }
    emit signalEventChangedValveStatus(pResData->mResponse);
    emit signalEventReadedValveStatus(record);
}
