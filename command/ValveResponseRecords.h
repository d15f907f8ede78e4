#pragma once

#include "command/ValveResponseRecordTable.h"
#include "link/ValveResponseDto.h"

#include <QMetaType>
#include <QString>

// Each typed reply record is the reply it was built from plus the values parsed from it.
// A handler copies the reply in (the explicit constructor) and fills the own fields only
// when the reply succeeded.
#define VALVE_RECORD_FIELD_DECL(type, member, init) type member = init;
#define VALVE_RECORD_CLASS(name, registered, fields) \
    class name : public ValveResponseDto \
    { \
    public: \
        name() = default; \
        explicit name(const ValveResponseDto &reply) : ValveResponseDto(reply) { } \
        fields \
    };

VALVE_RESPONSE_RECORDS(VALVE_RECORD_CLASS, VALVE_RECORD_FIELD_DECL)

#undef VALVE_RECORD_CLASS
#undef VALVE_RECORD_FIELD_DECL

#define VALVE_RECORD_METATYPE(name, registered, fields) Q_DECLARE_METATYPE(name)
#define VALVE_RECORD_NO_FIELD(type, member, init)
VALVE_RESPONSE_RECORDS(VALVE_RECORD_METATYPE, VALVE_RECORD_NO_FIELD)
#undef VALVE_RECORD_METATYPE
#undef VALVE_RECORD_NO_FIELD

// Registers, in this order, ValveRequestDto, ValveResponseDto and the 48 records that must be
// known before the first queued call. main calls it once before loading the main window;
// the other records are registered when the meta-type system first asks for them.
void registerValveResponseMetaTypes();

// How many records the table declares, and how many of them start-up registers.
int valveResponseRecordCount();
int valveResponseStartupRecordCount();
