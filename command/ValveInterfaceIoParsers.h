#pragma once

#include "command/ValveResponseRecords.h"

#include <QString>

// Parsers of the logic I/O and serial interface replies, each (payload, record). A field
// that is missing or no number reads 0.
namespace ValveReplyParsers {

// "i:20", logic layout: five digits.
void interfaceConfigLogic(const QString &payload, ValveResponseInterfaceConfigLogicDto &record);
// "x:02": a signed count of 0.00001 V in 0-7, then twelve state digits.
void interfaceStatusLogic(const QString &payload, ValveResponseInterfaceStatusLogicDto &record);
// "i:20", serial layout: eight digits; the second answer is on the wire last.
void interfaceConfigRS232(const QString &payload, ValveResponseInterfaceConfigRS232Dto &record);
// "i:22": mode, three address digits, duplex, termination.
void interfaceConfigRS485(const QString &payload, ValveResponseInterfaceConfigRS485Dto &record);
// "i:21": position range digit, then the pressure range in 1-7.
void interfaceConfigRS232Range(const QString &payload, ValveResponseInterfaceConfigRS232RangeDto &record);
// "i:40": four state digits.
void interfaceStatusRS232(const QString &payload, ValveResponseInterfaceStatusRS232Dto &record);

} // namespace ValveReplyParsers
