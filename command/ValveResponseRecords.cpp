#include "command/ValveResponseRecords.h"

#define VALVE_RECORD_NO_FIELD(type, member, init)

void registerValveResponseMetaTypes()
{
    registerValveLinkMetaTypes();
#define VALVE_RECORD_REGISTER(name, registered, fields) \
    if (registered) \
        qRegisterMetaType<name>(#name);
    VALVE_RESPONSE_RECORDS(VALVE_RECORD_REGISTER, VALVE_RECORD_NO_FIELD)
#undef VALVE_RECORD_REGISTER
}

int valveResponseRecordCount()
{
#define VALVE_RECORD_COUNT(name, registered, fields) +1
    return 0 VALVE_RESPONSE_RECORDS(VALVE_RECORD_COUNT, VALVE_RECORD_NO_FIELD);
#undef VALVE_RECORD_COUNT
}

int valveResponseStartupRecordCount()
{
#define VALVE_RECORD_COUNT(name, registered, fields) +registered
    return 0 VALVE_RESPONSE_RECORDS(VALVE_RECORD_COUNT, VALVE_RECORD_NO_FIELD);
#undef VALVE_RECORD_COUNT
}
