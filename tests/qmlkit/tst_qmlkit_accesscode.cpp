#include "app/AccessCode.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// Set ACCESS_CODE_WRITE_DEFAULT=<path> to (re)generate the shipped default file
// config/access_code_default.json for the code "0000" with this test.
class TestAccessCode : public QObject
{
    Q_OBJECT
private slots:
    void checkEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right code") << "4711" << true;
        QTest::newRow("wrong code") << "4712" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("too short") << "471" << false;
        QTest::newRow("too long") << "47110" << false;
        QTest::newRow("letters") << "47a1" << false;
        QTest::newRow("blank around") << " 4711" << false;
        QTest::newRow("non-ascii digits") << QString::fromUtf8("\u0664\u0667\u0661\u0661") << false;
    }
    void checkEntries()
    {
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        TestEnvironment env;
        QVERIFY(AccessCode::setCode("4711"));
        AccessCode code;
        QCOMPARE(code.check(entry), accepted);
    }

    // The code is kept as a salted hash, never in the clear, with a new salt per write.
    void storedAsSaltedHash()
    {
        TestEnvironment env;
        QVERIFY(AccessCode::setCode("4711"));
        QFile file(AccessCode::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray first = file.readAll();
        file.close();
        QVERIFY(!first.contains("4711"));
        const QJsonObject obj = QJsonDocument::fromJson(first).object();
        QCOMPARE(obj.value("algorithm").toString(), QString("PBKDF2-SHA256"));
        QCOMPARE(QByteArray::fromBase64(obj.value("salt").toString().toLatin1()).size(), int(AccessCode::kSaltBytes));

        QVERIFY(AccessCode::setCode("4711"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject again = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(again.value("salt") != obj.value("salt"));
        QVERIFY(again.value("hash") != obj.value("hash"));
    }

    void setNewCodeReplacesOld()
    {
        TestEnvironment env;
        QVERIFY(AccessCode::setCode("1234"));
        QVERIFY(AccessCode::setCode("9876"));
        AccessCode code;
        QVERIFY(code.check("9876"));
        QVERIFY(!code.check("1234"));
    }

    void setInvalidCodeKeepsOld_data()
    {
        QTest::addColumn<QString>("newCode");
        QTest::newRow("three digits") << "123";
        QTest::newRow("five digits") << "12345";
        QTest::newRow("letters") << "12ab";
        QTest::newRow("empty") << "";
    }
    void setInvalidCodeKeepsOld()
    {
        QFETCH(QString, newCode);
        TestEnvironment env;
        QVERIFY(AccessCode::setCode("1234"));
        QString error;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("\\[AccessCode\\]\\[setCode\\].*four digits"));
        QVERIFY(!AccessCode::setCode(newCode, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(AccessCode().check("1234"));
    }

    // A file that cannot be written is reported, never shown as success.
    void setCodeUnwritableFails()
    {
        TestEnvironment env;
        const QString blocker = env.writeFile("config", "not a folder");
        QString error;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("\\[AccessCode\\]\\[setCode\\].*cannot write"));
        QVERIFY(!AccessCode::setCodeInFile("1234", blocker + "/access_code.json", &error));
        QVERIFY(error.contains("cannot write"));
    }

    void brokenFileAcceptsNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("logPattern");
        const QString malformed = "access code file is malformed";
        const QByteArray good = AccessCode::makeRecord("0000", QByteArray(16, 'x'), 1000);
        QJsonObject obj = QJsonDocument::fromJson(good).object();
        auto variant = [&](const char *key, const QJsonValue &value) {
            QJsonObject o = obj;
            if (value.isUndefined())
                o.remove(key);
            else
                o.insert(key, value);
            return QJsonDocument(o).toJson();
        };
        QTest::newRow("missing") << QByteArray() << "access code file missing";
        QTest::newRow("not json") << QByteArray("0000") << malformed;
        QTest::newRow("array") << QByteArray("[1,2]") << malformed;
        QTest::newRow("empty object") << QByteArray("{}") << malformed;
        QTest::newRow("no hash") << variant("hash", QJsonValue::Undefined) << malformed;
        QTest::newRow("short hash") << variant("hash", "AAAA") << malformed;
        QTest::newRow("no salt") << variant("salt", "") << malformed;
        QTest::newRow("other algorithm") << variant("algorithm", "MD5") << malformed;
        QTest::newRow("too few iterations") << variant("iterations", 1) << malformed;
        QTest::newRow("too many iterations") << variant("iterations", 2000000000) << malformed;
    }
    void brokenFileAcceptsNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, logPattern);
        TestEnvironment env;
        const EmptyInstallDir install; // no shipped default to fall back on
        if (!content.isNull())
            env.writeFile("config/access_code.json", content);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(logPattern));
        QVERIFY(!AccessCode().check("0000"));
    }

    // The shipped default is the code "0000".
    void shippedDefaultIsZeros()
    {
        const QString shipped = QCoreApplication::applicationDirPath() + "/config/access_code_default.json";
        QVERIFY2(QFile::exists(shipped), qPrintable(shipped));
        QVERIFY(AccessCode::checkFile("0000", shipped));
        QVERIFY(!AccessCode::checkFile("0001", shipped));
    }

    // Until a code is set the shipped default applies; a set code replaces it without touching the
    // default's file; a broken set file accepts nothing rather than falling back to "0000".
    void setCodeTakesOverFromTheDefault()
    {
        TestEnvironment env; // an empty base folder: the default comes from beside the executable
        QCOMPARE(AccessCode::filePath(), AccessCode::defaultFilePath());
        QVERIFY(AccessCode().check("0000"));

        const QByteArray shipped = readFile(AccessCode::defaultFilePath());
        QVERIFY(AccessCode::setCode("4711"));
        QCOMPARE(AccessCode::filePath(), env.baseDir() + "/config/access_code.json");
        QVERIFY(AccessCode().check("4711"));
        QVERIFY(!AccessCode().check("0000"));
        QFile f(AccessCode::defaultFilePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), shipped);

        env.writeFile("config/access_code.json", "{ broken");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("access code file is malformed"));
        QVERIFY(!AccessCode().check("0000"));
    }

    void writeDefaultFile()
    {
        const QString target = qEnvironmentVariable("ACCESS_CODE_WRITE_DEFAULT");
        if (target.isEmpty())
            QSKIP("set ACCESS_CODE_WRITE_DEFAULT to regenerate the shipped default");
        QVERIFY(AccessCode::setCodeInFile("0000", target));
    }
};

QTEST_GUILESS_MAIN(TestAccessCode)
#include "tst_qmlkit_accesscode.moc"
