#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The EtherCAT device description (XML) exported from a template: every element of the template
// is copied as it stands, except the <DataType> beside each process-data item's <Name>, whose
// lowest place marker ("%1") gets the item's data type ("REAL" for 1, "DINT" otherwise).
namespace EtherCATDescription {

constexpr int kItems = 12;

// The <Name> text of process-data item 0..kItems-1.
QString itemName(int item);

enum class Result { Written, TemplateMissing, TemplateLacks, OutputFailed };

// The description for dataTypes (item order) from the template's bytes. TemplateLacks when the
// template is not well-formed XML or an item has no <Name> with a <DataType> holding a marker
// beside it; *error then names what is missing.
Result fill(const QByteArray &templateBytes, const QList<int> &dataTypes, QByteArray *out, QString *error);

// Fills the template file and writes the description to outputPath whole, or leaves it as it was.
// The reason of a failure is logged and goes to *error.
Result exportFile(const QString &templatePath, const QString &outputPath, const QList<int> &dataTypes, QString *error);

} // namespace EtherCATDescription
