#include "base/AppPaths.h"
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
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
