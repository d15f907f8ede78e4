#pragma once

#include "update/FileServerSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

// Fetches from the firmware file server (FTP) the version list and the two application images of
// one version, into "ftp" below the base folder; deletes the images it fetched when destroyed.
// One request at a time, in the GUI thread. A request that receives nothing for 30 s is
// aborted, and an image shorter or longer than the size the server gave is not taken as whole.
class FDownloadFirmware : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 mFtpProgressCpu1App READ ftpProgressCpu1App NOTIFY signalEventChangedFtpProgressCpu1App)
    Q_PROPERTY(qint64 mFtpProgressCpu2App READ ftpProgressCpu2App NOTIFY signalEventChangedFtpProgressCpu2App)
    Q_PROPERTY(int mDownloadStep READ downloadStep NOTIFY signalEventChangedDownloadStep)

public:
    explicit FDownloadFirmware(QObject *parent = nullptr);
    ~FDownloadFirmware() override;

    qint64 ftpProgressCpu1App() const { return mFtpProgressCpu1App; }
    qint64 ftpProgressCpu2App() const { return mFtpProgressCpu2App; }
    int downloadStep() const { return mDownloadStep; }

    QString baseFolder() const { return mBaseFolder; }
    QString remoteFolder() const { return mRemoteFolder; }
    QString localFolder() const { return mLocalFolder; }
    QStringList imageNames() const { return mImageNames; }

    void getVerList();
    void run(QString verName);
    void downloadFTP();

    // How long a request may receive nothing before it is aborted.
    static int stallTimeoutMs();
    // Tests shorten the 30 s (0: back to 30 s).
    static void setStallTimeoutForTest(int ms);

    // "%1/%2" of the local folder and name, or "" when that file would not lie directly in the
    // local folder (a path separator in the name, "." or "..").
    QString localPath(const QString &name) const;

signals:
    void signalEventChangedFtpProgressCpu1App(qint64 value);
    void signalEventChangedFtpProgressCpu2App(qint64 value);
    void signalEventChangedDownloadStep(int value);
    void signalEventReadedVer(QStringList verList);
    void signalEventCompleted(bool bErr, QString errMsg);
    // No request was sent: the login is incomplete (problem names what is missing). The request's
    // own end signal follows.
    void signalEventLoginProblem(QString problem);
    // After each read of the login: whether the password is the user's to type (no secret store
    // gave one), with host and user set.
    void signalEventAskPassword(bool ask);

public slots:
    void readyReadVer();
    void finishedVer();
    void readyRead();
    void replyFinished();
    void loadProgress(qint64 bytesSent, qint64 bytesTotal);

private:
    enum class Request { Version, Image };

    // Reads the login, then calls next, unless a newer request came first.
    void withLogin(std::function<void()> next, std::function<void(const QString &)> failed);
    void sendRequest(const QString &path, Request kind);
    void releaseReply();
    void closeFile();
    void onStalled();
    void setProgress(qint64 &member, qint64 value, void (FDownloadFirmware::*changed)(qint64));
    void setDownloadStep(int value);
    // The file the image goes to, opened; null when it cannot be (the reason is logged).
    QFile *openLocalFile(const QString &name);

    const QString mBaseFolder;
    QString mRemoteFolder;
    const QString mLocalFolder;
    QStringList mImageNames;
    QNetworkAccessManager *mManager = nullptr;
    QNetworkReply *mReply = nullptr;
    QString mVerText;
    QFile *mFile = nullptr;

    qint64 mFtpProgressCpu1App = 0;
    qint64 mFtpProgressCpu2App = 0;
    int mDownloadStep = 0;

    // The version text's bytes (decoded together, so a character split between two reads stays
    // whole).
    QByteArray mVerBytes;
    FileServerLogin mLogin;
    // Counts requests, so the login read of a replaced one goes nowhere.
    quint64 mRequestSerial = 0;
    QTimer mStallTimer;
    bool mStalled = false;
    bool mWriteFailed = false;
    qint64 mReceived = 0;
};
