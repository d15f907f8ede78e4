#include "command/ValveInterfaceIoParsers.h"

#include "command/ValveCommandText.h"

#include <initializer_list>

namespace ValveReplyParsers {
using ValveCommandText::intField;

namespace {
// One-digit fields from pos on, in wire order.
void digitFields(const QString &p, int pos, std::initializer_list<int *> fields)
{
    for (int *field : fields)
        *field = intField(p, pos++, 1);
}
} // namespace

void interfaceConfigLogic(const QString &p, ValveResponseInterfaceConfigLogicDto &r)
{
    digitFields(p, 0, {&r.mDIOpen, &r.mDIClose, &r.mDOOpen, &r.mDOClose, &r.mLearnRange});
}

void interfaceStatusLogic(const QString &p, ValveResponseInterfaceStatusLogicDto &r)
{
    r.mAnalogInput = intField(p, 0, 8);
    digitFields(p, 8,
                {&r.mDIOpen, &r.mDIClose, &r.mDIControlMode, &r.mDILearn, &r.mDIZero, &r.mDILocked, &r.mDIHold,
                 &r.mDISetPointRange, &r.mDOOpen, &r.mDOClose, &r.mDOAlarm, &r.mDOReady});
}

void interfaceConfigRS232(const QString &p, ValveResponseInterfaceConfigRS232Dto &r)
{
    // The record keeps the second answer before the two inputs; on the wire it comes last.
    digitFields(p, 0,
                {&r.mBaudrate, &r.mParity, &r.mDataLength, &r.mStopBit, &r.mCommandSet, &r.mDIOpenValve,
                 &r.mDICloseValve, &r.mSecondAnswer});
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
    digitFields(p, 0, {&r.mDIOpen, &r.mDIClose, &r.mDOOpen, &r.mDOClose});
}

} // namespace ValveReplyParsers
