#include "command/ValveInterfaceIoParsers.h"

#include "command/ValveCommandText.h"

namespace ValveReplyParsers {
using ValveCommandText::intField;

void interfaceConfigLogic(const QString &p, ValveResponseInterfaceConfigLogicDto &r)
{
    r.mDIOpen = intField(p, 0, 1);
    r.mDIClose = intField(p, 1, 1);
    r.mDOOpen = intField(p, 2, 1);
    r.mDOClose = intField(p, 3, 1);
    r.mLearnRange = intField(p, 4, 1);
}

void interfaceStatusLogic(const QString &p, ValveResponseInterfaceStatusLogicDto &r)
{
    r.mAnalogInput = intField(p, 0, 8);
    int *states[] = {&r.mDIOpen, &r.mDIClose,         &r.mDIControlMode, &r.mDILearn, &r.mDIZero,  &r.mDILocked,
                     &r.mDIHold, &r.mDISetPointRange, &r.mDOOpen,        &r.mDOClose, &r.mDOAlarm, &r.mDOReady};
    int pos = 8;
    for (int *state : states)
        *state = intField(p, pos++, 1);
}

void interfaceConfigRS232(const QString &p, ValveResponseInterfaceConfigRS232Dto &r)
{
    r.mBaudrate = intField(p, 0, 1);
    r.mParity = intField(p, 1, 1);
    r.mDataLength = intField(p, 2, 1);
    r.mStopBit = intField(p, 3, 1);
    r.mCommandSet = intField(p, 4, 1);
    r.mDIOpenValve = intField(p, 5, 1);
    r.mDICloseValve = intField(p, 6, 1);
    r.mSecondAnswer = intField(p, 7, 1);
}

void interfaceConfigRS485(const QString &p, ValveResponseInterfaceConfigRS485Dto &r)
{
    r.mOperationMode = intField(p, 0, 1);
    r.mDevAddr = intField(p, 1, 3);
    r.mDuplexMode = intField(p, 4, 1);
    r.mTermination = intField(p, 5, 1);
}

void interfaceConfigRS232Range(const QString &p, ValveResponseInterfaceConfigRS232RangeDto &r)
{
    r.mPosRange = intField(p, 0, 1);
    r.mPressureRange = intField(p, 1, 7);
}

void interfaceStatusRS232(const QString &p, ValveResponseInterfaceStatusRS232Dto &r)
{
    r.mDIOpen = intField(p, 0, 1);
    r.mDIClose = intField(p, 1, 1);
    r.mDOOpen = intField(p, 2, 1);
    r.mDOClose = intField(p, 3, 1);
}

} // namespace ValveReplyParsers
