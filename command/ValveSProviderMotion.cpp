#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>
#include <QTimer>

// Motion, action and set-point commands with rules of their own; the plain ones come from
// ValveMotionCommands.h.

void ValveSProvider::sendNumericWrite(const QString &command, bool fits, ValveProcFunc handler, bool withStatus,
                                      ValveRequester requester, int tag)
{
    if (fits) {
        sendWrite(command, handler, withStatus, requester, tag);
        return;
    }
    // A number wider than its field would shift what follows it or be read short by the
    // valve: never send it; the requester gets a failed reply as from the link.
    ValveRequestDto request = makeRequest(handler, nullptr, command, QString(), 0, requester, tag);
    qWarning() << "[ValveSProvider]value does not fit its field, not sent:" << command;
    ValveResponseDto reply(request);
    reply.setOutcome(false, QString(), QDateTime::currentDateTime());
    reply.mErrMsg = QStringLiteral("value out of range");
    QTimer::singleShot(0, this, [this, reply]() { onResponseData(reply); });
}

void ValveSProvider::setAdcGainZero(QString code, ValveRequester requester, int tag)
{
    const QString command = QStringLiteral("G:") + code;
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]" << command;
    sendWrite(command, &ValveSProvider::staticProcWrittenAdcGainZero, true, requester, tag);
}

QString ValveSProvider::setPointCommand(int n, int position, int pressure, bool *ok)
{
    bool posOk = false;
    bool preOk = false;
    const QString pos = ValveCommandText::number(position, 8, &posOk);
    const QString pre = ValveCommandText::number(pressure, 8, &preOk);
    if (ok)
        *ok = posOk && preOk;
    if (!posOk || !preOk)
        return QStringLiteral("J:0%1 %2 %3").arg(n).arg(position).arg(pressure);
    return QStringLiteral("J:0%1").arg(n) + pos + pre + QStringLiteral("00000000");
}

static const ValveProcFunc kSetPointWritten[6] = {
    &ValveSProvider::staticProcWrittenSetPoint01, &ValveSProvider::staticProcWrittenSetPoint02,
    &ValveSProvider::staticProcWrittenSetPoint03, &ValveSProvider::staticProcWrittenSetPoint04,
    &ValveSProvider::staticProcWrittenSetPoint05, &ValveSProvider::staticProcWrittenSetPoint06,
};

void ValveSProvider::setSetPoint(int n, int position, int pressure, ValveRequester requester, int tag)
{
    if (n < 1 || n > 6) {
        qWarning() << "[ValveSProvider]no set point" << n;
        return;
    }
    bool ok = false;
    const QString command = setPointCommand(n, position, pressure, &ok);
    sendNumericWrite(command, ok, kSetPointWritten[n - 1], false, requester, tag);
}

// A switch, not a table of member pointers: the sanitizer's bounds check misreads calls through those.
void ValveSProvider::readSetPoint(int n, ValveRequester requester, int tag)
{
    switch (n) {
    case 1: readSetPoint01(requester, tag); break;
    case 2: readSetPoint02(requester, tag); break;
    case 3: readSetPoint03(requester, tag); break;
    case 4: readSetPoint04(requester, tag); break;
    case 5: readSetPoint05(requester, tag); break;
    case 6: readSetPoint06(requester, tag); break;
    default: qWarning() << "[ValveSProvider]no set point" << n; break;
    }
}

ValveResponseSetPointDto ValveSProvider::procReadSetPoint(ValveResponseDto *pResData)
{
    return takeRead<ValveResponseSetPointDto, &ValveReplyParsers::setPoint>(pResData);
}

#define VSP_SET_POINT_DEF(n) \
    void ValveSProvider::setSetPoint##n(int position, int pressure, ValveRequester requester, int tag) \
    { \
        setSetPoint(1##n - 100, position, pressure, requester, tag); \
    }
VSP_SET_POINT_DEF(01)
VSP_SET_POINT_DEF(02)
VSP_SET_POINT_DEF(03)
VSP_SET_POINT_DEF(04)
VSP_SET_POINT_DEF(05)
VSP_SET_POINT_DEF(06)
#undef VSP_SET_POINT_DEF
