#pragma once

#include "command/ValveResponseRecords.h"

#include <QString>

// Byte-level pieces of the DeviceNet module's commands and replies; pure functions, no
// provider state, so tests feed them text.
namespace DeviceNetCodec {

// The whole text as an unsigned hexadecimal number of at most 32 bits, either case; anything
// else (empty, a blank, a sign, "0x", more than eight digits) is no number: ok false, 0.
quint32 hexValue(const QString &text, bool *ok = nullptr);

// A gain on the wire: an IEEE 754 single as exactly eight hexadecimal digits, most significant
// byte first. A text of any other form decodes to 0; the encoding is lower case.
double gainFromText(const QString &text);
QString gainToText(double value);

// "s:2601" / "s:2611": head + function + polarity + activation + "000", one digit each. A code
// outside 0..9 would shift the digits after it: ok false (the command is not to be sent).
QString digitalConfigCommand(const QString &head, int activation, int function, int polarity, bool *ok = nullptr);

// Reply fillers, each (trimmed payload, record).
// "a:72500001": the first two characters, hexadecimal.
void mac(const QString &payload, ValveResponseInterfaceConfigDNetMacDto &record);
// "a:72500002": the first two characters, hexadecimal.
void baudrate(const QString &payload, ValveResponseInterfaceConfigDNetBaudrateDto &record);
// "i:2601", "i:2611": function at 0, polarity at 1, activation at 2.
template<typename Record> void digitalConfig(const QString &payload, Record &record);
// "i:40": the input's state at 1, the output's at 3.
void status(const QString &payload, ValveResponseInterfaceStatusDNetDto &record);
// The attribute texts, the module's identity: the payload as it is.
template<typename Record> void text(const QString &payload, Record &record)
{
    record.mValue = payload;
}

} // namespace DeviceNetCodec
