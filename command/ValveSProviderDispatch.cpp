#include "command/ValveSProvider.h"

#include <QDebug>

ValveSProvider *ValveSProvider::providerOf(const ValveResponseDto *pResData)
{
    return pResData ? qobject_cast<ValveSProvider *>(pResData->mProvider) : nullptr;
}

quint64 ValveSProvider::requesterSerial(const void *requester) const
{
    return mRequesterSerials.value(requester, 0);
}

void ValveSProvider::releaseRequester(const void *requester)
{
    // The address keeps its new generation even after the object is gone, so a later object
    // at the same address never matches replies meant for the old one.
    if (requester && requester != this)
        mRequesterSerials.insert(requester, ++mLastRequesterSerial);
}

bool ValveSProvider::isForOtherRequester(const ValveResponseDto &dto) const
{
    return dto.mRequester && dto.mRequester != this && dto.mRequesterSerial == requesterSerial(dto.mRequester);
}

ValveRequestDto ValveSProvider::makeRequest(ValveProcFunc handler, ValveProcFunc preHandler, const QString &command,
                                            const QString &respPrefix, int respLen, void *requester, int tag) const
{
    return ValveRequestDto(const_cast<ValveSProvider *>(this), handler, preHandler, command, respPrefix, respLen, tag,
                           requester, requester == this ? mLoadGeneration : requesterSerial(requester));
}

void ValveSProvider::sendRead(const QString &command, int respLen, ValveProcFunc handler, void *requester, int tag)
{
    emit signalCommandRequest(makeRequest(handler, nullptr, command, command, respLen, requester, tag));
}

void ValveSProvider::sendWrite(const QString &command, ValveProcFunc handler, bool withStatus, void *requester, int tag)
{
    emit signalCommandRequest(makeRequest(handler, withStatus ? &ValveSProvider::staticProcReadValveStatus : nullptr,
                                          command, QString(), 0, requester, tag));
}

void ValveSProvider::customCommand(QString command, void *requester, int tag)
{
    emit signalCommandRequest(
        makeRequest(&ValveSProvider::staticProcWrittenCustomCommand, nullptr, command, QString(), 0, requester, tag));
}

void ValveSProvider::onResponseData(ValveResponseDto dto)
{
    // Both handlers work on this one copy: what the first sets, the second sees.
    ValveResponseDto reply = dto;
    if (reply.mPreProcFunc)
        reply.mPreProcFunc(&reply);
    if (reply.mProcFunc)
        reply.mProcFunc(&reply);
}

// Write handlers only pass the reply on; the receiving model judges its flags.
#define VSP_WRITE_HANDLER_DEF(item) \
    void ValveSProvider::staticProcWritten##item(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->procWritten##item(pResData); \
    } \
    void ValveSProvider::procWritten##item(ValveResponseDto *pResData) \
    { \
        const ValveResponseDto reply = *pResData; \
        if (qstrcmp(#item, "EncoderZero") == 0) \
            qDebug().noquote() << "[mivu_debug]" << ('"' + reply.mCommand + '"') << (", \"" + reply.mResponse + '"'); \
        if (isForOtherRequester(reply)) \
            emit signalEventWritten##item(reply); \
    }
VALVE_WRITE_SIGNALS(VSP_WRITE_HANDLER_DEF)
#undef VSP_WRITE_HANDLER_DEF
