#include "app/AccessCode.h"
#include "app/BundledFonts.h"
#include "app/SceneGraphBackend.h"
#include "app/TypeRegistration.h"
#include "base/RSDebug.h"
#include "update/FileServerSettings.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>
#include <QUrl>

#include <cstdio>
#include <cstring>

#include <termios.h>
#include <unistd.h>

namespace {

const char *const kSetAccessCode = "--set-access-code";
const char *const kSetFileServer = "--set-file-server";

// Actions of the command line that need no window; they run under a core application object,
// so they work on a shell without a display.
const char *windowlessAction(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *action : {kSetAccessCode, kSetFileServer}) {
            if (std::strcmp(argv[i], action) == 0)
                return action;
        }
    }
    return nullptr;
}

// "--set-access-code NNNN" stores a new access code and ends the process.
int setAccessCode(const QStringList &args)
{
    const int at = args.indexOf(QLatin1String(kSetAccessCode));
    QString error;
    if (at + 1 >= args.size())
        error = QStringLiteral("%1 needs a four-digit code").arg(QLatin1String(kSetAccessCode));
    else if (AccessCode::setCode(args.at(at + 1), &error))
        return 0;
    QTextStream(stderr) << error << Qt::endl;
    return 1;
}

// One line from standard input, without echo when it is a terminal.
QString readSecretLine()
{
    const bool terminal = isatty(STDIN_FILENO);
    termios saved {};
    if (terminal && tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        QTextStream(stderr) << "file-server password: " << Qt::flush;
    }
    QByteArray line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
        line.append(char(c));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        QTextStream(stderr) << "" << Qt::endl;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

// "--set-file-server HOST[:PORT] USER" keeps the file server's login; the password comes from
// standard input, so it never stands in a command line or a shell's history. Without a secret
// store the rest is kept and the firmware update asks for the password.
int setFileServer(const QStringList &args)
{
    const int at = args.indexOf(QLatin1String(kSetFileServer));
    if (at + 2 >= args.size()) {
        QTextStream(stderr) << QStringLiteral("%1 needs HOST[:PORT] USER; the password is read from standard input")
                                   .arg(QLatin1String(kSetFileServer))
                            << Qt::endl;
        return 1;
    }
    QString note;
    const FileServerSettings::Stored stored =
        FileServerSettings::store(args.at(at + 1), args.at(at + 2), readSecretLine(), &note);
    if (!note.isEmpty())
        QTextStream(stderr) << note << Qt::endl;
    return stored == FileServerSettings::Stored::Nothing ? 1 : 0;
}

// The main window. A test build (VALVE_TEST_SEAMS) lets the start-up tests replace it with a
// QML file of their own through VALVE_MAIN_QML (a local path), read only when set.
QUrl mainWindowUrl()
{
#ifdef VALVE_TEST_SEAMS
    const QString testFile = qEnvironmentVariable("VALVE_MAIN_QML");
    if (!testFile.isEmpty())
        return QUrl::fromLocalFile(testFile);
#endif
    return QUrl(QStringLiteral("qrc:/ui/BaseWindow.qml"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (const char *action = windowlessAction(argc, argv)) {
        QCoreApplication app(argc, argv);
        return action == kSetFileServer ? setFileServer(app.arguments()) : setAccessCode(app.arguments());
    }

    BundledFonts::loadConfigAhead();
    const QString sceneGraph = SceneGraphBackend::selectDefault();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    const BundledFonts::Ahead fonts;
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/icon-ravelto.png")));

    auto *engine = new QQmlApplicationEngine();
    // The program has no file-selector folders; the engine's selector would search for them on
    // every file it loads, a tenth of the start.
    engine->setUrlInterceptor(nullptr);
    int code = 0;
    {
        const QUrl url = mainWindowUrl();
        QObject::connect(
            engine, &QQmlApplicationEngine::objectCreated, &app,
            [url](QObject *obj, const QUrl &objUrl) {
                if (!obj && url == objUrl)
                    QCoreApplication::exit(-1);
            },
            Qt::QueuedConnection);

        registerAllTypes();

        // From here on every message, QML load errors included, reaches the log file.
        RSDebug::openLogFile();
        qInstallMessageHandler(messageHandler);
        qDebug() << "[main]" << qUtf8Printable(sceneGraph);
        if (url.isLocalFile())
            qDebug() << "[main]main window from VALVE_MAIN_QML:" << url.toLocalFile();

        engine->load(url);
        // The window is first drawn once the event loop runs, so this is in time.
        for (QObject *root : engine->rootObjects()) {
            if (auto *window = qobject_cast<QQuickWindow *>(root))
                SceneGraphBackend::exitOnError(window);
        }
        code = app.exec();

        // The handler goes before the logger, so no message reaches a deleted logger.
        qInstallMessageHandler(nullptr);
        RSDebug::closeLogFile();
    }
    delete engine;
    return code;
}
