#include "command/ValveSProvider.h"

#include <QDebug>

#include <climits>

QByteArray ValveSProvider::logSignature(const char *function)
{
    return QByteArray(function).replace("ValveRequester", "void*").replace("ValveResponseDto*", "void*");
}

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
                                            const QString &respPrefix, int respLen, ValveRequester requester, int tag)
{
    QObject *object = requester.object();
    if (object && object != this && !mWatchedRequesters.contains(object)) {
        // Its requests in flight are retired when it goes, whether or not it releases itself.
        const void *address = object;
        mWatchedRequesters.insert(address);
        connect(object, &QObject::destroyed, this, [this, address]() {
            mWatchedRequesters.remove(address);
            releaseRequester(address);
        });
    }
    // A new write opened on the valve is closed by its own dialog; a close still owed to the old
    // one, sent after it, would end the new one.
    if (handler == &ValveSProvider::staticProcWrittenValveParamStart) {
        mBracketCloseTag = 0;
        mBracketCloseOwed = false;
    }
    void *address = requester.address();
    return ValveRequestDto(this, handler, preHandler, command, respPrefix, respLen, tag, address,
                           address == this ? mLoadGeneration : requesterSerial(address));
}

void ValveSProvider::sendRead(const QString &command, int respLen, ValveProcFunc handler, ValveRequester requester,
                              int tag)
{
    emit signalCommandRequest(makeRequest(handler, nullptr, command, command, respLen, requester, tag));
}

void ValveSProvider::sendWrite(const QString &command, ValveProcFunc handler, bool withStatus, ValveRequester requester,
                               int tag)
{
    emit signalCommandRequest(makeRequest(handler, withStatus ? &ValveSProvider::staticProcReadValveStatus : nullptr,
                                          command, QString(), 0, requester, tag));
}

void ValveSProvider::customCommand(QString command, ValveRequester requester, int tag)
{
    emit signalCommandRequest(
        makeRequest(&ValveSProvider::staticProcWrittenCustomCommand, nullptr, command, QString(), 0, requester, tag));
}

void ValveSProvider::closeValveParamBracket()
{
    // A fresh tag tells this close's reply from an earlier one's and from other dialogs' closes.
    mBracketCloseTag = mBracketCloseTag == INT_MAX ? 1 : mBracketCloseTag + 1;
    mBracketCloseOwed = false;
    setValveParamEnd(nullptr, mBracketCloseTag);
}

void ValveSProvider::takeBracketClose(const ValveResponseDto &reply)
{
    if (mBracketCloseTag == 0)
        return;
    const bool isTheClose = reply.mProcFunc == &ValveSProvider::staticProcWrittenValveParamEnd && !reply.mRequester &&
        reply.mUserValue == mBracketCloseTag;
    if (reply.mIsFail) {
        // The valve did not hear it: it is owed until the valve answers again.
        mBracketCloseOwed = mBracketCloseOwed || isTheClose;
        return;
    }
    if (isTheClose) {
        mBracketCloseTag = 0;
        mBracketCloseOwed = false;
    } else if (mBracketCloseOwed) {
        mBracketCloseOwed = false;
        setValveParamEnd(nullptr, mBracketCloseTag);
    }
}

void ValveSProvider::onResponseData(ValveResponseDto dto)
{
    // Both handlers work on this one copy: what the first sets, the second sees.
    ValveResponseDto reply = dto;
    if (reply.mPreProcFunc)
        reply.mPreProcFunc(&reply);
    if (reply.mProcFunc)
        reply.mProcFunc(&reply);
    takeBracketClose(reply);
}

// Write handlers only pass the reply on; the receiving model judges its flags.
#define VSP_WRITE_HANDLER_DEF(item, logged) \
    void ValveSProvider::procWritten##item(ValveResponseDto *pResData) \
    { \
        const ValveResponseDto reply = *pResData; \
        if (logged) \
            qDebug().noquote() << "[mivu_debug]" << ('"' + reply.mCommand + '"') << (", \"" + reply.mResponse + '"'); \
        if (isForOtherRequester(reply)) \
            emit signalEventWritten##item(reply); \
    }
#define VSP_WRITE_HANDLER(item) VSP_WRITE_HANDLER_DEF(item, false)
#define VSP_WRITE_HANDLER_LOGGED(item) VSP_WRITE_HANDLER_DEF(item, true)
VALVE_WRITE_SIGNALS(VSP_WRITE_HANDLER, VSP_WRITE_HANDLER_LOGGED)
#undef VSP_WRITE_HANDLER_DEF
#undef VSP_WRITE_HANDLER
#undef VSP_WRITE_HANDLER_LOGGED
