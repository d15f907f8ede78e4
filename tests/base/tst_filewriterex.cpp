#include "base/FileWriterEx.h"
#include "support/AppLogCapture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

class TestFileWriterEx : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mTemp;
    QString dir() const { return mTemp->path(); }

private slots:
    void init()
    {
        mTemp = std::make_unique<QTemporaryDir>();
        QVERIFY(mTemp->isValid());
    }

    // Missing levels are created one by one; doubled or trailing separators change nothing.
    void makesMissingFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("created");
        QTest::newRow("one level") << "a"
                                   << "a";
        QTest::newRow("two levels below") << "a/b/c"
                                          << "a/b/c";
        QTest::newRow("doubled separator") << "a//b///c"
                                           << "a/b/c";
        QTest::newRow("trailing separator") << "a/b/"
                                            << "a/b";
        QTest::newRow("existing folder") << "."
                                         << ".";
    }
    void makesMissingFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, created);
        QDir(dir()).mkpath(QStringLiteral("a"));

        FileWriterEx writer;
        QVERIFY(writer.open(dir() + QLatin1Char('/') + folder, QStringLiteral("rec.txt")));
        QVERIFY(writer.writeLine(QStringLiteral("x")));
        QVERIFY(writer.close());
        QCOMPARE(readFile(dir() + QLatin1Char('/') + created + QStringLiteral("/rec.txt")), QByteArray("x\n"));
    }

    void relativeFolderIsMadeBelowTheCurrentDirectory()
    {
        const QString old = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir()));
        FileWriterEx::makePath(QStringLiteral("rel/deeper"));
        QDir::setCurrent(old);
        QVERIFY(QFileInfo(dir() + QStringLiteral("/rel/deeper")).isDir());
    }

    void openingEmptiesAnExistingFile()
    {
        const QString path = dir() + QStringLiteral("/old.txt");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a much longer earlier content\n");
        }
        FileWriterEx writer;
        QVERIFY(writer.open(dir(), QStringLiteral("old.txt")));
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QVERIFY(writer.writeLine(QStringLiteral("new")));
        QVERIFY(writer.close());
        QCOMPARE(readFile(path), QByteArray("new\n"));
    }

    // Lines are UTF-8 without BOM, with LF; they are in the file once it is closed.
    void writesUtf8Lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << "12:00:00.000,1.5,2" << QByteArray("12:00:00.000,1.5,2\n");
        QTest::newRow("non-ascii") << QString::fromUtf8("압력 µbar °C")
                                   << QByteArray("\xec\x95\x95\xeb\xa0\xa5 \xc2\xb5"
                                                 "bar \xc2\xb0"
                                                 "C\n");
        QTest::newRow("ends with line feed") << "last\n" << QByteArray("last\n\n");
        QTest::newRow("empty") << QString() << QByteArray("\n");
        QTest::newRow("percent signs kept") << "%1 %2" << QByteArray("%1 %2\n");
        QTest::newRow("longer than the buffer") << QString(40000, QLatin1Char('x')) << QByteArray(40000, 'x') + '\n';
    }
    void writesUtf8Lines()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, bytes);
        FileWriterEx writer;
        QVERIFY(writer.open(dir(), QStringLiteral("utf8.txt")));
        QVERIFY(writer.writeLine(line));
        QVERIFY(writer.writeLine(QStringLiteral("next")));
        QVERIFY(writer.close());
        QVERIFY(!writer.isOpen());
        QCOMPARE(readFile(dir() + QStringLiteral("/utf8.txt")), bytes + "next\n");
    }

    void secondOpenClosesTheFirstFile()
    {
        FileWriterEx writer;
        QVERIFY(writer.open(dir(), QStringLiteral("first.txt")));
        QVERIFY(writer.writeLine(QStringLiteral("one")));
        QVERIFY(writer.open(dir(), QStringLiteral("second.txt")));
        QCOMPARE(readFile(dir() + QStringLiteral("/first.txt")), QByteArray("one\n"));
        QVERIFY(writer.writeLine(QStringLiteral("two")));
        QVERIFY(writer.close());
        QCOMPARE(readFile(dir() + QStringLiteral("/second.txt")), QByteArray("two\n"));
    }

    void destructionClosesTheFile()
    {
        {
            FileWriterEx writer;
            QVERIFY(writer.open(dir(), QStringLiteral("d.txt")));
            QVERIFY(writer.writeLine(QStringLiteral("kept")));
        }
        QCOMPARE(readFile(dir() + QStringLiteral("/d.txt")), QByteArray("kept\n"));
    }

    // A line written without an open file is refused and logged, never silently lost.
    void writeWithoutOpenFile_data()
    {
        QTest::addColumn<bool>("tryOpen");
        QTest::newRow("before open") << false;
        QTest::newRow("after failed open") << true;
    }
    void writeWithoutOpenFile()
    {
        QFETCH(bool, tryOpen);
        const QString plainFile = dir() + QStringLiteral("/plain");
        {
            QFile f(plainFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        AppLogCapture log;
        FileWriterEx writer;
        if (tryOpen) {
            // The folder would have to be made below a regular file.
            QVERIFY(!writer.open(plainFile + QStringLiteral("/sub"), QStringLiteral("x.txt")));
            const QStringList failed = log.linesContaining(QStringLiteral("[FileWriterEx::open] file name ="));
            QCOMPARE(failed.size(), 1);
            QVERIFY(failed.first().contains(plainFile + QStringLiteral("/sub/x.txt")));
            QVERIFY(failed.first().contains(QStringLiteral(",occured exception, file name = ")));
        }
        QVERIFY(!writer.isOpen());
        QVERIFY(!writer.writeLine(QStringLiteral("lost")));
        QCOMPARE(log.linesContaining(QStringLiteral("[FileWriterEx::writeLine] file not opened")).size(), 1);
    }

    // A full disk must not look like a saved file: a line that fits the buffer fails at close,
    // a longer one at once; either way close() says so, and the failure is logged once.
    void failedWriteIsReported_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("lineAccepted");
        QTest::newRow("fits the buffer") << 20 << true;
        QTest::newRow("longer than the buffer") << 40000 << false;
    }
    void failedWriteIsReported()
    {
        QFETCH(int, length);
        QFETCH(bool, lineAccepted);
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        AppLogCapture log;
        FileWriterEx writer;
        QVERIFY(writer.open(QStringLiteral("/dev"), QStringLiteral("full")));
        QCOMPARE(writer.writeLine(QString(length, QLatin1Char('x'))), lineAccepted);
        QVERIFY(!writer.close());
        QCOMPARE(log.linesContaining(QStringLiteral("write failed")).size(), 1);
        QVERIFY(log.linesContaining(QStringLiteral("write failed")).first().contains(QStringLiteral("/dev/full")));
    }

    // Destruction closes as close() does, so a failure there is logged too.
    void destructionReportsAFailedFlush()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        AppLogCapture log;
        {
            FileWriterEx writer;
            QVERIFY(writer.open(QStringLiteral("/dev"), QStringLiteral("full")));
            QVERIFY(writer.writeLine(QStringLiteral("lost")));
        }
        QCOMPARE(log.linesContaining(QStringLiteral("[FileWriterEx::close] write failed")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFileWriterEx)
#include "tst_filewriterex.moc"
