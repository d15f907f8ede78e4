#pragma once

#include "base/FileWriterEx.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The learned-parameter file: UTF-8 text, one line per entry, the entry's three index digits,
// "," and its eight value characters ("042,00012345"), lines ended by LF.
namespace LearnParamFile {

// The entry text of every line, "," removed; lines may end with LF or CR LF. Lines holding a
// control character are left out and counted in *skipped (when given).
QStringList entryTexts(const QByteArray &content, int *skipped = nullptr);
// One line for each entry text, "," after its index.
QByteArray format(const QStringList &texts);
using SaveResult = FileWriterEx::SaveResult;
// Writes the whole file or nothing, creating missing folders; an existing file stays as it was
// when the write fails. The reason of a failure goes to *errorText.
SaveResult save(const QString &path, const QStringList &texts, QString *errorText = nullptr);

} // namespace LearnParamFile
