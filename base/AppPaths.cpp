#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace AppPaths {

QString baseDir()
{
    const QByteArray overridden = qgetenv("VALVE_APP_DIR");
    if (!overridden.isEmpty())
        return QDir::fromNativeSeparators(QDir::cleanPath(QString::fromLocal8Bit(overridden)));
    return QCoreApplication::applicationDirPath();
}

QString path(const QString &relative)
{
    return baseDir() + QLatin1Char('/') + relative;
}

QString localPathFromUrl(const QString &urlOrPath)
{
    const QUrl url(urlOrPath);
    if (url.isLocalFile())
        return url.toLocalFile();
    return urlOrPath;
}

} // namespace AppPaths
