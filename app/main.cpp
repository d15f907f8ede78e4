#include "app/RSDebug.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/image/icon-ravelto.png")));

    auto *engine = new QQmlApplicationEngine();
    int code = 0;
    {
        const QUrl url(QStringLiteral("qrc:/ui/BaseWindow.qml"));
        QObject::connect(engine, &QQmlApplicationEngine::objectCreated, &app,
            [url](QObject *obj, const QUrl &objUrl) {
                if (!obj && url == objUrl)
                    QCoreApplication::exit(-1);
            }, Qt::QueuedConnection);

        // From here on every message, QML load errors included, reaches the log file.
        RSDebug::openLogFile();
        qInstallMessageHandler(messageHandler);

        engine->load(url);
        code = app.exec();

        // The handler goes before the logger, so no message reaches a deleted logger.
        qInstallMessageHandler(nullptr);
        RSDebug::closeLogFile();
    }
    delete engine;
    return code;
}
