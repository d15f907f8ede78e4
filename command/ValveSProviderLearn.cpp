#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

// The learn family's requests are rows of ValveLearnCommands.h. The pressure-limit reply is
// parsed like the status and goes only to a requester other than the provider; no request
// of the provider's carries its handler.
bool ValveSProvider::procReadLearnPressureLimit(ValveResponseDto *pResData)
{
    return handleRead<ValveResponseLearnPressureLimitDto, &ValveReplyParsers::learnPressureLimit, CacheScope::None,
                      &ValveSProvider::keep, &ValveSProvider::signalEventReadedLearnPressureLimit>(pResData);
}
