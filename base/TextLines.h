#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of the program's UTF-8 text files, as every reader of them takes them: LF or CR LF
// ends a line, the last line end ends the last line, and a line holding any other control
// character (a NUL, a lone CR, an escape …; a tab is text) is no line of the file: readers skip
// it and say how many they skipped, rather than stopping or passing it on.
namespace TextLines {

// Every line, line ends removed; a NUL is kept as a character.
QStringList split(const QByteArray &utf8);
// The lines without a control character; the others are counted in *skipped (when given).
QStringList readable(const QByteArray &utf8, int *skipped);

bool hasControl(const QString &line);
// The same for a line's UTF-8 bytes, line end removed.
bool hasControl(const char *p, qsizetype size);

// The whole file; false (with the reason in *errorText when given) when it cannot be opened or
// read to its end.
bool readFile(const QString &path, QByteArray *bytes, QString *errorText = nullptr);

// "" for none, else what a dialog shows: "2 lines with control characters skipped".
QString skippedText(int skipped);

} // namespace TextLines
