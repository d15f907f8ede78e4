// "quorvane --set-file-server HOST[:PORT] USER" run as a child process, the password on its
// standard input. Here no secret store runs: host, port and user are stored, the password never.
#include "support/TestEnvironment.h"
#include "update/FileServerSettings.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSetFileServer : public QObject
{
    Q_OBJECT

private slots:
    void hostAndPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host") << "ftp.example" << true << "ftp.example" << 10021;
        QTest::newRow("host and port") << "10.1.2.3:2121" << true << "10.1.2.3" << 2121;
        QTest::newRow("v6 in brackets") << "[::1]:21" << true << "::1" << 21;
        QTest::newRow("v6 without a port") << "[fe80::1]" << true << "fe80::1" << 10021;
        QTest::newRow("port out of range") << "host:65536" << false << "" << 0;
        QTest::newRow("port not a number") << "host:ftp" << false << "" << 0;
        QTest::newRow("no host") << ":2121" << false << "" << 0;
        QTest::newRow("user info in it") << "eng@host" << false << "" << 0;
    }
    void hostAndPort()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString gotHost;
        int gotPort = 0;
        QCOMPARE(FileServerSettings::parseHostPort(text, &gotHost, &gotPort), ok);
        if (ok) {
            QCOMPARE(gotHost, host);
            QCOMPARE(gotPort, port);
        }
    }

    // Every failure says why, exits non-zero, stores nothing and never shows the password.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("why");
        const QString set = "--set-file-server";
        QTest::newRow("no user") << QStringList({set, "127.0.0.1:2121"}) << QByteArray("s3cr3t-pw\n")
                                 << "HOST[:PORT] USER";
        QTest::newRow("bad port") << QStringList({set, "127.0.0.1:99999", "eng"}) << QByteArray("s3cr3t-pw\n")
                                  << "not a host";
        QTest::newRow("no password") << QStringList({set, "127.0.0.1", "eng"}) << QByteArray("\n")
                                     << "no password given";
    }
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, why);
        TestEnvironment base;
        QTemporaryDir config;
        QString out;
        QCOMPARE(run(base, config, args, input, &out), 1);
        QVERIFY2(out.contains(why), qPrintable(out));
        QVERIFY(!out.contains("s3cr3t"));
        QSettings store(settingsFile(config), QSettings::IniFormat);
        QVERIFY2(!store.contains("file_server/host"), qPrintable(store.fileName()));
    }

    // Without a secret store the server is still set: the password is dropped, and the output
    // says that the firmware update will ask for it.
    void noSecretStoreKeepsTheRest()
    {
        TestEnvironment base;
        QTemporaryDir config;
        QString out;
        QCOMPARE(run(base, config, {"--set-file-server", "127.0.0.1:2121", "eng"}, "s3cr3t-pw\n", &out), 0);
        QVERIFY2(out.contains("no secret store is running") && out.contains("asks for the password"), qPrintable(out));
        QVERIFY(!out.contains("s3cr3t"));
        QSettings store(settingsFile(config), QSettings::IniFormat);
        QCOMPARE(store.value("file_server/host").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(store.value("file_server/port").toInt(), 2121);
        QCOMPARE(store.value("file_server/user").toString(), QStringLiteral("eng"));
        QFile file(settingsFile(config));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("s3cr3t"));
    }

private:
    static QString settingsFile(const QTemporaryDir &config) { return config.path() + "/ravelto/TIBR.conf"; }

    // The program's exit code; out gets what it printed.
    static int run(const TestEnvironment &base, const QTemporaryDir &config, const QStringList &args,
                   const QByteArray &input, QString *out)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VALVE_APP_DIR", base.baseDir());
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        env.remove("DISPLAY");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationDirPath() + "/quorvane", args);
        if (!process.waitForStarted())
            return -1;
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        *out = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    }
};

QTEST_GUILESS_MAIN(TestSetFileServer)
#include "tst_setfileserver.moc"
