#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Logic I/O and serial interface commands with rules of their own: the writes that carry
// several fields.

namespace {
bool isDigit(int v)
{
    return v >= 0 && v <= 9;
}
} // namespace

void ValveSProvider::setInterfaceConfigLogic(int diOpen, int diClose, int doOpen, int doClose, int learnRange,
                                             ValveRequester requester, int tag)
{
    // One digit each: a wider value would shift every later field.
    QString command = QStringLiteral("s:20");
    bool fit = true;
    for (int v : {diOpen, diClose, doOpen, doClose, learnRange}) {
        fit = fit && isDigit(v);
        command += QString::number(v);
    }
    command += QStringLiteral("000");
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenInterfaceConfigLogic, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigRS232(int baudrateIdx, int parityIdx, int dataLenIdx, int stopBitIdx,
                                             int commandSetIdx, int secondAnswerIdx, int diOpenValveIdx,
                                             int diCloseValveIdx, ValveRequester requester, int tag)
{
    // The second answer is the last value on the wire.
    QString command = QStringLiteral("s:20");
    bool fit = true;
    for (int v : {baudrateIdx, parityIdx, dataLenIdx, stopBitIdx, commandSetIdx, diOpenValveIdx, diCloseValveIdx,
                  secondAnswerIdx}) {
        fit = fit && isDigit(v);
        command += QString::number(v);
    }
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenInterfaceCfgRS232, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigRS485(int operationMode, int duplexMode, int devAddr, int termination,
                                             ValveRequester requester, int tag)
{
    bool addrFits = false;
    const QString addr = ValveCommandText::number(devAddr, 3, &addrFits);
    const bool fit = addrFits && devAddr >= 0 && isDigit(operationMode) && isDigit(duplexMode) && isDigit(termination);
    const QString command = QStringLiteral("s:22") + QString::number(operationMode) +
        (addrFits ? addr : QString::number(devAddr)) + QString::number(duplexMode) + QString::number(termination) +
        QStringLiteral("00");
    qDebug() << "[mivu_debug][" << logSignature(Q_FUNC_INFO).constData() << "]cmd = " << command;
    sendNumericWrite(command, fit, &ValveSProvider::staticProcWrittenInterfaceCfgRS485, true, requester, tag);
}

void ValveSProvider::setInterfaceConfigRS232Range(int posRangeIdx, int pressureRange, ValveRequester requester, int tag)
{
    // The range is the last field: a longer one keeps all its digits and shifts nothing.
    bool ok = false;
    QString range = ValveCommandText::number(pressureRange, 7, &ok);
    if (!ok)
        range = QString::number(pressureRange);
    const QString command = QStringLiteral("s:21") + QString::number(posRangeIdx) + range;
    sendNumericWrite(command, isDigit(posRangeIdx), &ValveSProvider::staticProcWrittenInterfaceCfgRS232Range, true,
                     requester, tag);
}
