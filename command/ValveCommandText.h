#pragma once

#include <QString>

// Byte-level pieces of command texts and replies; pure functions, no provider state.
namespace ValveCommandText {

// Decimal, left-padded with "0" to width, a minus sign first and counted in the width
// (-5 in width 6 is "-00005"). A value that does not fit is refused: ok is set to false and
// the result is empty, so a builder never sends a field that would shift the fields after it.
// Width 0 writes the number as it is.
QString number(qint64 value, int width, bool *ok = nullptr);
// True when the value fits its field as number() writes it.
bool fits(qint64 value, int width);

// Value forms of the indexed writes (ValveCommandRows.h): a text as given; one digit (0..9)
// followed by "00000".
inline QString asGiven(const QString &text, bool *ok)
{
    *ok = true;
    return text;
}
QString digitThenZeros(int digit, bool *ok);
// Forms of the value writes that never refuse: decimal as it is; zero-padded to Width as
// number() writes it, a wider number as it is.
inline QString decimal(int value, bool *ok)
{
    *ok = true;
    return QString::number(value);
}
template<int Width> QString paddedOrWhole(qint64 value, bool *ok)
{
    bool fits = false;
    const QString digits = number(value, Width, &fits);
    *ok = true;
    return fits ? digits : QString::number(value);
}

// One-character list index: 0..9 as the digit, 10 and above as "A" + (index - 10).
QString indexChar(int index);

// Valve-parameter value text: six lower-case hexadecimal digits, zero-padded, for a value of 0
// or more ("00001a"); "-" and the magnitude as five digits for a negative one ("-0000f"). A value
// that needs more room (above 0xFFFFFF, below -0xFFFFF) is refused: ok false, empty text.
QString valveParamText(qint64 value, bool *ok = nullptr);
// A reply's value text read back: hexadecimal, and a text holding "-" is read with the "-" as
// "0" and negated. ok false (and 0) for anything else.
qint64 valveParamValue(const QString &text, bool *ok = nullptr);

// The reply's payload after its prefix, trimmed at both ends.
QString payload(const QString &response, const QString &prefix);

// Strict decimal: an optional sign and digits only; false for anything else or overflow.
bool parseDecimal(const QChar *begin, const QChar *end, qint64 *value);
// Characters [pos, pos + len) of text (cut at its end) as a decimal number; a field that is
// missing or is not a number gives fallback.
qint64 longField(const QString &text, int pos, int len, qint64 fallback = 0);
int intField(const QString &text, int pos, int len, int fallback = 0);
// One character as a decimal digit; missing or not a digit gives 0.
int digitAt(const QString &text, int pos);
// One character as a digit of base 36 ("A"/"a" 10 ... "Z"/"z" 35); missing or any other
// character gives 0, so a field never carries a negative code into an enumeration.
int hexAt(const QString &text, int pos);

} // namespace ValveCommandText
