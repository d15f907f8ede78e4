#include "fieldbus/DeviceNetEds.h"

#include "base/FileWriterEx.h"
#include "base/TextLines.h"

#include <QDebug>
#include <QFile>

namespace DeviceNetEds {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString productCode(int valveType)
{
    switch (valveType) {
    case 1: return QStringLiteral("100");
    case 2: return QStringLiteral("200");
    default: return QStringLiteral("0");
    }
}

QString productName(int valveType)
{
    switch (valveType) {
    case 1: return quoted(QStringLiteral("RAVELTO_ZOR_BUTTERFLY_VALVE"));
    case 2: return quoted(QStringLiteral("RAVELTO_ZOR_PENDULUM_VALVE"));
    default: return quoted(QStringLiteral("RAVELTO_ZOR_VALVE"));
    }
}

// What a line holding the key gets appended; the keys in the order they are tested.
struct Key
{
    const char *name;
    QString appended;
};

QList<Key> keys(const Inputs &in, const QDateTime &now)
{
    const QString date = now.toString(QStringLiteral("MM-dd-yyyy"));
    const QString time = now.toString(QStringLiteral("hh:mm:ss"));
    auto value = [](const QString &v) { return QStringLiteral(" %1;").arg(v); };
    return {
        {"DescText", value(quoted(QStringLiteral("RAVELTO EDS FILE")))},
        {"CreateDate", value(date)},
        {"CreateTime", value(time)},
        {"ModDate", value(date)},
        {"ModTime", value(time)},
        {"Revision", value(QStringLiteral("0.0"))},
        {"VendCode", value(in.vendorCode)},
        {"VendName", value(quoted(QStringLiteral("RAVELTO")))},
        {"ProdTypeStr", value(quoted(QStringLiteral("Generic")))},
        {"ProdType", value(QStringLiteral("0"))},
        {"ProdCode", value(productCode(in.valveType))},
        {"MajRev", value(QStringLiteral("0"))},
        {"MinRev", value(QStringLiteral("0"))},
        {"ProdName", value(productName(in.valveType))},
        {"Catalog", value(quoted(QStringLiteral("0")))},
        {"Default", value(QStringLiteral("0x0001"))},
        {"PollInfo", value(QStringLiteral("0x0001,1,1"))},
        // The CIP paths: assembly class 4, instance 0x64 (input) or 0x96 (output), attribute 3.
        {"Input1",
         QStringLiteral(" %1,0,0x000F,\"Input Assembly 1\",6,\"20 04 24 64 30 03\",\"%2\";")
             .arg(in.inputBytes)
             .arg(in.inputMembers)},
        {"Output1",
         QStringLiteral(" %1,0,0x000F,\"Output Assembly 2\",6,\"20 04 24 96 30 03\",\"%2\";")
             .arg(in.outputBytes)
             .arg(in.outputMembers)},
    };
}

} // namespace

QStringList lines(const QStringList &templateLines, const Inputs &inputs, const QDateTime &now)
{
    const QList<Key> table = keys(inputs, now);
    QStringList out;
    out.reserve(templateLines.size());
    for (const QString &line : templateLines) {
        QString completed = line;
        for (const Key &key : table) {
            if (line.contains(QLatin1String(key.name))) {
                completed += key.appended;
                break;
            }
        }
        out << completed;
    }
    return out;
}

QStringList splitLines(const QByteArray &utf8)
{
    int skipped = 0;
    QStringList result = TextLines::readable(utf8, &skipped);
    if (skipped > 0)
        qWarning().noquote() << "[DeviceNetEds]template:" << TextLines::skippedText(skipped);
    // An empty template still gives its one (empty) line.
    if (result.isEmpty())
        result << QString();
    return result;
}

Result exportFile(const QString &templatePath, const QString &outputPath, const Inputs &inputs, const QDateTime &now)
{
    QFile templateFile(templatePath);
    if (!templateFile.open(QIODevice::ReadOnly)) {
        qDebug() << "[DeviceNetEds::exportFile] template:" << templatePath << templateFile.errorString();
        return Result::TemplateMissing;
    }
    const QStringList completed = lines(splitLines(templateFile.readAll()), inputs, now);
    templateFile.close();

    QByteArray bytes;
    for (const QString &line : completed)
        bytes += line.toUtf8() + '\n';
    QString error;
    if (FileWriterEx::saveWhole(outputPath, bytes, &error) != FileWriterEx::SaveResult::Saved) {
        qDebug() << "[DeviceNetEds::exportFile] file:" << outputPath << error;
        return Result::OutputFailed;
    }
    return Result::Written;
}

} // namespace DeviceNetEds
