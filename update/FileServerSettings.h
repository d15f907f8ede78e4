#pragma once

#include <QObject>
#include <QString>

#include <functional>

// How to reach the firmware file server.
struct FileServerLogin
{
    QString host;
    int port = 10021;
    QString user;
    QString password;
};

// The file server's host, port and user live in the local settings store; its password lives
// only in the desktop's secret store (QtKeychain, no insecure fallback), never in a settings
// file, a log line, a URL text or QML.
namespace FileServerSettings {

constexpr int kDefaultPort = 10021;

// Why a login could not be had; each names the missing piece and how to set it.
QString noServerText();
QString noPasswordText();
QString noSecretStoreText();

// Reads the login and calls done(login, problem) once, from the event loop of context's thread,
// unless context is destroyed first. problem is empty when the login is complete.
void read(QObject *context, std::function<void(const FileServerLogin &login, const QString &problem)> done);

// Splits "HOST[:PORT]" ("[v6 address]:PORT" too); false for an empty host or a bad port.
bool parseHostPort(const QString &text, QString *host, int *port);

// Keeps the password in the secret store and then host, port and user in the settings store.
// Waits for the secret store's answer; when it cannot keep the password nothing is stored, and
// error says why.
bool store(const QString &hostPort, const QString &user, const QString &password, QString *error);

// Tests hand the login over in memory (null: back to the stores); the secret store is not asked.
void setLoginForTest(const FileServerLogin *login);

} // namespace FileServerSettings
