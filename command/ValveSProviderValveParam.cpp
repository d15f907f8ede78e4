#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

// The numbered valve parameters ("b:10" + two digits).

void ValveSProvider::readValveParam(int index, ValveRequester requester, int tag)
{
    bool fits = index >= 0;
    const QString digits = fits ? ValveCommandText::number(index, 2, &fits) : QString();
    const QString command = QStringLiteral("b:10") + (fits ? digits : QString::number(index));
    if (!fits) {
        // The reply would answer another parameter: never sent, the requester gets a failed reply.
        sendNumericWrite(command, false, &ValveSProvider::staticProcReadValveParam, false, requester, tag);
        return;
    }
    sendRead(command, 6, &ValveSProvider::staticProcReadValveParam, requester, tag);
}

bool ValveSProvider::procReadValveParam(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveParamDto record(*pResData);
    if (record.mIsSucc) {
        // The payload begins with the echoed number, two characters before the prefix ends.
        const QString payload = record.mResponse.mid(qMax(0, record.mRespPrefix.length() - 2)).trimmed();
        record.mIndex = ValveCommandText::intField(payload, 0, 2);
        record.mValue = payload.mid(2);
    }
    if (isForOtherRequester(record))
        emit signalEventReadedValveParam(record);
    return record.mIsSucc;
}
