#include "app/SceneGraphBackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace SceneGraphBackend {

QString selectDefault()
{
    for (const char *name : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE"}) {
        const QString requested = qEnvironmentVariable(name);
        if (!requested.isEmpty())
            return QStringLiteral("scene graph: \"%1\", as %2 asks").arg(requested, QLatin1String(name));
    }
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return QStringLiteral("scene graph: software (QT_QUICK_BACKEND is not set)");
}

void exitOnError(QQuickWindow *window)
{
    // Connected, so Qt reports the error here instead of ending the process itself.
    QObject::connect(window, &QQuickWindow::sceneGraphError, window,
                     [](QQuickWindow::SceneGraphError, const QString &message) {
                         qWarning() << "[main] the window cannot be drawn:" << message
                                    << "- unset QT_QUICK_BACKEND to draw it in software";
                         QCoreApplication::exit(-1);
                     });
}

} // namespace SceneGraphBackend
