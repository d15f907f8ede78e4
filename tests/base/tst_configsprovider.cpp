#include "base/ConfigSProvider.h"
#include "support/AppLogCapture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

const QString kValveParams = QStringLiteral("config/ui/valve_param.json");
const QString kAssembly = QStringLiteral("config/dnet/assembly.json");

template<typename Row> QList<int> seqsOf(const QList<Row> &rows)
{
    QList<int> seqs;
    for (const auto &row : rows)
        seqs << row.seq;
    return seqs;
}

} // namespace

class TestConfigSProvider : public QObject
{
    Q_OBJECT

    // A fresh one for each test, with nothing beside the executable: a table missing from the base folder is missing.
    std::unique_ptr<IsolatedEnvironment> mEnv;

    // Where a table lies: written with content when present, else a path with nothing there.
    QString placeTable(const QString &relative, bool present, const QByteArray &content) const
    {
        return present ? mEnv->writeFile(relative, content) : mEnv->baseDir() + QLatin1Char('/') + relative;
    }

private slots:
    void init() { mEnv = std::make_unique<IsolatedEnvironment>(); }
    void cleanup() { mEnv.reset(); }

    // Every broken file gives an empty (or partly defaulted) table and one log line that names it.
    void valveParams_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("seqs");
        QTest::addColumn<QStringList>("descs");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << false << QByteArray() << QList<int>() << QStringList()
                                 << "[mivu_debug][ void ConfigSProvider::loadValveParams() ]fail";
        QTest::newRow("empty file") << true << QByteArray("  \n") << QList<int>() << QStringList() << "file is empty";
        QTest::newRow("malformed json") << true << QByteArray("{\"valve params\": [{\"seq\": 1,") << QList<int>()
                                        << QStringList() << "not valid JSON";
        QTest::newRow("top level array") << true << QByteArray("[{\"seq\": 1}]") << QList<int>() << QStringList()
                                         << "not a JSON object";
        QTest::newRow("no member") << true << QByteArray("{\"params\": []}") << QList<int>() << QStringList()
                                   << "no \"valve params\" member";
        QTest::newRow("member not array") << true << QByteArray("{\"valve params\": {\"seq\": 1}}") << QList<int>()
                                          << QStringList() << "\"valve params\" is not an array";
        QTest::newRow("good rows")
            << true
            << QByteArray("{\"other\": 1, \"valve params\": [{\"seq\": 0, \"desc\": \"Zero\", \"x\": 2},"
                          " {\"desc\": \"Two\", \"seq\": 2}]}")
            << QList<int> {0, 2} << QStringList {"Zero", "Two"} << QString();
        QTest::newRow("duplicate seq kept in file order")
            << true
            << QByteArray("{\"valve params\": [{\"seq\": 3, \"desc\": \"first\"}, {\"seq\": 3, \"desc\": \"second\"}]}")
            << QList<int> {3, 3} << QStringList {"first", "second"} << QString();
        QTest::newRow("fractional seq")
            << true
            << QByteArray("{\"valve params\": [{\"seq\": 2.5, \"desc\": \"half\"}, {\"seq\": 4, \"desc\": \"four\"}]}")
            << QList<int> {0, 4} << QStringList {"half", "four"} << "\"seq\" is not a whole number";
        QTest::newRow("seq as text") << true << QByteArray("{\"valve params\": [{\"seq\": \"4\", \"desc\": \"text\"}]}")
                                     << QList<int> {0} << QStringList {"text"} << "\"seq\" is not a whole number";
        QTest::newRow("seq beyond int") << true
                                        << QByteArray("{\"valve params\": [{\"seq\": 1e12, \"desc\": \"big\"}]}")
                                        << QList<int> {0} << QStringList {"big"} << "\"seq\" is not a whole number";
        QTest::newRow("whole number written as 7.0")
            << true << QByteArray("{\"valve params\": [{\"seq\": 7.0, \"desc\": \"seven\"}]}") << QList<int> {7}
            << QStringList {"seven"} << QString();
        QTest::newRow("rows missing keys") << true << QByteArray("{\"valve params\": [{}, {\"seq\": 5, \"desc\": 12}]}")
                                           << QList<int> {0, 5} << QStringList {"", ""} << QString();
        QTest::newRow("row not an object")
            << true << QByteArray("{\"valve params\": [17, {\"seq\": 1, \"desc\": \"one\"}]}") << QList<int> {0, 1}
            << QStringList {"", "one"} << "some rows are not objects";
        QTest::newRow("utf-8 text") << true << QByteArray("{\"valve params\": [{\"seq\": 1, \"desc\": \"압력 µ\"}]}")
                                    << QList<int> {1} << QStringList {QString::fromUtf8("압력 µ")} << QString();
    }
    void valveParams()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, seqs);
        QFETCH(QStringList, descs);
        QFETCH(QString, problem);
        const QString path = placeTable(kValveParams, present, content);

        AppLogCapture log;
        ConfigSProvider::getInstance()->loadValveParams();
        const QList<ValveParamDescRecord> rows = ConfigSProvider::getInstance()->getValveParams();
        QCOMPARE(seqsOf(rows), seqs);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).desc, descs.at(i));
        verifyProblemLine(log.problemLines(path), problem);
    }

    // A load after the file went away empties the table instead of keeping stale rows.
    void reloadAfterRemovalEmpties()
    {
        const QString path = mEnv->writeFile(kValveParams, "{\"valve params\": [{\"seq\": 1, \"desc\": \"one\"}]}");
        ConfigSProvider::getInstance()->loadValveParams();
        const QList<ValveParamDescRecord> before = ConfigSProvider::getInstance()->getValveParams();
        QCOMPARE(before.size(), 1);
        QVERIFY(QFile::remove(path));
        ConfigSProvider::getInstance()->loadValveParams();
        QVERIFY(ConfigSProvider::getInstance()->getValveParams().isEmpty());
        QCOMPARE(before.size(), 1);
    }

    void assemblyRecordFields()
    {
        mEnv->writeFile(kAssembly,
                        "{\"Input Assembly\": [{\"seq\": 1, \"name\": \"Pressure\", \"length\": 2, \"type\": \"INT\","
                        " \"additional infomation\": \"actual\", \"dependent seq\": 2},"
                        " {\"seq\": 2, \"name\": \"Pressure (real)\", \"length\": 4, \"type\": \"REAL\","
                        " \"additional infomation\": \"\", \"dependent seq\": 1}],"
                        " \"Output Assembly\": [{\"seq\": 1, \"name\": \"Mode\", \"length\": 1, \"type\": \"BYTE\"}]}");
        AppLogCapture log;
        ConfigSProvider::getInstance()->loadInterfaceDNetAssembly();
        const QList<DNetAssemblyRecord> inputs = ConfigSProvider::getInstance()->getInputAssemblies();
        const QList<DNetAssemblyRecord> outputs = ConfigSProvider::getInstance()->getOutputAssemblies();
        QCOMPARE(inputs.size(), 2);
        QCOMPARE(inputs.at(0).seq, 1);
        QCOMPARE(inputs.at(0).name, QStringLiteral("Pressure"));
        QCOMPARE(inputs.at(0).length, 2);
        QCOMPARE(inputs.at(0).type, QStringLiteral("INT"));
        QCOMPARE(inputs.at(0).additionalInfo, QStringLiteral("actual"));
        QCOMPARE(inputs.at(0).dependentSeq, 2);
        QCOMPARE(inputs.at(1).dependentSeq, 1);
        QCOMPARE(outputs.size(), 1);
        QCOMPARE(outputs.at(0).name, QStringLiteral("Mode"));
        QCOMPARE(outputs.at(0).additionalInfo, QString());
        QCOMPARE(outputs.at(0).dependentSeq, 0);
        QVERIFY(log.problemLines(QStringLiteral("assembly.json")).isEmpty());
    }

    void assemblyFiles_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("inputSeqs");
        QTest::addColumn<QList<int>>("outputSeqs");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing") << false << QByteArray() << QList<int>() << QList<int>()
                                 << "[mivu_debug][ void ConfigSProvider::loadInterfaceDNetAssembly() ]fail";
        QTest::newRow("malformed") << true << QByteArray("{\"Input Assembly\": [") << QList<int>() << QList<int>()
                                   << "not valid JSON";
        QTest::newRow("only input") << true << QByteArray("{\"Input Assembly\": [{\"seq\": 1}, {\"seq\": 2}]}")
                                    << QList<int> {1, 2} << QList<int>() << "no \"Output Assembly\" member";
        QTest::newRow("duplicate seq")
            << true
            << QByteArray("{\"Input Assembly\": [{\"seq\": 1}, {\"seq\": 1}], \"Output Assembly\": [{\"seq\": 1}]}")
            << QList<int> {1, 1} << QList<int> {1} << QString();
        QTest::newRow("fractional dependent seq")
            << true
            << QByteArray("{\"Input Assembly\": [{\"seq\": 1, \"dependent seq\": 1.5}], \"Output Assembly\": []}")
            << QList<int> {1} << QList<int>() << "\"dependent seq\" is not a whole number";
        QTest::newRow("fractional seq and length")
            << true << QByteArray("{\"Input Assembly\": [], \"Output Assembly\": [{\"seq\": 0.5, \"length\": 2.25}]}")
            << QList<int>() << QList<int> {0} << "\"length\" is not a whole number";
    }
    void assemblyFiles()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, inputSeqs);
        QFETCH(QList<int>, outputSeqs);
        QFETCH(QString, problem);
        const QString path = placeTable(kAssembly, present, content);

        AppLogCapture log;
        ConfigSProvider::getInstance()->loadInterfaceDNetAssembly();
        QCOMPARE(seqsOf(ConfigSProvider::getInstance()->getInputAssemblies()), inputSeqs);
        QCOMPARE(seqsOf(ConfigSProvider::getInstance()->getOutputAssemblies()), outputSeqs);
        verifyProblemLine(log.problemLines(path), problem);
    }

    // The tables we install load without a complaint and keep the rules their dialogs rely on.
    void installedTables()
    {
        mEnv->installConfig();
        AppLogCapture log;
        ConfigSProvider *config = ConfigSProvider::getInstance();
        config->loadValveParams();
        config->loadInterfaceDNetAssembly();
        QVERIFY2(log.problemLines(QStringLiteral("config/")).isEmpty(), qPrintable(log.lines().join('\n')));

        const QList<ValveParamDescRecord> params = config->getValveParams();
        QVERIFY(!params.isEmpty());
        QSet<int> seen;
        for (const auto &row : params) {
            QVERIFY(row.seq >= 0 && row.seq <= 99);
            QVERIFY(!seen.contains(row.seq));
            seen.insert(row.seq);
            QVERIFY(!row.desc.isEmpty());
        }

        // Sequence numbers are the 1-based positions; a dependent entry names a row of the same list
        // that names it back.
        for (const QList<DNetAssemblyRecord> &list : {config->getInputAssemblies(), config->getOutputAssemblies()}) {
            QVERIFY(!list.isEmpty());
            for (int i = 0; i < list.size(); ++i) {
                const DNetAssemblyRecord &row = list.at(i);
                QCOMPARE(row.seq, i + 1);
                QVERIFY(row.length > 0);
                QVERIFY(!row.name.isEmpty() && !row.type.isEmpty());
                if (row.dependentSeq > 0) {
                    QVERIFY(row.dependentSeq <= list.size());
                    QCOMPARE(list.at(row.dependentSeq - 1).dependentSeq, row.seq);
                }
            }
        }
    }

    // The installed serial candidates: one selected, the valve's default line 38400 7E1.
    void installedConnectionOptions()
    {
        mEnv->installConfig();
        QFile file(mEnv->baseDir() + QStringLiteral("/config/connection_option.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isArray());
        QList<QJsonObject> selected;
        for (const QJsonValue &value : doc.array()) {
            const QJsonObject row = value.toObject();
            for (const char *key : {"name", "isSelect", "baudrate", "dataBits", "stopBits", "parity"})
                QVERIFY2(row.contains(QLatin1String(key)), key);
            if (row.value("isSelect").toBool())
                selected << row;
        }
        QVERIFY(doc.array().size() > 1);
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().value("name").toString(), QStringLiteral("38400 7E1"));
        QCOMPARE(selected.first().value("baudrate").toInt(), 38400);
        QCOMPARE(selected.first().value("dataBits").toInt(), 7);
        QCOMPARE(selected.first().value("stopBits").toInt(), 1);
        QCOMPARE(selected.first().value("parity").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestConfigSProvider)
#include "tst_configsprovider.moc"
