#include "command/ValveSProvider.h"

#include <QDebug>

void ValveSProvider::setLoadProgress(int step)
{
    qDebug() << "[ValveSProvider][setLoadProgress]" << step;
    if (!updateLoadProgress(step))
        return;
    if (step == ValveEnumDef::LOAD_COMPLETED) {
        // Receivers count on the completion being reported twice before the values.
        emit signalEventChangedLoadProgress(step);
        announceLoadedValues();
    }
}

void ValveSProvider::announceLoadedValues()
{
#define VSP_ANNOUNCE(type, name, accessor, init) emit signalEventChanged##name();
    VALVE_ANNOUNCED_AT_LOAD(VSP_ANNOUNCE)
#undef VSP_ANNOUNCE
}

void ValveSProvider::reLoad()
{
    qDebug() << "[ValveSProvider][reLoad]";
    setLoadProgress(ValveEnumDef::LOAD_READY);
    requestLoadStep(ValveEnumDef::LOAD_READY);
}

// Each step's request, sent with the progress equal to the step. The reads of the later
// steps (firmware version to maximum speed) are added with their families; until then the
// chain stops after the valve ID.
void ValveSProvider::requestLoadStep(int step)
{
    switch (step) {
    case ValveEnumDef::LOAD_READY:
        readValveID(this, 0);
        break;
    default:
        qDebug() << "[ValveSProvider][requestLoadStep]no request for step" << step;
        break;
    }
}

void ValveSProvider::advanceLoad(const ValveResponseDto &reply, int step)
{
    if (mLoadProgress != step)
        return;
    if (reply.mIsSucc) {
        setLoadProgress(step + 1);
        requestLoadStep(step + 1);
    } else {
        requestLoadStep(step);
    }
}

void ValveSProvider::readValveID(void *requester, int tag)
{
    sendRead(QStringLiteral("i:83"), 0, &ValveSProvider::staticProcReadValveID, requester, tag);
}

void ValveSProvider::staticProcReadValveID(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadValveID(pResData);
}

void ValveSProvider::procReadValveID(ValveResponseDto *pResData)
{
    pResData->mIsProc = true;
    ValveResponseValveIdDto record(*pResData);
    if (pResData->mIsSucc) {
        QString id = pResData->mResponse.mid(pResData->mRespPrefix.length()).trimmed();
        auto insertDash = [&id](int pos) {
            if (id.length() < pos)
                id = id.leftJustified(pos, QLatin1Char(' '));
            id.insert(pos, QLatin1Char('-'));
        };
        for (int pos : {1, 3, 5, 9, 11, 13, 16, 18, 20, 25})
            insertDash(pos);
        if (id.length() > 30)
            insertDash(30);
        record.mValveID = id;
        updateValveID(id);
    }

    if (isOwnRequest(*pResData)) {
        if (mLoadProgress != ValveEnumDef::LOAD_READY)
            return;
        if (pResData->mIsSucc) {
            setLoadProgress(ValveEnumDef::LOAD_VALVE_ID);
            updateIsSealingType(record.mValveID.mid(12, 1) == QLatin1String("S"));
            requestLoadStep(ValveEnumDef::LOAD_VALVE_ID);
        } else {
            requestLoadStep(ValveEnumDef::LOAD_READY);
        }
        return;
    }
    if (isForOtherRequester(*pResData))
        emit signalEventReadedValveID(record);
}
