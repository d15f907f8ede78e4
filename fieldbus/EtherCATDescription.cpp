#include "fieldbus/EtherCATDescription.h"

#include "base/FileWriterEx.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace EtherCATDescription {

namespace {

const char *const kNames[kItems] = {
    "Pressure",
    "Pressure sensor 1",
    "Pressure sensor 2",
    "Position",
    "Target position",
    "Cluster valve position",
    "Pressure setpoint",
    "Position setpoint",
    "Pressure alignment setpoint",
    "External digital pressure sensor 1",
    "External digital pressure sensor 2",
    "Cluster valve freeze position setpoint",
};

bool hasMarker(const QString &text)
{
    static const QRegularExpression kMarker(QStringLiteral("%\\d"));
    return text.contains(kMarker);
}

// Of each element: the text of its <Name> child and its <DataType> child (number and text).
struct Parent
{
    QString name;
    int dataType = -1;
    QString dataTypeText;
};

// Which <DataType> (by its number in document order) belongs to which item.
bool mapDataTypes(const QByteArray &templateBytes, QHash<int, int> *itemOf, QString *error)
{
    QXmlStreamReader reader(templateBytes);
    QVector<Parent> open;
    QVector<bool> found(kItems, false);
    int dataTypes = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && !open.isEmpty() && reader.name() == QLatin1String("Name")) {
            open.last().name = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (reader.isStartElement() && !open.isEmpty() && reader.name() == QLatin1String("DataType")) {
            open.last().dataType = dataTypes++;
            open.last().dataTypeText = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (reader.isStartElement()) {
            open.append(Parent());
        } else if (reader.isEndElement()) {
            const Parent parent = open.takeLast();
            for (int item = 0; item < kItems; ++item) {
                if (parent.name != QLatin1String(kNames[item]))
                    continue;
                if (parent.dataType < 0 || !hasMarker(parent.dataTypeText)) {
                    *error = QStringLiteral("the template has no <DataType> with a place marker beside <Name>%1</Name>")
                                 .arg(parent.name);
                    return false;
                }
                itemOf->insert(parent.dataType, item);
                found[item] = true;
            }
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("the template is not well-formed XML (line %1: %2)")
                     .arg(reader.lineNumber())
                     .arg(reader.errorString());
        return false;
    }
    const int missing = found.indexOf(false);
    if (missing >= 0) {
        *error = QStringLiteral("the template has no <Name>%1</Name>").arg(QLatin1String(kNames[missing]));
        return false;
    }
    return true;
}

} // namespace

QString itemName(int item)
{
    return item >= 0 && item < kItems ? QLatin1String(kNames[item]) : QString();
}

Result fill(const QByteArray &templateBytes, const QList<int> &dataTypes, QByteArray *out, QString *error)
{
    QHash<int, int> itemOf;
    if (!mapDataTypes(templateBytes, &itemOf, error))
        return Result::TemplateLacks;

    out->clear();
    QXmlStreamReader reader(templateBytes);
    QXmlStreamWriter writer(out);
    int dataTypeNo = 0;
    int depth = 0;
    // The depth of the <Name> or <DataType> being copied, or -1.
    int inside = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartDocument:
            // Without a declaration in the template there is none in the output.
            if (reader.documentVersion().isEmpty())
                continue;
            // writeCurrentToken() would add a standalone declaration the template may not have.
            if (reader.isStandaloneDocument())
                writer.writeStartDocument(reader.documentVersion().toString(), true);
            else
                writer.writeStartDocument(reader.documentVersion().toString());
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            writer.writeCurrentToken(reader);
            // As the mapping counts them: nothing inside a <Name> or a <DataType> counts.
            const bool counts = depth > 1 && inside < 0;
            const bool isName = reader.name() == QLatin1String("Name");
            const bool isDataType = reader.name() == QLatin1String("DataType");
            if (counts && (isName || isDataType))
                inside = depth;
            if (counts && isDataType) {
                const auto item = itemOf.constFind(dataTypeNo++);
                if (item != itemOf.constEnd()) {
                    const QString type = dataTypes.value(*item) == 1 ? QStringLiteral("REAL") : QStringLiteral("DINT");
                    writer.writeCharacters(reader.readElementText(QXmlStreamReader::IncludeChildElements).arg(type));
                    writer.writeEndElement();
                    --depth;
                    inside = -1;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == inside)
                inside = -1;
            --depth;
            writer.writeCurrentToken(reader);
            break;
        // Ending the document would add a line end of its own.
        case QXmlStreamReader::EndDocument: break;
        default: writer.writeCurrentToken(reader); break;
        }
        // The reader keeps no white space outside the root element: one line end after each item there.
        if (depth == 0 && reader.tokenType() != QXmlStreamReader::EndDocument)
            writer.writeCharacters(QStringLiteral("\n"));
    }
    return Result::Written;
}

Result exportFile(const QString &templatePath, const QString &outputPath, const QList<int> &dataTypes, QString *error)
{
    QFile templateFile(templatePath);
    Result result = Result::TemplateMissing;
    QByteArray bytes;
    if (!templateFile.open(QIODevice::ReadOnly)) {
        *error = templateFile.errorString();
    } else {
        const QByteArray templateBytes = templateFile.readAll();
        if (templateFile.error() != QFileDevice::NoError)
            *error = templateFile.errorString();
        else
            result = fill(templateBytes, dataTypes, &bytes, error);
    }
    if (result == Result::Written &&
        FileWriterEx::saveWhole(outputPath, bytes, error) != FileWriterEx::SaveResult::Saved)
        result = Result::OutputFailed;
    if (result != Result::Written) {
        qWarning().noquote() << "[EtherCATDescription]not exported:"
                             << (result == Result::OutputFailed ? outputPath : templatePath) << *error;
    }
    return result;
}

} // namespace EtherCATDescription
