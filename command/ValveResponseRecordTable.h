#pragma once

// Hand-laid tables: one row a line.
// clang-format off

#include "command/ValveStatusLine.h"

// The typed reply records, each declared once here:
//   RECORD(class name, registered at start-up (1) or on first use (0), fields)
//   FIELD(type, member, initial value)
// The first 48 rows are in the order in which start-up registers them.
// Expand with your own RECORD and FIELD macros (see ValveResponseRecords.h).
#define VALVE_RESPONSE_RECORDS(RECORD, FIELD) \
    RECORD(ValveResponseHWConfigDto, 1, \
        FIELD(bool, mIsSupportPFO, false) FIELD(bool, mIsSupportSPS, false) \
        FIELD(int, mInterface, 0) FIELD(int, mSensorVersion, 1)) \
    RECORD(ValveResponseFirmwareVersionDto, 1, FIELD(QString, mFirmwareVersion, QString())) \
    RECORD(ValveResponseValveIdDto, 1, FIELD(QString, mValveID, QString())) \
    RECORD(ValveResponseSensorConfigDto, 1, \
        FIELD(int, mSensorOp, 0) FIELD(bool, mZeroEnable, false) FIELD(qint64, mRatio, 0)) \
    RECORD(ValveResponsePressureCtrlConfigDto, 1, \
        FIELD(int, mControlMode, 0) FIELD(int, mGainFactor, 0) \
        FIELD(int, mSensorDelay, 0) FIELD(int, mRampTime, 0)) \
    RECORD(ValveResponseSelControlModeDto, 1, FIELD(int, mSelControl, 0)) \
    RECORD(ValveResponseGainFactorDto, 1, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponsePGainDto, 1, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponseIGainDto, 1, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponseSensorDelayDto, 1, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponseRampTimeDto, 1, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponseRampModeDto, 1, FIELD(int, mValue, 0)) \
    RECORD(ValveResponseCtrlDirDto, 1, FIELD(int, mValue, 0)) \
    RECORD(ValveResponseValveSetupDto, 1, \
        FIELD(int, mTargetPosSync, 0) FIELD(int, mEventSync, 0) FIELD(int, mSyncMode, 0) \
        FIELD(int, mStrokeLimitation, 0) FIELD(int, mTargetPosPowerFail, 0) \
        FIELD(int, mTargetPosNetworkFail, 0)) \
    RECORD(ValveResponseInterfaceConfigLogicDto, 1, \
        FIELD(int, mDIOpen, 0) FIELD(int, mDIClose, 0) FIELD(int, mDOOpen, 0) \
        FIELD(int, mDOClose, 0) FIELD(int, mLearnRange, 0)) \
    RECORD(ValveResponseInterfaceConfigEthCATDiDto, 1, \
        FIELD(int, mFunction, 0) FIELD(int, mMode, 0) FIELD(int, mInput, 0)) \
    RECORD(ValveResponseInterfaceConfigEthCATDoDto, 1, \
        FIELD(int, mFunction, 0) FIELD(int, mMode, 0) FIELD(int, mOutput, 0)) \
    RECORD(ValveResponseInterfaceConfigEthCATDevIDDto, 1, FIELD(int, mDevID, 0)) \
    RECORD(ValveResponseInterfaceConfigEthCATPDODataTypeDto, 1, FIELD(int, mDataType, 0)) \
    RECORD(ValveResponseInterfaceConfigEthCATPDORangeDto, 1, \
        FIELD(QString, mRangeFrom, QStringLiteral("0")) \
        FIELD(QString, mRangeTo, QStringLiteral("1000000"))) \
    RECORD(ValveResponseInterfaceConfigDNetMacDto, 1, FIELD(int, mMacAddr, 0)) \
    RECORD(ValveResponseInterfaceConfigDNetBaudrateDto, 1, FIELD(int, mBaudrate, 0)) \
    RECORD(ValveResponseInterfaceConfigDNetDiDto, 1, \
        FIELD(int, mActivation, 0) FIELD(int, mFunction, 0) FIELD(int, mPolarity, 0)) \
    RECORD(ValveResponseInterfaceConfigDNetDoDto, 1, \
        FIELD(int, mActivation, 0) FIELD(int, mFunction, 0) FIELD(int, mPolarity, 0)) \
    RECORD(ValveResponseInterfaceConfigRS232Dto, 1, \
        FIELD(int, mBaudrate, 0) FIELD(int, mParity, 0) FIELD(int, mDataLength, 0) \
        FIELD(int, mStopBit, 0) FIELD(int, mCommandSet, 0) FIELD(int, mSecondAnswer, 0) \
        FIELD(int, mDIOpenValve, 0) FIELD(int, mDICloseValve, 0)) \
    RECORD(ValveResponseInterfaceConfigRS232RangeDto, 1, \
        FIELD(int, mPosRange, 0) FIELD(int, mPressureRange, 0)) \
    RECORD(ValveResponseInterfaceConfigFieldbusNodeAddrDto, 1, FIELD(int, mNodeAddr, 0)) \
    RECORD(ValveResponseInterfaceStatusRS232Dto, 1, \
        FIELD(int, mDIOpen, 0) FIELD(int, mDIClose, 0) FIELD(int, mDOOpen, 0) \
        FIELD(int, mDOClose, 0)) \
    RECORD(ValveResponseLearnStatusDto, 1, \
        FIELD(int, mRunning, 0) FIELD(int, mDataSetPresent, 0) FIELD(int, mAbort, 0) \
        FIELD(int, mIsOKOpenPressure, 0) FIELD(int, mIsOKClosePressure, 0) \
        FIELD(int, mPressureRaising, 0) FIELD(int, mPressureStability, 0)) \
    RECORD(ValveResponseLearnPressureLimitDto, 1, FIELD(int, mPressureLimit, 0)) \
    RECORD(ValveResponseFatalErrStatusDto, 1, FIELD(int, mStatus, 0)) \
    RECORD(ValveResponseWarningsDto, 1, FIELD(int, mWarnings, 0)) \
    RECORD(ValveResponseSensorOffsetDto, 1, FIELD(int, mOffset, 0)) \
    RECORD(ValveResponseControlCyclesDto, 1, FIELD(qint64, mCount, 0)) \
    RECORD(ValveResponseIsolationCyclesDto, 1, FIELD(qint64, mCount, 0)) \
    RECORD(ValveResponseSensorScaleDto, 1, \
        FIELD(int, mS01Unit, 0) FIELD(int, mS01Mantissa, 0) FIELD(int, mS01Exponent, 0) \
        FIELD(int, mS02Unit, 0) FIELD(int, mS02Mantissa, 0) FIELD(int, mS02Exponent, 0)) \
    RECORD(ValveResponseSetPointDto, 1, FIELD(int, mPosition, 0) FIELD(int, mPressure, 0)) \
    RECORD(ValveResponseDisplayConfigDto, 1, \
        FIELD(int, mPositionResolution, 0) FIELD(int, mPressureDpUnit, 0) \
        FIELD(int, mPressureAxisMode, 0) FIELD(int, mPressureDecades, 5)) \
    RECORD(ValveResponseValveParamDto, 1, FIELD(int, mIndex, 0) FIELD(QString, mValue, QString())) \
    RECORD(ValveResponseTotalControlCyclesDto, 1, FIELD(qint64, mCount, 0)) \
    RECORD(ValveResponseTotalIsolationCyclesDto, 1, FIELD(qint64, mCount, 0)) \
    RECORD(ValveResponsePFOPerformedCyclesDto, 1, FIELD(int, mCount, 0)) \
    RECORD(ValveResponsePFOCurrentVoltageDto, 1, FIELD(int, mVoltage, 0)) \
    RECORD(ValveResponseFatalErrPosDto, 1, FIELD(int, mErrorPosition, 0) FIELD(int, mTotalPosition, 0)) \
    RECORD(ValveResponseLearnParamDto, 1, \
        FIELD(int, mIdx, 0) FIELD(QString, mValue, QString()) FIELD(QString, mValueText, QString())) \
    RECORD(ValveResponseValveStatusDto, 1, \
        FIELD(qint64, mCurrPosition, 0) FIELD(qint64, mCurrPressure, 0) \
        FIELD(qint64, mTargetValue, 0) FIELD(qint64, mTargetPosition, 0) \
        FIELD(qint64, mTargetPressure, 0) FIELD(qint64, mValveSpeed, 0) \
        FIELD(int, mStatusDigit26, 0) FIELD(int, mAccess, 0) FIELD(int, mMode, 0) \
        FIELD(int, mPressureCtrlMode, 0) \
        VALVE_STATUS_FLAG_FIELDS(FIELD) \
        FIELD(int, mStatusDigit35, 0) FIELD(int, mStatusDigit36, 0)) \
    RECORD(ValveResponseInterfaceStatusLogicDto, 1, \
        FIELD(int, mDIOpen, 0) FIELD(int, mDIClose, 0) FIELD(int, mDIControlMode, 0) \
        FIELD(int, mDILearn, 0) FIELD(int, mDIZero, 0) FIELD(int, mDILocked, 0) \
        FIELD(int, mDIHold, 0) FIELD(int, mDISetPointRange, 0) FIELD(int, mDOOpen, 0) \
        FIELD(int, mDOClose, 0) FIELD(int, mDOAlarm, 0) FIELD(int, mDOReady, 0) \
        FIELD(int, mAnalogInput, 0)) \
    RECORD(ValveResponseInterfaceStatusEtherCATDto, 1, FIELD(int, mDIStatus, 0) FIELD(int, mDOStatus, 0)) \
    RECORD(ValveResponseDeltaFactorDto, 0, FIELD(QString, mValue, QStringLiteral("0"))) \
    RECORD(ValveResponseSensorValueDto, 0, \
        FIELD(double, mResultingPressure, 0.0) FIELD(double, mS01Value, 0.0) \
        FIELD(double, mS02Value, 0.0)) \
    RECORD(ValveResponseSimpleValueDto, 0, FIELD(QString, mValue, QString())) \
    RECORD(ValveResponseSensorSelectionDto, 0, \
        FIELD(bool, mS01Selection, false) FIELD(bool, mS02Selection, false)) \
    RECORD(ValveResponseSensorOffsetValuesDto, 0, \
        FIELD(double, mS01Offset, 0.0) FIELD(double, mS02Offset, 0.0)) \
    RECORD(ValveResponseInterfaceStatusDNetDto, 0, FIELD(int, mDIStatus, 0) FIELD(int, mDOStatus, 0)) \
    RECORD(ValveResponseInterfaceConfigRS485Dto, 0, \
        FIELD(int, mOperationMode, 0) FIELD(int, mDuplexMode, 0) FIELD(int, mDevAddr, 0) \
        FIELD(int, mTermination, 0)) \
    RECORD(ValveResponseInterfaceDNetSerialNumDto, 0, FIELD(QString, mValue, QString())) \
    RECORD(ValveResponseInterfaceDNetFirmwareIDDto, 0, FIELD(QString, mValue, QString()))
// clang-format on
