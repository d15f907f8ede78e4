#include "support/TestEnvironment.h"

#include "base/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TestEnvironment::TestEnvironment() : mOldAppDir(qgetenv("VALVE_APP_DIR"))
{
    qputenv("VALVE_APP_DIR", QFile::encodeName(mBase.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mSettings.path());
}

TestEnvironment::~TestEnvironment()
{
    if (mOldAppDir.isEmpty())
        qunsetenv("VALVE_APP_DIR");
    else
        qputenv("VALVE_APP_DIR", mOldAppDir);
}

void TestEnvironment::installConfig() const
{
    const QString from = QCoreApplication::applicationDirPath() + QStringLiteral("/config");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = mBase.path() + QStringLiteral("/config") + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).absolutePath());
        QFile::remove(dst);
        QFile::copy(src, dst);
    }
}

QString TestEnvironment::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString full = mBase.path() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return full;
}

EmptyInstallDir::EmptyInstallDir()
{
    AppPaths::setInstallDirForTest(mDir.path());
}

EmptyInstallDir::~EmptyInstallDir()
{
    AppPaths::setInstallDirForTest(QString());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
