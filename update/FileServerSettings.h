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
    // The password is the one typed in this run, since no secret store gave one.
    bool passwordOfRun = false;
};

// The file server's host, port and user live in the local settings store; its password lives
// only in the desktop's secret store (QtKeychain, no insecure fallback), never in a settings
// file, a log line, a URL text or a QML property. Where no store gives it, what the user types in
// the firmware dialog's masked field goes from there to memory, kept until the program ends.
namespace FileServerSettings {

constexpr int kDefaultPort = 10021;

// Why a login could not be had; each names the missing piece and how to set it.
QString noServerText();
QString noPasswordText();
QString noSecretStoreText();

// Reads the login and calls done(login, problem) once, from the event loop of context's thread,
// unless context is destroyed first. problem is empty when the login is complete; a login with
// host and user but no password can be completed with setRunPassword.
void read(QObject *context, std::function<void(const FileServerLogin &login, const QString &problem)> done);

// Splits "HOST[:PORT]" ("[v6 address]:PORT" too); false for an empty host or a bad port.
bool parseHostPort(const QString &text, QString *host, int *port);

// The password typed for this run, used where the secret store gives none; never written.
void setRunPassword(const QString &password);
bool hasRunPassword();

// What store() did.
enum class Stored { Nothing, All, WithoutPassword };

// Keeps the password in the secret store and host, port and user in the settings store. Waits
// for the secret store's answer; when no store keeps the password, host, port and user are
// still stored (WithoutPassword, and note says so). Nothing, with note saying why, for a bad
// argument.
Stored store(const QString &hostPort, const QString &user, const QString &password, QString *note);

// Tests hand the login over in memory (null: back to the stores, and the run's password is
// forgotten); the secret store is not asked.
void setLoginForTest(const FileServerLogin *login);

} // namespace FileServerSettings
