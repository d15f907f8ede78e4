#include "update/FileServerSettings.h"

#include "base/LocalSettingSProvider.h"

#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>

#include <qt5keychain/keychain.h>

#include <algorithm>
#include <optional>

namespace FileServerSettings {

namespace {

const QString kService = QStringLiteral("ravelto TIBR file server");
const QString kKey = QStringLiteral("password");

QMutex gTestMutex;
std::optional<FileServerLogin> gTestLogin;

QString howToSet()
{
    return QStringLiteral(" (set it with: quorvane --set-file-server HOST[:PORT] USER)");
}

std::optional<FileServerLogin> loginForTest()
{
    QMutexLocker lock(&gTestMutex);
    return gTestLogin;
}

LocalSettingSProvider *settingsStore()
{
    LocalSettingSProvider *store = LocalSettingSProvider::getInstance();
    if (!store->isStarted())
        store->start();
    return store;
}

void configureJob(QKeychain::Job *job)
{
    job->setKey(kKey);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
}

} // namespace

QString noServerText()
{
    return QStringLiteral("no file server is set") + howToSet();
}

QString noPasswordText()
{
    return QStringLiteral("no file-server password is stored") + howToSet();
}

QString noSecretStoreText()
{
    return QStringLiteral("the file-server password cannot be read: no secret store is running");
}

void read(QObject *context, std::function<void(const FileServerLogin &, const QString &)> done)
{
    // Always answered later, so a caller never sees its callback run inside its own call.
    auto answer = [context, done](const FileServerLogin &login, const QString &problem) {
        QMetaObject::invokeMethod(
            context, [done, login, problem]() { done(login, problem); }, Qt::QueuedConnection);
    };
    const std::optional<FileServerLogin> test = loginForTest();
    FileServerLogin login;
    if (test) {
        login = *test;
    } else {
        LocalSettingSProvider *store = settingsStore();
        login.host = store->getFileServerHost();
        login.port = store->getFileServerPort();
        login.user = store->getFileServerUser();
    }
    if (login.host.isEmpty() || login.user.isEmpty()) {
        answer(login, noServerText());
        return;
    }
    if (test) {
        answer(login, login.password.isEmpty() ? noPasswordText() : QString());
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(kService);
    configureJob(job);
    // A context gone first takes the connection with it: the answer then reaches nobody.
    QObject::connect(job, &QKeychain::Job::finished, context, [done, login](QKeychain::Job *finished) {
        FileServerLogin complete = login;
        QString problem;
        if (finished->error() == QKeychain::NoError)
            complete.password = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
        else if (finished->error() == QKeychain::EntryNotFound)
            problem = noPasswordText();
        else
            problem = noSecretStoreText();
        if (problem.isEmpty() && complete.password.isEmpty())
            problem = noPasswordText();
        // The keychain's own error text is not logged: only what it means here.
        qDebug() << "[FileServerSettings][read] password" << (problem.isEmpty() ? "read" : qUtf8Printable(problem));
        done(complete, problem);
    });
    job->start();
}

bool parseHostPort(const QString &text, QString *host, int *port)
{
    QString name = text.trimmed();
    QString portText;
    if (name.startsWith(QLatin1Char('['))) {
        const int close = name.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        const QString rest = name.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
            return false;
        portText = rest.mid(1);
        name = name.mid(1, close - 1);
    } else if (name.count(QLatin1Char(':')) == 1) {
        portText = name.section(QLatin1Char(':'), 1);
        name = name.section(QLatin1Char(':'), 0, 0);
    }
    int value = kDefaultPort;
    if (!portText.isNull()) {
        bool ok = false;
        value = portText.toInt(&ok);
        if (!ok || value < 1 || value > 65535)
            return false;
    }
    static const QString forbidden = QStringLiteral("/@ \t");
    if (name.isEmpty() || std::any_of(name.cbegin(), name.cend(), [](QChar c) { return forbidden.contains(c); }))
        return false;
    *host = name;
    *port = value;
    return true;
}

bool store(const QString &hostPort, const QString &user, const QString &password, QString *error)
{
    QString host;
    int port = kDefaultPort;
    if (!parseHostPort(hostPort, &host, &port)) {
        *error = QStringLiteral("not a host with an optional port: %1").arg(hostPort);
        return false;
    }
    if (user.isEmpty()) {
        *error = QStringLiteral("no user name given");
        return false;
    }
    if (password.isEmpty()) {
        *error = QStringLiteral("no password given");
        return false;
    }
    auto *job = new QKeychain::WritePasswordJob(kService);
    configureJob(job);
    job->setTextData(password);
    QEventLoop loop;
    bool kept = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&loop, &kept](QKeychain::Job *finished) {
        kept = finished->error() == QKeychain::NoError;
        loop.quit();
    });
    job->start();
    loop.exec();
    if (!kept) {
        *error = QStringLiteral("the password cannot be kept: no secret store is running, nothing was stored");
        return false;
    }
    LocalSettingSProvider *settings = settingsStore();
    settings->setFileServerHost(host);
    settings->setFileServerPort(port);
    settings->setFileServerUser(user);
    return true;
}

void setLoginForTest(const FileServerLogin *login)
{
    QMutexLocker lock(&gTestMutex);
    if (login)
        gTestLogin = *login;
    else
        gTestLogin.reset();
}

} // namespace FileServerSettings
