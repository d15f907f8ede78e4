#pragma once

#include "command/ValveSProvider.h"

// Tests only: the provider's own request building, which no model reaches (models use the
// builders). A test sends a line the way a builder would, or makes a request to answer by hand.
struct ValveSProviderTestAccess
{
    static ValveRequestDto makeRequest(ValveSProvider *p, ValveProcFunc handler, ValveProcFunc preHandler,
                                       const QString &command, const QString &respPrefix, int respLen,
                                       ValveRequester requester, int tag)
    {
        return p->makeRequest(handler, preHandler, command, respPrefix, respLen, requester, tag);
    }
    static void sendRead(ValveSProvider *p, const QString &command, int respLen, ValveProcFunc handler,
                         ValveRequester requester, int tag)
    {
        p->sendRead(command, respLen, handler, requester, tag);
    }
    static void sendWrite(ValveSProvider *p, const QString &command, ValveProcFunc handler, bool withStatus,
                          ValveRequester requester, int tag)
    {
        p->sendWrite(command, handler, withStatus, requester, tag);
    }
};
