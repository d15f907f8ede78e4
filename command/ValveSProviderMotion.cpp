#include "command/ValveCommandText.h"
#include "command/ValveSProvider.h"

#include <QDebug>
#include <QTimer>

// Motion, action and set-point commands.

void ValveSProvider::sendNumericWrite(const QString &command, bool fits, ValveProcFunc handler, bool withStatus,
                                      void *requester, int tag)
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

void ValveSProvider::openPosition(void *requester, int tag)
{
    sendWrite(QStringLiteral("O:"), &ValveSProvider::staticProcWrittenOpenPosition, true, requester, tag);
}

void ValveSProvider::closePosition(void *requester, int tag)
{
    sendWrite(QStringLiteral("C:"), &ValveSProvider::staticProcWrittenClosePosition, true, requester, tag);
}

void ValveSProvider::softOpen(void *requester, int tag)
{
    sendWrite(QStringLiteral("OS:"), &ValveSProvider::staticProcWrittenSoftOpen, true, requester, tag);
}

void ValveSProvider::softClose(void *requester, int tag)
{
    sendWrite(QStringLiteral("CS:"), &ValveSProvider::staticProcWrittenSoftClose, true, requester, tag);
}

void ValveSProvider::holdPosition(void *requester, int tag)
{
    sendWrite(QStringLiteral("H:"), &ValveSProvider::staticProcWrittenHoldPosition, true, requester, tag);
}

void ValveSProvider::setTargetPosition(qlonglong position, void *requester, int tag)
{
    bool ok = false;
    const QString digits = ValveCommandText::number(position, 6, &ok);
    sendNumericWrite(QStringLiteral("R:") + (ok ? digits : QString::number(position)), ok,
                     &ValveSProvider::staticProcWrittenPosition, true, requester, tag);
}

void ValveSProvider::setTargetPressure(qlonglong pressure, void *requester, int tag)
{
    bool ok = false;
    const QString digits = ValveCommandText::number(pressure, 8, &ok);
    sendNumericWrite(QStringLiteral("S:") + (ok ? digits : QString::number(pressure)), ok,
                     &ValveSProvider::staticProcWrittenPressure, true, requester, tag);
}

void ValveSProvider::setSimulation(bool on, void *requester, int tag)
{
    sendWrite(QStringLiteral("c:90") + (on ? "01" : "00"), &ValveSProvider::staticProcWrittenSimulation, true,
              requester, tag);
}

void ValveSProvider::setTestMode(bool on, void *requester, int tag)
{
    sendWrite(QStringLiteral("n:01") + (on ? "01" : "00"), &ValveSProvider::staticProcWrittenTestMode, true, requester,
              tag);
}

void ValveSProvider::encoderZero(void *requester, int tag)
{
    sendWrite(QStringLiteral("n:0201"), &ValveSProvider::staticProcWrittenEncoderZero, true, requester, tag);
}

void ValveSProvider::sensorZero(void *requester, int tag)
{
    sendWrite(QStringLiteral("Z:"), &ValveSProvider::staticProcWrittenSensorZero, true, requester, tag);
}

void ValveSProvider::setAdcGainZero(QString code, void *requester, int tag)
{
    const QString command = QStringLiteral("G:") + code;
    qDebug() << "["
             << "void ValveSProvider::setAdcGainZero(QString, void*, int)"
             << "]" << command;
    sendWrite(command, &ValveSProvider::staticProcWrittenAdcGainZero, true, requester, tag);
}

void ValveSProvider::setValveSpeed(qlonglong speed, void *requester, int tag)
{
    bool ok = false;
    const QString digits = ValveCommandText::number(speed, 4, &ok);
    sendNumericWrite(QStringLiteral("V:00") + (ok ? digits : QString::number(speed)), ok,
                     &ValveSProvider::staticProcWrittenValveSpeed, true, requester, tag);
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

static const ValveProcFunc kSetPointRead[6] = {
    &ValveSProvider::staticProcReadSetPoint01, &ValveSProvider::staticProcReadSetPoint02,
    &ValveSProvider::staticProcReadSetPoint03, &ValveSProvider::staticProcReadSetPoint04,
    &ValveSProvider::staticProcReadSetPoint05, &ValveSProvider::staticProcReadSetPoint06,
};

void ValveSProvider::setSetPoint(int n, int position, int pressure, void *requester, int tag)
{
    bool ok = false;
    const QString command = setPointCommand(n, position, pressure, &ok);
    sendNumericWrite(command, ok, kSetPointWritten[n - 1], false, requester, tag);
}

void ValveSProvider::readSetPoint(int n, void *requester, int tag)
{
    sendRead(QStringLiteral("j:0%1").arg(n), 8, kSetPointRead[n - 1], requester, tag);
}

ValveResponseSetPointDto ValveSProvider::procReadSetPoint(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseSetPointDto record(*pResData);
    if (pResData->mIsSucc) {
        const QString text = ValveCommandText::payload(pResData->mResponse, pResData->mRespPrefix);
        record.mPosition = ValveCommandText::intField(text, 0, 8);
        record.mPressure = ValveCommandText::intField(text, 8, 8);
    }
    return record;
}

void ValveSProvider::handleSetPointReply(int n, ValveResponseDto *pResData)
{
    const ValveResponseSetPointDto record = procReadSetPoint(pResData);
    if (record.mIsSucc) {
        switch (n) {
#define VSP_SET_POINT_CASE(k) \
    case k: \
        updateSetPoint0##k##Position(record.mPosition); \
        updateSetPoint0##k##Pressure(record.mPressure); \
        break;
            VSP_SET_POINT_CASE(1)
            VSP_SET_POINT_CASE(2)
            VSP_SET_POINT_CASE(3) VSP_SET_POINT_CASE(4) VSP_SET_POINT_CASE(5) VSP_SET_POINT_CASE(6)
#undef VSP_SET_POINT_CASE
                default : break;
        }
    }

    if (isOwnRequest(record)) {
        advanceLoad(record, 24 + n);
        return;
    }
    if (!isForOtherRequester(record))
        return;
    switch (n) {
    case 1: emit signalEventReadedSetPoint01(record); break;
    case 2: emit signalEventReadedSetPoint02(record); break;
    case 3: emit signalEventReadedSetPoint03(record); break;
    case 4: emit signalEventReadedSetPoint04(record); break;
    case 5: emit signalEventReadedSetPoint05(record); break;
    case 6: emit signalEventReadedSetPoint06(record); break;
    default: break;
    }
}

#define VSP_SET_POINT_DEF(k) \
    void ValveSProvider::setSetPoint0##k(int position, int pressure, void *requester, int tag) \
    { \
        setSetPoint(k, position, pressure, requester, tag); \
    } \
    void ValveSProvider::readSetPoint0##k(void *requester, int tag) \
    { \
        readSetPoint(k, requester, tag); \
    } \
    void ValveSProvider::staticProcReadSetPoint0##k(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->procReadSetPoint0##k(pResData); \
    } \
    void ValveSProvider::procReadSetPoint0##k(ValveResponseDto *pResData) \
    { \
        handleSetPointReply(k, pResData); \
    }
VSP_SET_POINT_DEF(1)
VSP_SET_POINT_DEF(2)
VSP_SET_POINT_DEF(3)
VSP_SET_POINT_DEF(4)
VSP_SET_POINT_DEF(5)
VSP_SET_POINT_DEF(6)
#undef VSP_SET_POINT_DEF
