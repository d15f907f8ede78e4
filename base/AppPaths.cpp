#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

namespace AppPaths {

namespace {

QMutex gMutex;
QString gInstallDirForTest;
// The last answer of readPath per file, so that a file read on every search pass is logged once.
QHash<QString, QString> gChosen;

} // namespace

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

QString installDir()
{
    QMutexLocker lock(&gMutex);
    return gInstallDirForTest.isEmpty() ? QCoreApplication::applicationDirPath() : gInstallDirForTest;
}

QString readPath(const QString &relative)
{
    const QString base = path(relative);
    const QString installed = installDir() + QLatin1Char('/') + relative;
    QString chosen = base;
    QString why;
    if (QFileInfo::exists(base)) {
        why = QStringLiteral("in the base folder");
    } else if (QFileInfo::exists(installed)) {
        chosen = installed;
        why = QStringLiteral("beside the executable, the base folder has none");
    } else {
        why = QStringLiteral("missing from the base folder and from beside the executable");
    }

    QMutexLocker lock(&gMutex);
    QString &last = gChosen[relative];
    const QString answer = chosen + QLatin1Char('|') + why;
    if (last != answer) {
        last = answer;
        qDebug() << "[AppPaths]" << relative << "->" << chosen
                 << qUtf8Printable(QLatin1Char('(') + why + QLatin1Char(')'));
    }
    return chosen;
}

void setInstallDirForTest(const QString &dir)
{
    QMutexLocker lock(&gMutex);
    gInstallDirForTest = dir;
}

QString localPathFromUrl(const QString &urlOrPath)
{
    const QUrl url(urlOrPath);
    if (url.isLocalFile())
        return url.toLocalFile();
    return urlOrPath;
}

QString localSavePathFromUrl(const QString &urlOrPath, const QString &suffix)
{
    QString path = localPathFromUrl(urlOrPath);
    if (path.isEmpty())
        return path;
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // A leading dot (".notes") names a hidden file; it is no extension.
    if (dot <= nameStart)
        path += QLatin1Char('.');
    if (path.endsWith(QLatin1Char('.')))
        path += suffix;
    return path;
}

} // namespace AppPaths
