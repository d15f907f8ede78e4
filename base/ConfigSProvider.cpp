#include "base/ConfigSProvider.h"

#include "base/AppPaths.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <exception>
#include <limits>

namespace {

// Collects what is wrong with one table file, so that a load logs it once.
class TableProblems
{
public:
    void add(const QString &problem)
    {
        if (!mProblems.contains(problem))
            mProblems << problem;
    }
    void log(const char *where, const QString &path) const
    {
        if (!mProblems.isEmpty())
            qDebug() << where << path << qUtf8Printable(mProblems.join(QStringLiteral("; ")));
    }

private:
    QStringList mProblems;
};

// Opens and parses a table; false when there is no JSON object to read rows from.
// An unreadable file is logged at once as the caller's "]fail" line.
bool readTable(const QString &path, const char *signature, TableProblems &problems, QJsonObject &table)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[mivu_debug][" << signature << "]fail" << path << file.errorString();
        return false;
    }
    const QByteArray content = file.readAll();
    file.close();

    if (content.trimmed().isEmpty()) {
        problems.add(QStringLiteral("file is empty"));
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        problems.add(QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
        return false;
    }
    if (!doc.isObject()) {
        problems.add(QStringLiteral("top level is not a JSON object"));
        return false;
    }
    table = doc.object();
    return true;
}

QJsonArray tableArray(const QJsonObject &table, const QString &member, TableProblems &problems)
{
    const QJsonValue value = table.value(member);
    if (value.isUndefined())
        problems.add(QStringLiteral("no \"%1\" member").arg(member));
    else if (!value.isArray())
        problems.add(QStringLiteral("\"%1\" is not an array").arg(member));
    return value.toArray();
}

// A whole JSON number; a fraction, a text or anything else gives 0.
int wholeNumber(const QJsonObject &row, const QString &key, TableProblems &problems)
{
    const QJsonValue value = row.value(key);
    if (value.isUndefined())
        return 0;
    const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!value.isDouble() || std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        problems.add(QStringLiteral("\"%1\" is not a whole number in some rows (read as 0)").arg(key));
        return 0;
    }
    return static_cast<int>(number);
}

QJsonObject rowObject(const QJsonValue &value, TableProblems &problems)
{
    if (!value.isObject())
        problems.add(QStringLiteral("some rows are not objects"));
    return value.toObject();
}

DNetAssemblyRecord assemblyRecord(const QJsonObject &row, TableProblems &problems)
{
    DNetAssemblyRecord record;
    record.seq = wholeNumber(row, QStringLiteral("seq"), problems);
    record.length = wholeNumber(row, QStringLiteral("length"), problems);
    record.name = row.value(QStringLiteral("name")).toString();
    record.type = row.value(QStringLiteral("type")).toString();
    record.additionalInfo = row.value(QStringLiteral("additional infomation")).toString();
    record.dependentSeq = wholeNumber(row, QStringLiteral("dependent seq"), problems);
    return record;
}

} // namespace

ConfigSProvider *ConfigSProvider::getInstance()
{
    static ConfigSProvider *const instance = new ConfigSProvider();
    return instance;
}

void ConfigSProvider::loadValveParams()
{
    const char *const signature = "void ConfigSProvider::loadValveParams()";
    const QString path = AppPaths::readPath(QStringLiteral("config/ui/valve_param.json"));
    mValveParams.clear();

    TableProblems problems;
    try {
        QJsonObject table;
        if (readTable(path, signature, problems, table)) {
            const QJsonArray rows = tableArray(table, QStringLiteral("valve params"), problems);
            for (const QJsonValue &value : rows) {
                const QJsonObject row = rowObject(value, problems);
                ValveParamDescRecord record;
                record.seq = wholeNumber(row, QStringLiteral("seq"), problems);
                record.desc = row.value(QStringLiteral("desc")).toString();
                mValveParams.append(record);
            }
        }
    } catch (const std::exception &) {
        qDebug() << "[mivu_debug][" << signature << "]exception";
    }
    problems.log("[ConfigSProvider::loadValveParams]", path);
}

void ConfigSProvider::loadInterfaceDNetAssembly()
{
    const char *const signature = "void ConfigSProvider::loadInterfaceDNetAssembly()";
    const QString path = AppPaths::readPath(QStringLiteral("config/dnet/assembly.json"));
    mInputAssemblies.clear();
    mOutputAssemblies.clear();

    TableProblems problems;
    try {
        QJsonObject table;
        if (readTable(path, signature, problems, table)) {
            const QJsonArray inputs = tableArray(table, QStringLiteral("Input Assembly"), problems);
            for (const QJsonValue &value : inputs)
                mInputAssemblies.append(assemblyRecord(rowObject(value, problems), problems));
            const QJsonArray outputs = tableArray(table, QStringLiteral("Output Assembly"), problems);
            for (const QJsonValue &value : outputs)
                mOutputAssemblies.append(assemblyRecord(rowObject(value, problems), problems));
        }
    } catch (const std::exception &) {
        qDebug() << "[mivu_debug][" << signature << "]exception";
    }
    problems.log("[ConfigSProvider::loadInterfaceDNetAssembly]", path);
}
