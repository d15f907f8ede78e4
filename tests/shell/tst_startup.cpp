#include "app/AccessCode.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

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

    using EnvChange = std::function<void(QProcessEnvironment &)>;

    static Run run(const Place &place, const QStringList &args, const QByteArray &mainQml = QByteArray(),
                   const EnvChange &change = EnvChange())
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
        if (change)
            change(env);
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
        // Closes once the dialogs made after the first frame are there: the search has started.
        const Run r = run(place, {},
                          "import QtQuick 2.12\nimport \"qrc:/ui\" as Ui\n"
                          "Ui.BaseWindow { onSeqTestDlgChanged: if (seqTestDlg) Qt.callLater(close) }\n");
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
    // Without a window, on a shell without a display: the process ends at once, and never opens a log.
    void setAccessCode()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, code);
        Place place;
        const QString file = place.env.baseDir() + QStringLiteral("/config/access_code.json");
        const Run r = run(place, args, QByteArray(), withoutDisplay);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == exitCode, qPrintable(QString::number(r.exitCode) + "\n" + r.err));
        QVERIFY(r.log.isEmpty());
        QCOMPARE(QFile::exists(file), !code.isEmpty());
        if (!code.isEmpty()) {
            QVERIFY(AccessCode::checkFile(code, file));
            QVERIFY(!AccessCode::checkFile("0000", file));
        } else {
            QVERIFY(!r.err.trimmed().isEmpty());
        }
    }

    // The window draws with the software scene graph unless the user names a backend; one the
    // machine cannot start is reported and ends the program, never aborts it.
    void sceneGraph_data()
    {
        QTest::addColumn<QString>("backend"); // QT_QUICK_BACKEND; empty: not set
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("logged");
        QTest::newRow("not set") << QString() << 0 << "scene graph: software (QT_QUICK_BACKEND is not set)";
        QTest::newRow("software asked for") << "software" << 0 << "scene graph: \"software\", as QT_QUICK_BACKEND asks";
        QTest::newRow("opengl without OpenGL") << "opengl" << 255 << "the window cannot be drawn";
    }
    void sceneGraph()
    {
#ifndef VALVE_TEST_SEAMS
        QSKIP("the program was built without its test seams (VALVE_TEST_SEAMS)");
#endif
        QFETCH(QString, backend);
        QFETCH(int, exitCode);
        QFETCH(QString, logged);
        Place place;
        // Offscreen and without a display: no OpenGL to be had.
        const Run r = run(place, {},
                          "import QtQuick 2.12\nimport QtQuick.Window 2.12\n"
                          "Window { visible: true; Item { id: probe }\n"
                          "  onFrameSwapped: { console.log('software drawing: '\n"
                          "    + (probe.GraphicsInfo.api === GraphicsInfo.Software)); Qt.callLater(close) } }\n",
                          [&](QProcessEnvironment &env) {
                              withoutDisplay(env);
                              env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                              env.remove(QStringLiteral("QT_QUICK_BACKEND"));
                              if (!backend.isEmpty())
                                  env.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
                          });
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == exitCode, qPrintable(QString::number(r.exitCode) + "\n" + r.err + r.log));
        QVERIFY2(r.log.contains(logged), qPrintable(r.log));
        if (exitCode == 0)
            QVERIFY2(r.log.contains("software drawing: true"), qPrintable(r.log));
    }

    // A rebuild copies the runtime data again: a code set in between stays set, and a connection
    // choice the program wrote stays as written; the shipped default is left as shipped.
    void setCodeSurvivesTheCopyStep()
    {
        const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
        const QString script = QFINDTESTDATA("../../cmake/CopyRuntimeData.cmake");
        if (cmake.isEmpty() || script.isEmpty())
            QSKIP("needs cmake and the source tree");
        const QString source = QFileInfo(script).absolutePath() + QStringLiteral("/..");
        Place place; // its base folder stands for the executable's folder
        auto copyStep = [&] {
            return QProcess::execute(cmake,
                                     {"-DSOURCE_DIR=" + source, "-DDEST_DIR=" + place.env.baseDir(), "-P", script});
        };
        const QString config = place.env.baseDir() + QStringLiteral("/config/");
        auto content = [&](const QString &name) { return readFile(config + name); };

        QCOMPARE(copyStep(), 0);
        QVERIFY(AccessCode::checkFile("0000", AccessCode::filePath()));
        const QByteArray shippedDefault = content("access_code_default.json");
        QVERIFY(!shippedDefault.isEmpty());

        const Run r = run(place, {"--set-access-code", "4711"});
        QCOMPARE(r.exitCode, 0);
        const QByteArray userOptions = R"([{"name": "mine", "isSelect": true, "baudrate": 9600}])";
        place.env.writeFile(QStringLiteral("config/connection_option.json"), userOptions);

        QCOMPARE(copyStep(), 0);
        QCOMPARE(AccessCode::filePath(), config + QStringLiteral("access_code.json"));
        QVERIFY(AccessCode::checkFile("4711", AccessCode::filePath()));
        QVERIFY(!AccessCode::checkFile("0000", AccessCode::filePath()));
        QCOMPARE(content("access_code_default.json"), shippedDefault);
        QCOMPARE(content("connection_option.json"), userOptions);
    }

    // A base folder without tables: the program reads those installed beside it, says which, and
    // offers their serial candidates.
    void emptyBaseFolderUsesInstalledTables()
    {
#ifndef VALVE_TEST_SEAMS
        QSKIP("the program was built without its test seams (VALVE_TEST_SEAMS)");
#endif
        Place place;
        const Run r = run(place, {},
                          "import QtQuick 2.12\nimport \"qrc:/ui\" as Ui\n"
                          "Ui.BaseWindow { onSeqTestDlgChanged: if (seqTestDlg) Qt.callLater(close) }\n");
        QVERIFY2(r.exitCode == 0, qPrintable(QString::number(r.exitCode) + "\n" + r.err));
        const QString installed =
            QCoreApplication::applicationDirPath() + QStringLiteral("/config/connection_option.json");
        QVERIFY2(
            r.log.contains(QStringLiteral("\"%1\" (beside the executable, the base folder has none)").arg(installed)),
            qPrintable(r.log));
        QVERIFY2(r.log.contains("mName =  \"38400 7E1\""), qPrintable(r.log));
    }

private:
    static void withoutDisplay(QProcessEnvironment &env)
    {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
