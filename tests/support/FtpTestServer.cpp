#include "support/FtpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

const QString kBase = QStringLiteral("HDD1/FIRMWARE/VALVE/BASIC");

// Debian's interpreter, which has python3-pyftpdlib; the one first on PATH may not.
QString python()
{
    return QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                 : QStringLiteral("python3");
}

} // namespace

FtpTestServer::FtpTestServer(const QString &user, const QString &password)
{
    mLogin.host = QStringLiteral("127.0.0.1");
    mLogin.user = user;
    mLogin.password = password;
    QDir(mRoot.path()).mkpath(kBase);
}

FtpTestServer::~FtpTestServer()
{
    stop();
}

QString FtpTestServer::basePath() const
{
    return mRoot.path() + QLatin1Char('/') + kBase;
}

QString FtpTestServer::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString full = basePath() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
    return full;
}

bool FtpTestServer::start(const QStringList &faults)
{
    stop();
    QStringList args {
        QStringLiteral(VALVE_TESTS_SOURCE_DIR "/ftp/ftp_test_server.py"), QStringLiteral("--root"), mRoot.path(),
        QStringLiteral("--user"), mLogin.user, QStringLiteral("--password"), mLogin.password,
        // Qt keeps a connection whose request it aborted until the server closes it.
        QStringLiteral("--idle-seconds"), QStringLiteral("2"), QStringLiteral("--seconds"), QStringLiteral("280")};
    args << faults;
    mOutput.clear();
    mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // As when started in the background: the server must not take the closed input as its end.
    mProcess.setStandardInputFile(QProcess::nullDevice());
    mProcess.start(python(), args);
    if (!mProcess.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!mOutput.contains('\n') && clock.elapsed() < 10000) {
        if (!mProcess.waitForReadyRead(int(10000 - clock.elapsed())))
            break;
        mOutput += mProcess.readAllStandardOutput();
    }
    const int end = mOutput.indexOf('\n');
    bool ok = false;
    mPort = end > 0 ? mOutput.left(end).trimmed().toInt(&ok) : 0;
    mOutput.remove(0, end + 1);
    mLogin.port = mPort;
    return ok && mPort > 0;
}

void FtpTestServer::stop()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    waitUntilIdle();
    mProcess.terminate();
    if (!mProcess.waitForFinished(3000)) {
        mProcess.kill();
        mProcess.waitForFinished(3000);
    }
}

QStringList FtpTestServer::events()
{
    mOutput += mProcess.readAllStandardOutput();
    QStringList lines = QString::fromUtf8(mOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

bool FtpTestServer::waitForEvent(const QString &line, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!events().contains(line)) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool FtpTestServer::waitUntilIdle(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QStringList lines = events();
        if (lines.count(QStringLiteral("disconnect")) >= lines.count(QStringLiteral("connect")))
            break;
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    // The client takes the server's close in its next turns of the event loop.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
