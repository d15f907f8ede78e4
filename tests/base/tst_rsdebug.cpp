#include "base/RSDebug.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kTimePattern = QStringLiteral("\\[\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d\\]");

QStringList txtFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
}

QString fixtureName(int i)
{
    return QStringLiteral("a%1.txt").arg(i, 3, 10, QLatin1Char('0'));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs fn with the process's stdout sent to a file and returns what was written there.
template<typename Fn> QByteArray captureStdout(Fn fn)
{
    QTemporaryFile capture;
    if (!capture.open())
        return QByteArray("capture failed");
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(capture.handle(), STDOUT_FILENO);
    fn();
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return readAll(capture.fileName());
}

void logThroughHandler(const char *file, const char *function, const QString &msg)
{
    const QMessageLogContext context(file, 1, function, "default");
    messageHandler(QtDebugMsg, context, msg);
}

} // namespace

class TestRSDebug : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { RSDebug::closeLogFile(); }

    // The folder is pruned to the 100 highest names before this run's file is added.
    void pruning_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("deleted");
        QTest::newRow("folder missing") << false << 0 << 0;
        QTest::newRow("empty folder") << true << 0 << 0;
        QTest::newRow("99 files") << true << 99 << 0;
        QTest::newRow("exactly 100") << true << 100 << 0;
        QTest::newRow("101 files") << true << 101 << 1;
        QTest::newRow("103 files") << true << 103 << 3;
    }
    void pruning()
    {
        QFETCH(bool, folderExists);
        QFETCH(int, existing);
        QFETCH(int, deleted);

        TestEnvironment env;
        const QString folder = env.baseDir() + QStringLiteral("/log");
        if (folderExists) {
            QVERIFY(QDir().mkpath(folder));
            for (int i = 0; i < existing; ++i)
                env.writeFile(QStringLiteral("log/") + fixtureName(i), "old\n");
            // Neither of these is a "*.txt" file, so neither counts or goes.
            env.writeFile(QStringLiteral("log/keep.log"), "x");
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/folder.txt")));
        }

        RSDebug::openLogFile();
        QVERIFY(RSDebug::isFileOpen());
        const QString logFile = RSDebug::logFilePath();
        QVERIFY(QRegularExpression(QStringLiteral("^log_\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d\\.txt$"))
                    .match(QFileInfo(logFile).fileName())
                    .hasMatch());
        QCOMPARE(QFileInfo(logFile).absolutePath(), QFileInfo(folder).absoluteFilePath());

        const QStringList left = txtFiles(folder);
        QCOMPARE(left.size(), existing - deleted + 1);
        for (int i = 0; i < existing; ++i)
            QCOMPARE(left.contains(fixtureName(i)), i >= deleted);
        if (folderExists) {
            QVERIFY(QFile::exists(folder + QStringLiteral("/keep.log")));
            QVERIFY(QFileInfo(folder + QStringLiteral("/folder.txt")).isDir());
        }
    }

    void secondOpenNeitherPrunesNorOpensAnotherFile()
    {
        TestEnvironment env;
        RSDebug::openLogFile();
        const QString first = RSDebug::logFilePath();
        for (int i = 0; i < 105; ++i)
            env.writeFile(QStringLiteral("log/") + fixtureName(i), "old\n");

        RSDebug::openLogFile();
        QCOMPARE(RSDebug::logFilePath(), first);
        QCOMPARE(txtFiles(env.baseDir() + QStringLiteral("/log")).size(), 106);
    }

    // Native messages get "[time]text"; QML messages (source "qrc:...") also carry file and function.
    void lineFormat_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("afterTime");
        QTest::newRow("qml function") << QByteArray("qrc:/ui/BaseWindow.qml") << QByteArray("onCompleted")
                                      << "window ready"
                                      << "[qrc:/ui/BaseWindow.qml][onCompleted]window ready";
        QTest::newRow("qml without function") << QByteArray("qrc:/ui/BaseWindow.qml") << QByteArray() << "top level"
                                              << "[qrc:/ui/BaseWindow.qml][]top level";
        QTest::newRow("native with source path")
            << QByteArray("/src/app/RSDebug.cpp") << QByteArray("void f()") << "[ValveSProvider][reLoad]"
            << "[ValveSProvider][reLoad]";
        QTest::newRow("native relative path") << QByteArray("app/main.cpp") << QByteArray("int main()") << "plain"
                                              << "plain";
        QTest::newRow("no context") << QByteArray() << QByteArray() << "bare"
                                    << "bare";
        QTest::newRow("non-ascii text") << QByteArray() << QByteArray()
                                        << QString::fromUtf8("파일을 열 수 없습니다: \"µ\"")
                                        << QString::fromUtf8("파일을 열 수 없습니다: \"µ\"");
    }
    void lineFormat()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, function);
        QFETCH(QString, message);
        QFETCH(QString, afterTime);

        TestEnvironment env;
        RSDebug::openLogFile();
        QByteArray out = captureStdout([&] {
            logThroughHandler(file.isNull() ? nullptr : file.constData(),
                              function.isNull() ? nullptr : function.constData(), message);
        });

        // The file is UTF-8 with LF line ends and holds exactly the one line.
        const QByteArray inFile = readAll(RSDebug::logFilePath());
        QVERIFY(!inFile.contains('\r'));
        QVERIFY(inFile.endsWith('\n'));
        QCOMPARE(inFile.count('\n'), 1);
        const QString line = QString::fromUtf8(inFile.chopped(1));
        const QRegularExpression expected(QLatin1Char('^') + kTimePattern + QRegularExpression::escape(afterTime) +
                                          QLatin1Char('$'));
        QVERIFY2(expected.match(line).hasMatch(), qPrintable(line));

        // The same line goes to standard output.
        QVERIFY2(out.contains(afterTime.toLocal8Bit()), out.constData());
    }

    // A message through the installed handler reaches the file, and is flushed at once.
    void installedHandlerWritesAndFlushes()
    {
        TestEnvironment env;
        RSDebug::openLogFile();
        QtMessageHandler previous = qInstallMessageHandler(messageHandler);
        captureStdout([] { qDebug() << "[LocalSettingSProvider][start]" << QStringLiteral("v") << 10; });
        qInstallMessageHandler(previous);

        const QString content = QString::fromUtf8(readAll(RSDebug::logFilePath()));
        QVERIFY2(
            QRegularExpression(QLatin1Char('^') + kTimePattern +
                               QRegularExpression::escape(QStringLiteral("[LocalSettingSProvider][start] \"v\" 10\n")))
                .match(content)
                .hasMatch(),
            qPrintable(content));
    }

    // Without a log folder the program still logs, to stdout.
    void folderCannotBeCreated()
    {
        TestEnvironment env;
        const QString plainFile = env.writeFile(QStringLiteral("not-a-folder"), "x");
        qputenv("VALVE_APP_DIR", QFile::encodeName(plainFile));
        RSDebug::openLogFile();
        QVERIFY(!RSDebug::isFileOpen());
        const QByteArray out = captureStdout([] { logThroughHandler(nullptr, nullptr, QStringLiteral("still here")); });
        QVERIFY(
            QRegularExpression(kTimePattern + QStringLiteral("still here\n")).match(QString::fromUtf8(out)).hasMatch());
    }

    void nothingReachesTheFileAfterClose()
    {
        TestEnvironment env;
        RSDebug::openLogFile();
        const QString path = RSDebug::logFilePath();
        logThroughHandler(nullptr, nullptr, QStringLiteral("before"));
        RSDebug::closeLogFile();
        QVERIFY(RSDebug::logFilePath().isEmpty());
        const QByteArray out = captureStdout([] { logThroughHandler(nullptr, nullptr, QStringLiteral("after")); });
        QVERIFY(out.contains("after"));
        const QByteArray content = readAll(path);
        QVERIFY(content.contains("before"));
        QVERIFY(!content.contains("after"));
    }

    // Lines logged from several threads at once never interleave in the file.
    void threadsDoNotInterleave()
    {
        TestEnvironment env;
        RSDebug::openLogFile();
        constexpr int kThreads = 4;
        constexpr int kLines = 200;
        captureStdout([] {
            QList<QThread *> threads;
            for (int t = 0; t < kThreads; ++t) {
                threads << QThread::create([t] {
                    for (int i = 0; i < kLines; ++i)
                        logThroughHandler(nullptr, nullptr, QStringLiteral("thread %1 line %2 end").arg(t).arg(i));
                });
                threads.last()->start();
            }
            for (QThread *thread : threads) {
                thread->wait();
                delete thread;
            }
        });

        const QStringList lines =
            QString::fromUtf8(readAll(RSDebug::logFilePath())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), kThreads * kLines);
        const QRegularExpression shape(QLatin1Char('^') + kTimePattern + QStringLiteral("thread \\d line \\d+ end$"));
        for (const QString &line : lines)
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(TestRSDebug)
#include "tst_rsdebug.moc"
