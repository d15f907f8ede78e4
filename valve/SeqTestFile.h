#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The sequence file: UTF-8 text, line 1 the target number of cycles, then one step a line,
// "command;delay;type". Plain text handling only; the sequencer's model makes the steps.
class SeqTestFile
{
public:
    struct Line
    {
        QString command; // the command field as written
        int delayMSec = 0;
        int itemType = 3;
        // Position and pressure lines: the percent read from the command after its head.
        double percent = 0.0;
    };
    struct Content
    {
        int targetCycles = 0;
        QList<Line> steps;
        // Lines holding a control character: left out (a first line so gives a target of 0).
        int skippedLines = 0;
    };

    // LF or CR LF line ends. A first line that is no 32-bit decimal gives a target of 0; empty
    // step lines and lines without ";" are skipped; a delay or type that is not a decimal is 0.
    // A line holding a control character is skipped and counted.
    static Content parse(const QByteArray &bytes);
    // Line 1 and one line per step, each ended by "\n"; steps with an empty command are left out.
    static QByteArray format(qlonglong targetCycles, const QList<Line> &steps);
    // Writes the bytes whole or not at all, making the folder first; an existing file is kept
    // as it was when the save fails. False with the reason in error.
    static bool save(const QString &path, const QByteArray &bytes, QString *error);
};
