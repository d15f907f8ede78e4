#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

// Maintenance reads that no load step asks for: every reply goes back to the dialog that asked.

void ValveSProvider::staticProcReadFatalErrStatus(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadFatalErrStatus(pResData);
}

void ValveSProvider::readFatalErrStatus(void *requester, int tag)
{
    sendRead(QStringLiteral("i:50"), 3, &ValveSProvider::staticProcReadFatalErrStatus, requester, tag);
}

void ValveSProvider::procReadFatalErrStatus(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseFatalErrStatusDto record(*pResData);
    if (record.mIsSucc)
        record.mStatus =
            ValveCommandText::intField(ValveCommandText::payload(record.mResponse, record.mRespPrefix).trimmed(), 0, 3);
    if (isForOtherRequester(record))
        emit signalEventReadedFatalErrStatus(record);
}
