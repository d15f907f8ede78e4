#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The EDS device description of the valve's DeviceNet module, made from a template: each
// template line that holds one of the export's keys gets that key's value appended, every
// other line is copied as it is.
namespace DeviceNetEds {

struct Inputs
{
    int valveType = 0; // 1 butterfly, 2 pendulum, any other: not known
    QString vendorCode = QStringLiteral("0");
    int inputBytes = 0;
    QString inputMembers; // the selected members' names, joined with ","
    int outputBytes = 0;
    QString outputMembers;
};

// The template's lines, completed; pure.
QStringList lines(const QStringList &templateLines, const Inputs &inputs, const QDateTime &now);

// A text file's lines without their line ends (LF or CR LF); an empty file is one empty line.
// Lines holding a control character are left out (logged).
QStringList splitLines(const QByteArray &utf8);

enum class Result { Written, OutputFailed, TemplateMissing };
// Reads the template first, then writes the whole file at once or not at all; a missing
// template leaves the output file as it was. Missing folders of the output are created.
Result exportFile(const QString &templatePath, const QString &outputPath, const Inputs &inputs, const QDateTime &now);

} // namespace DeviceNetEds
