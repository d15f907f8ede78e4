#include "command/ValveSProvider.h"

void ValveSProvider::staticProcReadValveStatus(ValveResponseDto *pResData)
{
    if (ValveSProvider *provider = providerOf(pResData))
        provider->procReadValveStatus(pResData);
}

void ValveSProvider::procReadValveStatus(ValveResponseDto *pResData)
{
    // Taken whatever follows. Parsing the status line into the live values is added with
    // the status family.
    pResData->mIsProc = true;
}
