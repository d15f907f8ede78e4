#pragma once

// The firmware file server of the tests: tests/ftp/ftp_test_server.py (Debian's
// python3-pyftpdlib) on 127.0.0.1 and a free port, serving a temporary root laid out as the real
// server is, to one user with a password. Faults are the launcher's switches ("--no-size",
// "--drop", "NAME:N" ...), given to start().
//
//   FtpTestServer ftp;
//   ftp.writeFile("R007/VALVE_CPU1_R007_FLASH.txt", image);   // below /HDD1/FIRMWARE/VALVE/BASIC
//   QVERIFY(ftp.start({"--no-size"}));
//   FileServerSettings::setLoginForTest(&ftp.login());
//
// events() are the lines the server printed after the port: "connect", "login USER",
// "login-failed USER", "sent NAME", "incomplete NAME", "disconnect"; waitForEvent() waits for
// one. Qt keeps an FTP connection until the server has answered its QUIT, and one whose request
// it aborted until the server closes the session (this one does after 2 s idle): waitUntilIdle()
// (and stop()) wait for every session to have ended, so no connection object outlives a test.

#include "update/FileServerSettings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class FtpTestServer
{
public:
    // A user and password with the characters a URL must escape.
    FtpTestServer(const QString &user = QStringLiteral("eng@site:1"),
                  const QString &password = QStringLiteral("p@ss:w/rd%"));
    ~FtpTestServer();

    // Writes below the server's base folder.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    QString basePath() const;

    bool start(const QStringList &faults = QStringList());
    void stop();

    int port() const { return mPort; }
    const FileServerLogin &login() const { return mLogin; }

    QStringList events();
    bool waitForEvent(const QString &line, int timeoutMs = 10000);
    // Every session has ended ("disconnect" as often as "connect").
    bool waitUntilIdle(int timeoutMs = 5000);

private:
    QTemporaryDir mRoot;
    QProcess mProcess;
    QByteArray mOutput;
    FileServerLogin mLogin;
    int mPort = 0;
};
