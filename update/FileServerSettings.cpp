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

QMutex gMutex;
std::optional<FileServerLogin> gTestLogin;
// Typed in the firmware dialog where no secret store gave a password; this run only.
QString gRunPassword;

QString howToSet()
{
    return QStringLiteral(" (set it with: quorvane --set-file-server HOST[:PORT] USER)");
}

std::optional<FileServerLogin> loginForTest()
{
    QMutexLocker lock(&gMutex);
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
    return QStringLiteral("no file-server password is stored: type it in the password field");
}

QString noSecretStoreText()
{
    return QStringLiteral("no secret store is running: type the file-server password in the password field; it is "
                          "kept until the program ends");
}

void setRunPassword(const QString &password)
{
    QMutexLocker lock(&gMutex);
    gRunPassword = password;
}

bool hasRunPassword()
{
    QMutexLocker lock(&gMutex);
    return !gRunPassword.isEmpty();
}

namespace {

// A login whose store gave no password takes the one typed in this run, if any.
QString completeFromRun(FileServerLogin *login, const QString &problem)
{
    if (problem.isEmpty())
        return problem;
    QMutexLocker lock(&gMutex);
    if (gRunPassword.isEmpty())
        return problem;
    login->password = gRunPassword;
    login->passwordOfRun = true;
    return QString();
}

} // namespace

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
        answer(login, completeFromRun(&login, login.password.isEmpty() ? noPasswordText() : QString()));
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
        problem = completeFromRun(&complete, problem);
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

Stored store(const QString &hostPort, const QString &user, const QString &password, QString *note)
{
    QString host;
    int port = kDefaultPort;
    if (!parseHostPort(hostPort, &host, &port)) {
        *note = QStringLiteral("not a host with an optional port: %1").arg(hostPort);
        return Stored::Nothing;
    }
    if (user.isEmpty()) {
        *note = QStringLiteral("no user name given");
        return Stored::Nothing;
    }
    if (password.isEmpty()) {
        *note = QStringLiteral("no password given");
        return Stored::Nothing;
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
    LocalSettingSProvider *settings = settingsStore();
    settings->setFileServerHost(host);
    settings->setFileServerPort(port);
    settings->setFileServerUser(user);
    if (kept)
        return Stored::All;
    *note = QStringLiteral("no secret store is running, so the password was not kept: host, port and user are "
                           "stored, and the firmware update asks for the password when it downloads");
    return Stored::WithoutPassword;
}

void setLoginForTest(const FileServerLogin *login)
{
    QMutexLocker lock(&gMutex);
    if (login) {
        gTestLogin = *login;
    } else {
        gTestLogin.reset();
        gRunPassword.clear();
    }
}

} // namespace FileServerSettings
