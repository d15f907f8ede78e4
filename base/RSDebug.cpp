#include "base/RSDebug.h"

#include "base/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QMutexLocker>

#include <cstdio>

namespace {

RSDebug *gLogger = nullptr;

constexpr int kMaxKeptFiles = 100;

QString currentTimeText()
{
    return QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm:ss.zzz"));
}

void writeToStdout(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
}

} // namespace

void RSDebug::openLogFile()
{
    if (gLogger)
        return;
    gLogger = new RSDebug();
    gLogger->open();
}

void RSDebug::closeLogFile()
{
    if (!gLogger)
        return;
    gLogger->mStream.setDevice(nullptr);
    gLogger->mFile.close();
    delete gLogger;
    gLogger = nullptr;
}

QString RSDebug::logFilePath()
{
    return gLogger ? gLogger->mFile.fileName() : QString();
}

bool RSDebug::isFileOpen()
{
    return gLogger && gLogger->mFile.isOpen();
}

void RSDebug::open()
{
    const QString folder = AppPaths::path(QStringLiteral("log"));
    QDir dir(folder);
    if (dir.exists()) {
        const QStringList names = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        // Lowest names are the oldest runs (month first); a file that cannot be removed is left.
        for (int i = 0; i < names.size() - kMaxKeptFiles; ++i)
            QFile::remove(folder + QLatin1Char('/') + names.at(i));
    } else {
        QDir().mkpath(folder);
    }

    const QString stamp = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MM-dd-hh-mm-ss"));
    mFile.setFileName(QStringLiteral("%1/log_%2.txt").arg(folder, stamp));
    // Binary mode: lines end in LF on every platform; the text is UTF-8.
    if (mFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mStream.setDevice(&mFile);
        mStream.setCodec("UTF-8");
    }
}

QString RSDebug::formatLine(const QString &time, const QMessageLogContext &context, const QString &msg)
{
    // QML messages carry their "qrc:" URL as the source file.
    if (context.file && context.file[0] == 'q') {
        return QLatin1Char('[') + time + QStringLiteral("][") + QString::fromUtf8(context.file) + QStringLiteral("][") +
            QString::fromUtf8(context.function ? context.function : "") + QLatin1Char(']') + msg;
    }
    return QLatin1Char('[') + time + QLatin1Char(']') + msg;
}

void RSDebug::write(const QMessageLogContext &context, const QString &msg)
{
    QMutexLocker lock(&mMutex);
    const QString line = formatLine(currentTimeText(), context, msg);
    const bool toFile = mFile.isOpen();
    if (toFile)
        mStream << line << '\n';
    writeToStdout(line);
    if (toFile)
        mStream.flush();
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    Q_UNUSED(type)
    if (gLogger) {
        gLogger->write(context, msg);
        return;
    }
    // Installed without a logger: keep the message on stdout rather than lose it.
    writeToStdout(RSDebug::formatLine(currentTimeText(), context, msg));
}
