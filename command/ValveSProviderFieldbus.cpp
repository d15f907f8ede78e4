#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// EtherCAT and Profibus commands with rules of their own: the DI/DO and node-address writes.

namespace ValveReplyParsers {
using ValveCommandText::digitAt;
using ValveCommandText::intField;

void ethCATDi(const QString &payload, ValveResponseInterfaceConfigEthCATDiDto &record)
{
    record.mFunction = digitAt(payload, 0);
    record.mMode = digitAt(payload, 1);
    record.mInput = digitAt(payload, 2);
}

void ethCATDo(const QString &payload, ValveResponseInterfaceConfigEthCATDoDto &record)
{
    record.mFunction = digitAt(payload, 0);
    record.mMode = digitAt(payload, 1);
    record.mOutput = digitAt(payload, 2);
}

void ethCATDevID(const QString &payload, ValveResponseInterfaceConfigEthCATDevIDDto &record)
{
    record.mDevID = intField(payload, 0, 5);
}

void ethCATPDODataType(const QString &payload, ValveResponseInterfaceConfigEthCATPDODataTypeDto &record)
{
    record.mDataType = digitAt(payload, 0);
}

void ethCATPDORange(const QString &payload, ValveResponseInterfaceConfigEthCATPDORangeDto &record)
{
    const QStringList parts = payload.split(QStringLiteral("to"), Qt::KeepEmptyParts);
    record.mRangeFrom = parts.value(0, QStringLiteral("0"));
    record.mRangeTo = parts.value(1, QStringLiteral("0"));
}

void fieldbusNodeAddr(const QString &payload, ValveResponseInterfaceConfigFieldbusNodeAddrDto &record)
{
    record.mNodeAddr = intField(payload, 0, 3);
}

void ethCATStatus(const QString &payload, ValveResponseInterfaceStatusEtherCATDto &record)
{
    record.mDIStatus = digitAt(payload, 1);
    record.mDOStatus = digitAt(payload, 3);
}
} // namespace ValveReplyParsers

QString ValveSProvider::ethCATDiDoCommand(const char *head, int function, int mode, int io, bool *ok)
{
    if (ok)
        *ok = function >= 0 && function <= 9 && mode >= 0 && mode <= 9 && io >= 0 && io <= 9;
    return QLatin1String(head) + QString::number(function) + QString::number(mode) + QString::number(io) +
        QStringLiteral("000");
}

void ValveSProvider::setInterfaceConfigEthCATDi(int function, int mode, int input, ValveRequester requester, int tag)
{
    bool fits = false;
    const QString command = ethCATDiDoCommand("s:2601", function, mode, input, &fits);
    sendNumericWrite(command, fits, &ValveSProvider::staticProcWrittenInterfaceConfigEthCATDi, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigEthCATDo(int function, int mode, int output, ValveRequester requester, int tag)
{
    bool fits = false;
    const QString command = ethCATDiDoCommand("s:2611", function, mode, output, &fits);
    sendNumericWrite(command, fits, &ValveSProvider::staticProcWrittenInterfaceConfigEthCATDo, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigFieldbusNodeAddr(int nodeAddr, ValveRequester requester, int tag)
{
    bool fits = false;
    const QString digits = ValveCommandText::number(nodeAddr, 3, &fits);
    const QString command =
        QStringLiteral("s:20") + (fits ? digits : QString::number(nodeAddr)) + QStringLiteral("00000");
    sendNumericWrite(command, fits && nodeAddr >= 0, &ValveSProvider::staticProcWrittenInterfaceCfgFieldbusNodeAddr,
                     true, requester, tag);
}
