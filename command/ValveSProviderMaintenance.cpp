#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Maintenance commands with rules of their own; the plain ones come from
// ValveMaintenanceCommands.h.

namespace {

// The two index digits of a parameter command; false for an index outside 0..99.
bool paramIndex(int index, QString *digits)
{
    bool fits = false;
    *digits = ValveCommandText::number(index, 2, &fits);
    if (!fits || index < 0)
        *digits = QString::number(index);
    return fits && index >= 0;
}

} // namespace

void ValveSProvider::setValveParam(int index, QString value, ValveRequester requester, int tag)
{
    QString digits;
    const bool fits = paramIndex(index, &digits);
    const QString command = QStringLiteral("a:10") + digits + value;
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]cmd = " << command;
    sendNumericWrite(command, fits, &ValveSProvider::staticProcWrittenValveParam, false, requester, tag);
}

void ValveSProvider::readValveParam(int index, ValveRequester requester, int tag)
{
    QString digits;
    const QString command = QStringLiteral("b:10");
    if (paramIndex(index, &digits)) {
        sendRead(command + digits, 6, &ValveSProvider::staticProcReadValveParam, requester, tag);
        return;
    }
    // Another index would ask for some other parameter: nothing goes out, the read fails.
    sendNumericWrite(command + digits, false, &ValveSProvider::staticProcReadValveParam, false, requester, tag);
}

bool ValveSProvider::procReadValveParam(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveParamDto record(*pResData);
    if (record.mIsSucc) {
        // The valve echoes the index: the payload starts two characters before the prefix ends.
        const QString head = record.mRespPrefix.left(qMax(0, record.mRespPrefix.length() - 2));
        ValveReplyParsers::valveParam(ValveCommandText::payload(record.mResponse, head), record);
    }
    if (isForOtherRequester(record))
        emit signalEventReadedValveParam(record);
    return record.mIsSucc;
}
