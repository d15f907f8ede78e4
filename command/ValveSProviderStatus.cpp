#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

void ValveSProvider::staticProcReadValveStatus(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadValveStatus(pResData);
}

// The status line: the poll's reply, and the answer to motion writes whose pre-handler this is.
void ValveSProvider::procReadValveStatus(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveStatusDto record(*pResData);
    if (!ValveReplyParsers::isValveStatusLine(pResData->mResponse))
        return;

    if (record.mIsSucc) {
        ValveReplyParsers::valveStatus(ValveCommandText::payload(pResData->mResponse, QStringLiteral("x:10")), record);
        const qint64 now = pResData->mTime.toMSecsSinceEpoch();
        updateScanRate(now - mLastStatusTime);
        updateLastStatusTime(now);
        updateMode(record.mMode);
        updatePressureCtrlMode(record.mPressureCtrlMode);
        updateAccess(record.mAccess);
        updateValveSpeed(record.mValveSpeed);
        updateIsSimulation(record.mIsSimulation);
        updateEnablePFO(record.mEnablePFO);
        updateIsTestMode(record.mIsTestMode);
        updateFieldBusError(record.mFieldBusError);
        updateIsSaving(record.mIsSaving);
        updateIsIDMissing(record.mIsIDMissing);
        updateIsPFOMissing(record.mIsPFOMissing);
        updateFirmwareError(record.mFirmwareError);
        updateUnknowInterface(record.mUnknowInterface);
        updateNoSensorSignal(record.mNoSensorSignal);
        updateNoAnalogSignal(record.mNoAnalogSignal);
        updateNetworkFailure(record.mNetworkFailure);
        updateSlaveOffline(record.mSlaveOffline);
        updateIsolationValve(record.mIsolationValve);
        updateSensorError(record.mSensorError);
        updateSvcRequest(record.mSvcRequest);
        updateLearnNotPresent(record.mLearnNotPresent);
        updateAirNotReady(record.mAirNotReady);
        updatePFONotReady(record.mPFONotReady);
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
