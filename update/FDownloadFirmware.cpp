#include "update/FDownloadFirmware.h"

#include "base/AppPaths.h"
#include "base/TextLines.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <atomic>

namespace {

constexpr int kStallTimeoutMs = 30000;
std::atomic<int> gStallTimeoutForTest {0};

const QString kOpenFailed = QStringLiteral("file open failed");
const QString kDownloadFailed = QStringLiteral("file download failed");
const QString kWriteFailed = QStringLiteral("file write failed");

const char *errorName(QNetworkReply::NetworkError error)
{
    const char *name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    return name ? name : "UnknownError";
}

} // namespace

int FDownloadFirmware::stallTimeoutMs()
{
    const int ms = gStallTimeoutForTest.load();
    return ms > 0 ? ms : kStallTimeoutMs;
}

void FDownloadFirmware::setStallTimeoutForTest(int ms)
{
    gStallTimeoutForTest.store(ms);
}

FDownloadFirmware::FDownloadFirmware(QObject *parent)
    : QObject(parent),
      mBaseFolder(QStringLiteral("/HDD1/FIRMWARE/VALVE/BASIC")),
      mLocalFolder(AppPaths::path(QStringLiteral("ftp"))),
      mImageNames({QStringLiteral("VALVE_CPU1_%1_FLASH.txt"), QStringLiteral("VALVE_CPU2_%1_FLASH.txt")}),
      mManager(new QNetworkAccessManager(this))
{
    // The manager is accessible from the start; nothing to switch on.
    mStallTimer.setSingleShot(true);
    connect(&mStallTimer, &QTimer::timeout, this, &FDownloadFirmware::onStalled);
}

FDownloadFirmware::~FDownloadFirmware()
{
    mStallTimer.stop();
    // A reply still running ends here and reaches nobody.
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
    }
    closeFile();
    for (const QString &name : qAsConst(mImageNames)) {
        const QString path = localPath(name);
        const QFileInfo info(path);
        if (!path.isEmpty() && (info.isFile() || info.isSymLink()))
            QFile::remove(path);
    }
}

QString FDownloadFirmware::localPath(const QString &name) const
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        return QString();
    return mLocalFolder + QLatin1Char('/') + name;
}

void FDownloadFirmware::withLogin(std::function<void()> next, std::function<void(const QString &)> failed)
{
    const quint64 serial = ++mRequestSerial;
    FileServerSettings::read(this, [this, serial, next, failed](const FileServerLogin &login, const QString &problem) {
        if (serial != mRequestSerial)
            return;
        emit signalEventAskPassword(!login.host.isEmpty() && !login.user.isEmpty() &&
                                    (login.password.isEmpty() || login.passwordOfRun));
        if (!problem.isEmpty()) {
            qDebug() << "[FDownloadFirmware] no request:" << qUtf8Printable(problem);
            emit signalEventLoginProblem(problem);
            failed(problem);
            return;
        }
        mLogin = login;
        next();
    });
}

void FDownloadFirmware::getVerList()
{
    qDebug() << "["
             << "void FDownloadFirmware::getVerList()"
             << "]";
    mVerText.clear();
    mVerBytes.clear();
    releaseReply();
    withLogin([this]() { sendRequest(mBaseFolder + QStringLiteral("/version.txt"), Request::Version); },
              [this](const QString &) { emit signalEventReadedVer(QStringList()); });
}

void FDownloadFirmware::run(QString verName)
{
    qDebug() << "["
             << "void FDownloadFirmware::run(QString)"
             << "] verName = " << verName;
    if (!QFileInfo::exists(mLocalFolder))
        QDir().mkdir(mLocalFolder);
    const QString last = verName.split(QLatin1Char('/')).last();
    mImageNames.clear();
    if (last != QLatin1String("LATEST"))
        mImageNames << QStringLiteral("VALVE_CPU1_%1_FLASH.txt").arg(last)
                    << QStringLiteral("VALVE_CPU2_%1_FLASH.txt").arg(last);
    else
        mImageNames << QStringLiteral("app_cpu01.txt") << QStringLiteral("app_cpu02.txt");
    mRemoteFolder = mBaseFolder + QLatin1Char('/') + verName;
    setDownloadStep(0);
    releaseReply();
    withLogin([this]() { downloadFTP(); },
              [this](const QString &problem) { emit signalEventCompleted(true, problem); });
}

QFile *FDownloadFirmware::openLocalFile(const QString &name)
{
    const QString path = localPath(name);
    if (path.isEmpty()) {
        qDebug() << "[FDownloadFirmware] not a file name of the local folder:" << name;
        return nullptr;
    }
    // Only a plain file of this folder is replaced: never one that a link leads elsewhere.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile())) {
        qDebug() << "[FDownloadFirmware] not a plain file:" << path;
        return nullptr;
    }
    auto *file = new QFile(path, this);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "[FDownloadFirmware] cannot open" << path << ":" << file->errorString();
        delete file;
        return nullptr;
    }
    return file;
}

void FDownloadFirmware::downloadFTP()
{
    qDebug() << "["
             << "void FDownloadFirmware::downloadFTP()"
             << "] step = " << mDownloadStep;
    releaseReply();
    closeFile();
    const QString name = mImageNames.value(mDownloadStep);
    mFile = openLocalFile(name);
    if (!mFile) {
        emit signalEventCompleted(true, kOpenFailed);
        return;
    }
    qDebug() << "["
             << "void FDownloadFirmware::downloadFTP()"
             << "] local = " << mFile->fileName();
    mReceived = 0;
    mWriteFailed = false;
    sendRequest(mRemoteFolder + QLatin1Char('/') + name, Request::Image);
}

void FDownloadFirmware::sendRequest(const QString &path, Request kind)
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(mLogin.host);
    url.setPort(mLogin.port);
    // The setters take the user info as it is, so "@", ":" and "/" in it need no care.
    url.setUserName(mLogin.user);
    url.setPassword(mLogin.password);
    url.setPath(path);
    qDebug() << "[FDownloadFirmware] get" << url.toString(QUrl::RemoveUserInfo);
    mStalled = false;
    mReply = mManager->get(QNetworkRequest(url));
    if (kind == Request::Version) {
        connect(mReply, &QNetworkReply::readyRead, this, &FDownloadFirmware::readyReadVer);
        connect(mReply, &QNetworkReply::finished, this, &FDownloadFirmware::finishedVer);
    } else {
        connect(mReply, &QNetworkReply::readyRead, this, &FDownloadFirmware::readyRead);
        connect(mReply, &QNetworkReply::finished, this, &FDownloadFirmware::replyFinished);
        connect(mReply, &QNetworkReply::downloadProgress, this, &FDownloadFirmware::loadProgress);
    }
    // Connecting and logging in count: a server that never answers is given up too.
    mStallTimer.start(stallTimeoutMs());
}

void FDownloadFirmware::releaseReply()
{
    mStallTimer.stop();
    if (!mReply)
        return;
    mReply->disconnect(this);
    mReply->abort();
    mReply->deleteLater();
    mReply = nullptr;
}

void FDownloadFirmware::closeFile()
{
    if (!mFile)
        return;
    mFile->close();
    mFile->deleteLater();
    mFile = nullptr;
}

void FDownloadFirmware::onStalled()
{
    if (!mReply)
        return;
    qDebug() << "[FDownloadFirmware] nothing received for" << stallTimeoutMs() << "ms: request aborted";
    mStalled = true;
    mReply->abort(); // finishes the reply at once
}

void FDownloadFirmware::readyReadVer()
{
    if (!mReply)
        return;
    mStallTimer.start(stallTimeoutMs());
    mVerBytes += mReply->readAll();
    // With its size: a NUL ends no text here.
    mVerText = QString::fromUtf8(mVerBytes.constData(), mVerBytes.size());
}

void FDownloadFirmware::finishedVer()
{
    mStallTimer.stop();
    QNetworkReply *reply = mReply;
    if (!reply)
        return;
    qDebug() << "["
             << "void FDownloadFirmware::finishedVer()"
             << "] error = " << errorName(reply->error()) << (mStalled ? "(timed out)" : "");
    reply->deleteLater();
    mReply = nullptr;
    closeFile();
    QStringList list;
    int skipped = 0;
    // A list cut short by the time-out is no list. A line with a control character other than
    // its line end names no version: it is left out and counted.
    if (!mStalled && mVerText.size() > 1) {
        for (const QString &line : mVerText.split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
            if (TextLines::hasControl(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line))
                ++skipped;
            else
                list << line;
        }
    }
    if (skipped > 0)
        qWarning().noquote() << "[FDownloadFirmware] version list:" << TextLines::skippedText(skipped);
    emit signalEventReadedVer(list);
}

void FDownloadFirmware::readyRead()
{
    if (!mReply)
        return;
    mStallTimer.start(stallTimeoutMs());
    if (!mFile || mWriteFailed) {
        mReply->readAll();
        return;
    }
    const QByteArray bytes = mReply->readAll();
    if (mFile->write(bytes) != bytes.size() || !mFile->flush()) {
        qDebug() << "[FDownloadFirmware] cannot write" << mFile->fileName() << ":" << mFile->errorString();
        mWriteFailed = true;
        mReply->abort(); // finishes the reply at once; nothing here is touched after it
        return;
    }
    mReceived += bytes.size();
}

void FDownloadFirmware::loadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    qDebug() << "["
             << "void FDownloadFirmware::loadProgress(qint64, qint64)"
             << "] " << bytesSent << "/" << bytesTotal;
    mStallTimer.start(stallTimeoutMs());
    // Without the server's size Qt still reports the bytes received as the total when the reply
    // ends, or -1 before: only a size the server gave makes a percentage.
    if (bytesTotal <= 0 || !mReply || !mReply->header(QNetworkRequest::ContentLengthHeader).isValid())
        return;
    const qint64 pct = bytesSent * 100 / bytesTotal;
    if (mDownloadStep == 0)
        setProgress(mFtpProgressCpu1App, pct, &FDownloadFirmware::signalEventChangedFtpProgressCpu1App);
    else if (mDownloadStep == 1)
        setProgress(mFtpProgressCpu2App, pct, &FDownloadFirmware::signalEventChangedFtpProgressCpu2App);
}

void FDownloadFirmware::replyFinished()
{
    if (!mReply)
        return;
    if (mFile && !mWriteFailed && mReply->bytesAvailable() > 0)
        readyRead();
    mStallTimer.stop();
    const QNetworkReply::NetworkError error = mReply->error();
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 reported = length.isValid() ? length.toLongLong() : -1;
    // A connection cut between two of the server's messages can end without an error.
    const bool wrongSize = error == QNetworkReply::NoError && reported >= 0 && reported != mReceived;
    qDebug() << "["
             << "void FDownloadFirmware::replyFinished()"
             << "] error = " << errorName(error) << ", received = " << mReceived << ", reported = " << reported
             << (mStalled ? "(timed out)" : "") << (mWriteFailed ? "(write failed)" : "");
    closeFile();
    if (mWriteFailed) {
        emit signalEventCompleted(true, kWriteFailed);
    } else if (error != QNetworkReply::NoError || wrongSize) {
        emit signalEventCompleted(true, kDownloadFailed);
    } else if (mDownloadStep < mImageNames.size() - 1) {
        setDownloadStep(mDownloadStep + 1);
        downloadFTP();
    } else {
        emit signalEventCompleted(false, QString());
    }
}

void FDownloadFirmware::setProgress(qint64 &member, qint64 value, void (FDownloadFirmware::*changed)(qint64))
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)(value);
}

void FDownloadFirmware::setDownloadStep(int value)
{
    if (mDownloadStep == value)
        return;
    mDownloadStep = value;
    emit signalEventChangedDownloadStep(value);
}
