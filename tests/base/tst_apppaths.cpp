#include "base/AppPaths.h"
#include "support/AppLogCapture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

class TestAppPaths : public QObject
{
    Q_OBJECT
private slots:
    void baseDirFollowsEnvironment()
    {
        TestEnvironment env;
        QCOMPARE(AppPaths::baseDir(), QDir::cleanPath(env.baseDir()));
        QCOMPARE(AppPaths::path("config/x.json"), QDir::cleanPath(env.baseDir()) + "/config/x.json");
    }

    // A table the program only reads comes from the base folder when it is there, else from beside
    // the executable; one log line names the file, and only when the answer changes.
    void readPathFallsBackBesideTheExecutable_data()
    {
        QTest::addColumn<bool>("inBase");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("from"); // "base" or "install"
        QTest::addColumn<QString>("reason");
        QTest::newRow("both") << true << true << "base"
                              << "in the base folder";
        QTest::newRow("base only") << true << false << "base"
                                   << "in the base folder";
        QTest::newRow("installed only") << false << true << "install"
                                        << "beside the executable, the base folder has none";
        QTest::newRow("neither") << false << false << "base"
                                 << "missing from the base folder and from beside the executable";
    }
    void readPathFallsBackBesideTheExecutable()
    {
        QFETCH(bool, inBase);
        QFETCH(bool, installed);
        QFETCH(QString, from);
        QFETCH(QString, reason);
        TestEnvironment env;
        const EmptyInstallDir install;
        const QString relative = QStringLiteral("config/ui/table.json");
        const QString basePath = env.writeFile(relative, "{}");
        if (!inBase)
            QFile::remove(basePath);
        const QString installPath = install.path() + QLatin1Char('/') + relative;
        if (installed) {
            QDir().mkpath(QFileInfo(installPath).absolutePath());
            QFile f(installPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        AppLogCapture log;
        const QString chosen = AppPaths::readPath(relative);
        AppPaths::readPath(relative);
        QCOMPARE(chosen, from == "base" ? basePath : installPath);
        const QStringList said = log.linesContaining(QStringLiteral("[AppPaths]"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(chosen) && said.first().contains(reason), qPrintable(said.first()));
        // Writing always goes to the base folder.
        QCOMPARE(AppPaths::path(relative), basePath);
    }

    void localPathFromUrl_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file url") << "file:///tmp/a b.txt"
                                  << "/tmp/a b.txt";
        QTest::newRow("encoded url") << "file:///tmp/a%20b.txt"
                                     << "/tmp/a b.txt";
        QTest::newRow("plain path") << "/tmp/rec.txt"
                                    << "/tmp/rec.txt";
    }
    void localPathFromUrl()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(AppPaths::localPathFromUrl(input), expected);
    }

    // A name saved from a "*.txt" dialog without an extension gets ".txt", so loading finds it.
    void localSavePathFromUrl_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "file:///tmp/my record"
                                      << "/tmp/my record.txt";
        QTest::newRow("with .txt") << "file:///tmp/rec.txt"
                                   << "/tmp/rec.txt";
        QTest::newRow("other extension kept") << "/tmp/rec.log"
                                              << "/tmp/rec.log";
        QTest::newRow("dot only in the folder") << "file:///tmp/v1.2/rec"
                                                << "/tmp/v1.2/rec.txt";
        QTest::newRow("trailing dot") << "/tmp/rec."
                                      << "/tmp/rec.txt";
        QTest::newRow("hidden name") << "/tmp/.rec"
                                     << "/tmp/.rec.txt";
        QTest::newRow("empty stays empty") << ""
                                           << "";
    }
    void localSavePathFromUrl()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(AppPaths::localSavePathFromUrl(input), expected);
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
