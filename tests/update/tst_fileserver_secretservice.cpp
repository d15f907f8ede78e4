// The file server's login through the desktop's secret store: run under a Secret Service of its
// own (tests/support/with-secret-service.sh), the password typed into "--set-file-server" is
// kept there, never in the settings file, and the downloader logs in with it.
#include "base/LocalSettingSProvider.h"
#include "support/FtpTestServer.h"
#include "support/TestEnvironment.h"
#include "update/FDownloadFirmware.h"
#include "update/FileServerSettings.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

struct Read
{
    FileServerLogin login;
    QString problem;
    bool done = false;
};

Read readLogin()
{
    QObject context;
    Read r;
    FileServerSettings::read(&context, [&r](const FileServerLogin &login, const QString &problem) {
        r.login = login;
        r.problem = problem;
        r.done = true;
    });
    r.done = QTest::qWaitFor([&r] { return r.done; }, 20000);
    return r;
}

} // namespace

class TestFileServerSecretService : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    FtpTestServer mFtp;

    // "quorvane --set-file-server" with the password on its input; its exit code.
    int setFileServer(const QString &hostPort, const QString &user, const QByteArray &password, QString *out)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VALVE_APP_DIR", mEnv.baseDir());
        env.insert("XDG_CONFIG_HOME", mEnv.settingsDir());
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationDirPath() + "/quorvane", {"--set-file-server", hostPort, user});
        if (!process.waitForStarted())
            return -1;
        process.write(password + '\n');
        process.closeWriteChannel();
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return -1;
        *out = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitCode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), "run through with-secret-service.sh");
        mFtp.writeFile("version.txt", "R007\nR006\n");
        QVERIFY(mFtp.start());
        LocalSettingSProvider::getInstance()->start();
    }

    // Before anything is stored the store answers, but has no password: the user is told to
    // type it.
    void nothingStoredYet()
    {
        // The same server as the command stores below, so this process's copy of the settings
        // stays true.
        LocalSettingSProvider *settings = LocalSettingSProvider::getInstance();
        settings->setFileServerHost("127.0.0.1");
        settings->setFileServerPort(mFtp.port());
        settings->setFileServerUser(mFtp.login().user);
        const Read r = readLogin();
        QVERIFY(r.done);
        QCOMPARE(r.problem, FileServerSettings::noPasswordText());
        QVERIFY(r.login.password.isEmpty());
    }

    // The command keeps the password in the store; the downloader logs in with it.
    void storedPasswordLogsIn()
    {
        QString out;
        const QString hostPort = QStringLiteral("127.0.0.1:%1").arg(mFtp.port());
        QCOMPARE(setFileServer(hostPort, mFtp.login().user, mFtp.login().password.toUtf8(), &out), 0);
        QVERIFY2(!out.contains("secret store"), qPrintable(out));
        QFile file(mEnv.settingsDir() + "/ravelto/TIBR.conf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        QVERIFY2(stored.contains("127.0.0.1") && !stored.contains(mFtp.login().password.toUtf8()), stored.constData());

        const Read r = readLogin();
        QVERIFY(r.done);
        QCOMPARE(r.problem, QString());
        QCOMPARE(r.login.password, mFtp.login().password);
        QVERIFY(!r.login.passwordOfRun);

        FDownloadFirmware d;
        QSignalSpy versions(&d, &FDownloadFirmware::signalEventReadedVer);
        QSignalSpy ask(&d, &FDownloadFirmware::signalEventAskPassword);
        d.getVerList();
        QVERIFY(versions.wait(20000));
        QCOMPARE(versions.at(0).at(0).toStringList(), QStringList({"R007", "R006", ""}));
        QCOMPARE(ask.size(), 1);
        QCOMPARE(ask.at(0).at(0).toBool(), false);
        QVERIFY(mFtp.waitUntilIdle());
    }
};

QTEST_GUILESS_MAIN(TestFileServerSecretService)
#include "tst_fileserver_secretservice.moc"
