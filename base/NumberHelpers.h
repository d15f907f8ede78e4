#pragma once

#include <QString>

// The first character of the text read as a digit of base 36: "0"-"9" give 0-9, "A"-"Z" and "a"-"z"
// give 10-35. There is no error result: any other character gives its code - 87 (an empty text -87),
// so callers pass only texts that begin with a hexadecimal digit.
int hexDigitValue(const QString &text);

// A decimal text of the valve ("1.5000", " 0.150") as a number, read in the C locale whatever
// the user's locale; a text that is no number (or no finite one) reads as 0.
double decimalTextValue(const QString &text);
