#pragma once

#include <QString>

// Byte-level pieces of command texts and replies; pure functions, no provider state.
namespace ValveCommandText {

// Decimal, left-padded with "0" to width, a minus sign first and counted in the width
// (-5 in width 6 is "-00005"). A value that does not fit is refused: ok is set to false and
// the result is empty, so a builder never sends a field that would shift the fields after it.
QString number(qint64 value, int width, bool *ok = nullptr);
// True when the value fits its field as number() writes it.
bool fits(qint64 value, int width);

// One-character list index: 0..9 as the digit, 10 and above as "A" + (index - 10).
QString indexChar(int index);

// The reply's payload after its prefix, trimmed at both ends.
QString payload(const QString &response, const QString &prefix);
// Characters [pos, pos + len) of text read as a decimal int (leading minus allowed);
// missing or not a number gives fallback.
int intField(const QString &text, int pos, int len, int fallback = 0);
qint64 longField(const QString &text, int pos, int len, qint64 fallback = 0);
// Whole text as a decimal int; ok false when it is not one.
int toInt(const QString &text, bool *ok = nullptr);

} // namespace ValveCommandText
