// The downloader against a real FTP server on loopback, through Qt's own network stack.
#include "base/LocalSettingSProvider.h"
#include "support/AppLogCapture.h"
#include "support/FtpTestServer.h"
#include "support/TestEnvironment.h"
#include "update/FDownloadFirmware.h"
#include "update/FileServerSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QTcpServer>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

namespace {

// An image of n bytes that says where it came from.
QByteArray image(const QByteArray &tag, int n = 6000)
{
    QByteArray bytes = tag + ' ';
    while (bytes.size() < n)
        bytes += "0A 1B 2C 3D 4E 5F\n";
    return bytes.left(n);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below dir, relative to it.
QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// What one downloader reports.
struct Watch
{
    explicit Watch(FDownloadFirmware *d)
        : completed(d, &FDownloadFirmware::signalEventCompleted),
          versions(d, &FDownloadFirmware::signalEventReadedVer),
          pct1(d, &FDownloadFirmware::signalEventChangedFtpProgressCpu1App),
          pct2(d, &FDownloadFirmware::signalEventChangedFtpProgressCpu2App),
          steps(d, &FDownloadFirmware::signalEventChangedDownloadStep),
          problems(d, &FDownloadFirmware::signalEventLoginProblem)
    { }
    bool waitCompleted(int ms = 20000) { return !completed.isEmpty() || completed.wait(ms); }
    // Runs the job of that version to its end; its result.
    QString run(FDownloadFirmware &d, const QString &version, int ms = 20000)
    {
        d.run(version);
        return waitCompleted(ms) ? result() : QStringLiteral("<no result>");
    }
    QString result() const
    {
        if (completed.size() != 1)
            return QStringLiteral("<%1 results>").arg(completed.size());
        return completed.at(0).at(0).toBool() ? completed.at(0).at(1).toString() : QStringLiteral("ok");
    }
    static QList<qint64> values(const QSignalSpy &spy)
    {
        QList<qint64> out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).toLongLong();
        return out;
    }
    QSignalSpy completed, versions, pct1, pct2, steps, problems;
};

bool risesTo100(const QList<qint64> &values)
{
    if (values.isEmpty() || values.last() != 100)
        return false;
    for (int i = 1; i < values.size(); ++i)
        if (values.at(i) <= values.at(i - 1))
            return false;
    return true;
}

} // namespace

class TestDownloadFirmware : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    FtpTestServer mFtp;
    const QByteArray mCpu1 = image("R007 cpu1");
    const QByteArray mCpu2 = image("R007 cpu2", 7001);

    QString local(const QString &name) const { return mEnv.baseDir() + "/ftp/" + name; }
    void layOut(FtpTestServer &ftp)
    {
        ftp.writeFile("version.txt", "R007\nR006\n");
        ftp.writeFile("R007/VALVE_CPU1_R007_FLASH.txt", mCpu1);
        ftp.writeFile("R007/VALVE_CPU2_R007_FLASH.txt", mCpu2);
    }
    void useLogin(const FtpTestServer &ftp) { FileServerSettings::setLoginForTest(&ftp.login()); }

private slots:
    void initTestCase()
    {
        layOut(mFtp);
        mFtp.writeFile("sub/R007/VALVE_CPU1_R007_FLASH.txt", image("sub cpu1"));
        mFtp.writeFile("sub/R007/VALVE_CPU2_R007_FLASH.txt", image("sub cpu2"));
        mFtp.writeFile("LATEST/app_cpu01.txt", image("latest cpu1"));
        mFtp.writeFile("LATEST/app_cpu02.txt", image("latest cpu2"));
        mFtp.writeFile("R007/VALVE_CPU1__FLASH.txt", image("empty part cpu1"));
        mFtp.writeFile("R007/VALVE_CPU2__FLASH.txt", image("empty part cpu2"));
        QVERIFY(mFtp.start());
        FDownloadFirmware::setStallTimeoutForTest(1000);
    }

    void init()
    {
        useLogin(mFtp);
        QDir(mEnv.baseDir() + "/ftp").removeRecursively();
    }

    // Qt's FTP connections go with deferred deletes: let them run before the next case (and the
    // leak check at exit).
    void cleanup()
    {
        QVERIFY2(mFtp.waitUntilIdle(), qPrintable(mFtp.events().join(" / ")));
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void cleanupTestCase() { FileServerSettings::setLoginForTest(nullptr); }

    // The version text as the server holds it, and the list it gives.
    void versionTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("LF") << QByteArray("R007\nR006\n") << QStringList({"R007", "R006", ""});
        QTest::newRow("CRLF") << QByteArray("R007\r\nR006\r\n") << QStringList({"R007\r", "R006\r", ""});
        QTest::newRow("one character") << QByteArray("R") << QStringList();
        QTest::newRow("none") << QByteArray() << QStringList();
        QTest::newRow("zero byte") << QByteArray("R007\nR0\0"
                                                 "06\nR005\n",
                                                 16)
                                   << QStringList({"R007", "R005", ""});
        QTest::newRow("UTF-8") << QByteArray("R007-\xC3\xBC\n") << QStringList({"R007-\u00FC", ""});
    }
    void versionTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, list);
        mFtp.writeFile("version.txt", text);
        FDownloadFirmware d;
        Watch w(&d);
        d.getVerList();
        QVERIFY(w.versions.wait(10000));
        QCOMPARE(w.versions.size(), 1);
        QCOMPARE(w.versions.at(0).at(0).toStringList(), list);
        mFtp.writeFile("version.txt", "R007\nR006\n");
    }

    // Where each version's images come from and the names they are kept under.
    void imageNames_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("R007") << "R007"
                              << "R007" << QStringList({"VALVE_CPU1_R007_FLASH.txt", "VALVE_CPU2_R007_FLASH.txt"})
                              << QByteArray("R007");
        QTest::newRow("sub/R007") << "sub/R007"
                                  << "sub/R007"
                                  << QStringList({"VALVE_CPU1_R007_FLASH.txt", "VALVE_CPU2_R007_FLASH.txt"})
                                  << QByteArray("sub");
        QTest::newRow("LATEST") << "LATEST"
                                << "LATEST" << QStringList({"app_cpu01.txt", "app_cpu02.txt"}) << QByteArray("latest");
        QTest::newRow("R007/") << "R007/"
                               << "R007/" << QStringList({"VALVE_CPU1__FLASH.txt", "VALVE_CPU2__FLASH.txt"})
                               << QByteArray("empty part");
    }
    void imageNames()
    {
        QFETCH(QString, version);
        QFETCH(QString, folder);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, tag);
        FDownloadFirmware d;
        Watch w(&d);
        d.run(version);
        QCOMPARE(d.remoteFolder(), "/HDD1/FIRMWARE/VALVE/BASIC/" + folder);
        QCOMPARE(d.imageNames(), names);
        QVERIFY(w.waitCompleted());
        QCOMPARE(w.result(), QString("ok"));
        QVERIFY(readAll(local(names.at(0))).startsWith(tag + " cpu1"));
        QVERIFY(readAll(local(names.at(1))).startsWith(tag + " cpu2"));
        QCOMPARE(filesBelow(mEnv.baseDir() + "/ftp"), names);
        QCOMPARE(Watch::values(w.steps), QList<qint64>({1}));
    }

    // With the server's size the percentages rise to 100 for each image in turn; without it there
    // are none, and the images still arrive whole.
    void progress_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<bool>("percentages");
        QTest::newRow("SIZE") << QStringList() << true;
        QTest::newRow("no SIZE") << QStringList({"--no-size"}) << false;
    }
    void progress()
    {
        QFETCH(QStringList, faults);
        QFETCH(bool, percentages);
        FtpTestServer ftp;
        layOut(ftp);
        QVERIFY(ftp.start(faults));
        useLogin(ftp);
        FDownloadFirmware d;
        Watch w(&d);
        QCOMPARE(w.run(d, "R007"), QString("ok"));
        QCOMPARE(readAll(local("VALVE_CPU1_R007_FLASH.txt")), mCpu1);
        QCOMPARE(readAll(local("VALVE_CPU2_R007_FLASH.txt")), mCpu2);
        if (percentages) {
            QVERIFY2(risesTo100(Watch::values(w.pct1)), qPrintable(QString::number(w.pct1.size())));
            QVERIFY(risesTo100(Watch::values(w.pct2)));
        } else {
            QVERIFY(w.pct1.isEmpty() && w.pct2.isEmpty());
        }
    }

    // An image left by an earlier download is replaced, not appended to.
    void earlierFileReplaced()
    {
        QDir().mkpath(mEnv.baseDir() + "/ftp");
        mEnv.writeFile("ftp/VALVE_CPU1_R007_FLASH.txt", QByteArray(20000, 'x'));
        FDownloadFirmware d;
        Watch w(&d);
        QCOMPARE(w.run(d, "R007"), QString("ok"));
        QCOMPARE(readAll(local("VALVE_CPU1_R007_FLASH.txt")), mCpu1);
    }

    // Going away deletes the two images of the last job and nothing else; before any job it
    // touches nothing.
    void destructionDeletesTheImages()
    {
        mEnv.writeFile("ftp/keep.txt", "mine");
        delete new FDownloadFirmware;
        QCOMPARE(filesBelow(mEnv.baseDir() + "/ftp"), QStringList({"keep.txt"}));

        auto d = std::make_unique<FDownloadFirmware>();
        Watch w(d.get());
        QCOMPARE(w.run(*d, "R007"), QString("ok"));
        QCOMPARE(filesBelow(mEnv.baseDir() + "/ftp"),
                 QStringList({"VALVE_CPU1_R007_FLASH.txt", "VALVE_CPU2_R007_FLASH.txt", "keep.txt"}));
        d.reset();
        QCOMPARE(filesBelow(mEnv.baseDir() + "/ftp"), QStringList({"keep.txt"}));
    }

    // A name that would lead out of the local folder is never opened: nothing is written outside
    // it and nothing is asked of the server.
    void nameOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("backslash") << "R00\\7";
        QTest::newRow("zero character") << QString("R00") + QChar(0) + "7";
    }
    void nameOutsideTheFolder()
    {
        QFETCH(QString, version);
        const QStringList before = filesBelow(mEnv.baseDir());
        FDownloadFirmware d;
        Watch w(&d);
        QCOMPARE(w.run(d, version), QString("file open failed"));
        QCOMPARE(filesBelow(mEnv.baseDir()), before);
        QVERIFY(w.steps.isEmpty());
    }

    // Server-side failures end the job with "file download failed"; the remaining image is not
    // fetched after a failure of the first, and the files are gone when the downloader is.
    void serverFaults_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("failedStep");
        const QString c1 = "VALVE_CPU1_R007_FLASH.txt";
        const QString c2 = "VALVE_CPU2_R007_FLASH.txt";
        QTest::newRow("login refused") << QStringList({"--refuse-login"}) << "file download failed" << 0;
        QTest::newRow("first missing") << QStringList({"--missing", c1}) << "file download failed" << 0;
        QTest::newRow("second missing") << QStringList({"--missing", c2}) << "file download failed" << 1;
        QTest::newRow("dropped in the first") << QStringList({"--drop", c1 + ":1000"}) << "file download failed" << 0;
        QTest::newRow("dropped in the second") << QStringList({"--drop", c2 + ":3000"}) << "file download failed" << 1;
        // The server says the transfer is complete after part of the file: only the size tells.
        QTest::newRow("short but complete") << QStringList({"--short", c1 + ":1000"}) << "file download failed" << 0;
        QTest::newRow("no greeting") << QStringList({"--slow-greeting", "3"}) << "file download failed" << 0;
        QTest::newRow("stalled") << QStringList({"--stall", c1 + ":1000"}) << "file download failed" << 0;
        // 400 bytes every 50 ms: far longer than the time-out in all, never a second without data.
        QTest::newRow("throttled") << QStringList({"--throttle", "8000"}) << "ok" << 1;
    }
    void serverFaults()
    {
        QFETCH(QStringList, faults);
        QFETCH(QString, result);
        QFETCH(int, failedStep);
        FtpTestServer ftp;
        layOut(ftp);
        QVERIFY(ftp.start(faults));
        useLogin(ftp);
        auto d = std::make_unique<FDownloadFirmware>();
        Watch w(d.get());
        QCOMPARE(w.run(*d, "R007", 30000), result);
        QCOMPARE(d->downloadStep(), failedStep);
        if (failedStep == 1 && result != "ok")
            QCOMPARE(readAll(local("VALVE_CPU1_R007_FLASH.txt")), mCpu1);
        d.reset();
        QCOMPARE(filesBelow(mEnv.baseDir() + "/ftp"), QStringList());
        QVERIFY2(ftp.waitUntilIdle(), qPrintable(ftp.events().join(" / ")));
    }

    // A server that cannot be reached: the job ends, and the version list is empty.
    void unreachable()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        FileServerLogin login = mFtp.login();
        login.port = server.serverPort();
        server.close();
        FileServerSettings::setLoginForTest(&login);
        FDownloadFirmware d;
        Watch w(&d);
        d.getVerList();
        QVERIFY(w.versions.wait(15000));
        QCOMPARE(w.versions.at(0).at(0).toStringList(), QStringList());
        QCOMPARE(w.run(d, "R007", 15000), QString("file download failed"));
    }

    // A stalled version list is no list at all, even with part of it received.
    void versionListStalled()
    {
        FtpTestServer ftp;
        ftp.writeFile("version.txt", "R007\nR006\nR005\n");
        QVERIFY(ftp.start({"--stall", "version.txt:6"}));
        useLogin(ftp);
        FDownloadFirmware d;
        Watch w(&d);
        d.getVerList();
        QVERIFY(w.versions.wait(15000));
        QCOMPARE(w.versions.at(0).at(0).toStringList(), QStringList());
    }

    // The local side: a folder that cannot be made, a link out of it, a full disk.
    void localFaults_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("result");
        QTest::newRow("ftp is a file") << "file"
                                       << "file open failed";
        QTest::newRow("image is a link out") << "link"
                                             << "file open failed";
        QTest::newRow("disk full") << "full"
                                   << "file write failed";
    }
    void localFaults()
    {
        QFETCH(QString, setup);
        QFETCH(QString, result);
        QTemporaryDir outside;
        const QString target = outside.filePath("elsewhere.txt");
        QFile::remove(mEnv.baseDir() + "/ftp");
        if (setup == "file") {
            mEnv.writeFile("ftp", "not a folder");
        } else if (setup == "link") {
            QDir().mkpath(mEnv.baseDir() + "/ftp");
            QFile theirs(target);
            QVERIFY(theirs.open(QIODevice::WriteOnly) && theirs.write("theirs") == 6);
            theirs.close();
            QVERIFY(QFile::link(target, local("VALVE_CPU1_R007_FLASH.txt")));
        }
        FDownloadFirmware d;
        Watch w(&d);
        rlimit saved {};
        if (setup == "full") {
            // Writes beyond 2000 bytes fail as on a full disk (EFBIG instead of ENOSPC).
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            small.rlim_cur = 2000;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        d.run("R007");
        const bool done = w.waitCompleted();
        if (setup == "full")
            setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(done);
        QCOMPARE(w.result(), result);
        if (setup == "link")
            QCOMPARE(readAll(target), QByteArray("theirs"));
        QFile::remove(mEnv.baseDir() + "/ftp");
    }

    // No secret store runs here: the run reports the missing password and asks the server
    // nothing, until the user has typed the password (the server sees only that request).
    void noSecretStore()
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        qunsetenv("DISPLAY");
        FileServerSettings::setLoginForTest(nullptr);
        LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
        store->start();
        store->setFileServerHost("127.0.0.1");
        store->setFileServerPort(mFtp.port());
        store->setFileServerUser(mFtp.login().user);
        const int connects = mFtp.events().count("connect");

        FDownloadFirmware d;
        Watch w(&d);
        QCOMPARE(w.run(d, "R007"), FileServerSettings::noSecretStoreText());
        QVERIFY(w.result().contains("password"));
        d.getVerList();
        QVERIFY(w.versions.wait(10000));
        QCOMPARE(w.versions.at(0).at(0).toStringList(), QStringList());
        QCOMPARE(w.problems.size(), 2);

        // the password typed in the firmware dialog completes the login for this run
        QSignalSpy ask(&d, &FDownloadFirmware::signalEventAskPassword);
        FileServerSettings::setRunPassword(mFtp.login().password);
        d.getVerList();
        QVERIFY(w.versions.wait(10000));
        QCOMPARE(w.versions.at(1).at(0).toStringList(), QStringList({"R007", "R006", ""}));
        QCOMPARE(mFtp.events().count("connect"), connects + 1);
        QCOMPARE(w.problems.size(), 2);
        QCOMPARE(ask.size(), 1);
        QVERIFY(ask.at(0).at(0).toBool());
        FileServerSettings::setLoginForTest(nullptr);
        QVERIFY(!FileServerSettings::hasRunPassword());
    }

    // Neither the password nor the user info reaches the log, in any spelling.
    void logHoldsNoSecret()
    {
        AppLogCapture log;
        {
            FDownloadFirmware d;
            Watch w(&d);
            d.getVerList();
            QVERIFY(w.versions.wait(10000));
            QCOMPARE(w.run(d, "R007"), QString("ok"));
        }
        const QString all = log.lines().join('\n');
        QVERIFY(all.contains("ftp://127.0.0.1:" + QString::number(mFtp.port()) + "/HDD1/FIRMWARE/VALVE/BASIC/"));
        QVERIFY(all.contains("NoError"));
        const FileServerLogin &login = mFtp.login();
        for (const QString &secret : {login.password, login.user, QString(QUrl::toPercentEncoding(login.password)),
                                      QString(QUrl::toPercentEncoding(login.user))})
            QVERIFY2(!all.contains(secret), qPrintable(secret));
    }
};

QTEST_MAIN(TestDownloadFirmware)
#include "tst_fdownloadfirmware.moc"
