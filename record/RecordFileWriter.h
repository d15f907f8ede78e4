#pragma once

#include "record/RecordData.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// Lays out a record file: 18 header lines, then one row per sample, UTF-8, LF line ends.
// Pure and re-entrant: it touches nothing but its arguments, the target file and the
// read-only pressure-unit table (a function-local static, safely built on first use),
// so a model can run save() in a worker thread on a copy of its record.
class RecordFileWriter
{
public:
    // Writes the whole file or nothing: missing folders are created, the content goes
    // to a temporary file that replaces the target only when everything was written.
    // False (logged, and described in *errorText when given) if the file could not be
    // written; an existing file at path is then left unchanged.
    static bool save(const QString &path, const RecordData &data, QString *errorText = nullptr);

    // The file's bytes, as save() writes them.
    static QByteArray format(const RecordData &data);

    // Writes the file's bytes to an open device; false when a write fails.
    static bool write(QIODevice &device, const RecordData &data);

    // "<baseDir>/yyyy-MM-dd-hh-mm-ss.txt" with the local time of now: the name of a
    // manual record saved without a path.
    static QString defaultFilePath(const QString &baseDir, const QDateTime &now);

    // -14 for x <= 0 (or not finite), otherwise log10(x) rounded half away from zero.
    static int decadeOf(double x);
};
