#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);

    auto *engine = new QQmlApplicationEngine();
    const QUrl url(QStringLiteral("qrc:/ui/BaseWindow.qml"));
    QObject::connect(engine, &QQmlApplicationEngine::objectCreated, &app,
        [url](QObject *obj, const QUrl &objUrl) {
            if (!obj && url == objUrl)
                QCoreApplication::exit(-1);
        }, Qt::QueuedConnection);

    engine->load(url);
    const int code = app.exec();
    delete engine;
    return code;
}
