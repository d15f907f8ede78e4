#include "app/AccessCode.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Runs the real program as a child process, with its own base folder and settings, and a
// main window file of the test's own given through VALVE_MAIN_QML where a case needs one.
class TestStartup : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = 0;
        QProcess::ExitStatus status = QProcess::NormalExit;
        QString log;
        QString out;
        QString err;
    };

    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane"); }

    // The base folder and the settings folder of one run.
    struct Place
    {
        TestEnvironment env;
        QTemporaryDir settings;
    };

    static Run run(const Place &place, const QStringList &args, const QByteArray &mainQml = QByteArray())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VALVE_APP_DIR"), place.env.baseDir());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), place.settings.path());
        env.remove(QStringLiteral("VALVE_MAIN_QML"));
        // Full stacks in the child, so the leak check knows Qt's own caches by their frames.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":fast_unwind_on_malloc=0"));
        if (!mainQml.isEmpty())
            env.insert(QStringLiteral("VALVE_MAIN_QML"), place.env.writeFile(QStringLiteral("main.qml"), mainQml));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program(), args);
        Run r;
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            r.exitCode = -1000;
            return r;
        }
        r.exitCode = process.exitCode();
        r.status = process.exitStatus();
        r.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(process.readAllStandardError());
        const QDir logDir(place.env.baseDir() + QStringLiteral("/log"));
        for (const QString &name : logDir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile f(logDir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                r.log += QString::fromLocal8Bit(f.readAll());
        }
        return r;
    }

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(program()), qPrintable(program())); }

    // A main window that cannot be created ends the process with -1, after the event loop
    // has run, with the QML error in the log file.
    void brokenMainWindow_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("error");
        QTest::newRow("syntax")
            << QByteArray("import QtQuick 2.12\nimport QtQuick.Window 2.12\nWindow { visible: true; width: }\n")
            << "main.qml:3";
        QTest::newRow("unknown type")
            << QByteArray("import QtQuick 2.12\nimport QtQuick.Window 2.12\nWindow {\n  NoSuchItem {}\n}\n")
            << "main.qml:4";
        // An enumeration holder is usable for its values only.
        QTest::newRow("enumeration holder instantiated")
            << QByteArray("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport ValveEnumDef 1.0\n"
                          "Window { property int mode: ValveEnumDef.MODE_HOLD\n  ValveEnumDef {}\n}\n")
            << ":5:3: Element is not creatable";
    }
    void brokenMainWindow()
    {
#ifndef VALVE_TEST_SEAMS
        QSKIP("the program was built without its test seams (VALVE_TEST_SEAMS)");
#endif
        QFETCH(QByteArray, qml);
        QFETCH(QString, error);
        Place place;
        const Run r = run(place, {}, qml);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 255, qPrintable(QString::number(r.exitCode) + "\n" + r.err));
        QVERIFY2(r.log.contains(error), qPrintable(r.log));
    }

    // The program's own main window, closed once it is up: the services start and stop, the
    // device search has opened, and what is logged while the services stop stays out of the log.
    void mainWindowClosedReturnsZero()
    {
#ifndef VALVE_TEST_SEAMS
        QSKIP("the program was built without its test seams (VALVE_TEST_SEAMS)");
#endif
        Place place;
        place.env.installConfig();
        const Run r = run(place, {},
                          "import QtQuick 2.12\nimport \"qrc:/ui\" as Ui\n"
                          "Ui.BaseWindow { Component.onCompleted: Qt.callLater(close) }\n");
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(QString::number(r.exitCode) + "\n" + r.err));
        QVERIFY2(r.log.contains("model.mIsWithoutLogo = false"), qPrintable(r.log));
        QVERIFY(r.log.contains("[ValveSProvider][start]"));
        QVERIFY(r.log.contains("[ValveSProvider][search]"));
        QVERIFY(!r.log.contains("[ValveSProvider][stop]"));
        QVERIFY2((r.out + r.err).contains("[ValveSProvider][stop]"), qPrintable(r.out + r.err));
        // No QML warning ("qrc:/ui/….qml:<line>: …").
        QVERIFY2(!r.log.contains(QRegularExpression("qrc:/\\S+\\.qml:\\d+")), qPrintable(r.log));
    }

    void setAccessCode_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("code"); // that matches afterwards; empty: none stored
        QTest::newRow("four digits") << QStringList {"--set-access-code", "2580"} << 0 << "2580";
        QTest::newRow("letters") << QStringList {"--set-access-code", "12a4"} << 1 << "";
        QTest::newRow("five digits") << QStringList {"--set-access-code", "12345"} << 1 << "";
        QTest::newRow("no code") << QStringList {"--set-access-code"} << 1 << "";
    }
    // Without a window: the process ends at once, and never opens a log.
    void setAccessCode()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, code);
        Place place;
        const QString file = place.env.baseDir() + QStringLiteral("/config/access_code.json");
        const Run r = run(place, args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.log.isEmpty());
        QCOMPARE(QFile::exists(file), !code.isEmpty());
        if (!code.isEmpty()) {
            QVERIFY(AccessCode::checkFile(code, file));
            QVERIFY(!AccessCode::checkFile("0000", file));
        } else {
            QVERIFY(!r.err.trimmed().isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
