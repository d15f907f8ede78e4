#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

// The test file server started as a person starts it in the background: its input closed at
// once. It serves until its --seconds limit or until it is told to end.
class TestFtpTestServer : public QObject
{
    Q_OBJECT

    static bool start(QProcess &server, const QStringList &extra, int *port)
    {
        const QString python = QFileInfo::exists(QStringLiteral("/usr/bin/python3"))
            ? QStringLiteral("/usr/bin/python3")
            : QStringLiteral("python3");
        server.setStandardInputFile(QProcess::nullDevice());
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(python,
                     QStringList {QStringLiteral(VALVE_TESTS_SOURCE_DIR "/ftp/ftp_test_server.py"),
                                  QStringLiteral("--root"), QDir::tempPath(), QStringLiteral("--user"),
                                  QStringLiteral("engineer"), QStringLiteral("--password"), QStringLiteral("secret")} +
                         extra);
        if (!server.waitForStarted(10000))
            return false;
        while (!server.canReadLine() && server.waitForReadyRead(10000)) { }
        bool ok = false;
        *port = server.readLine().trimmed().toInt(&ok);
        return ok;
    }

    // The server's greeting on a new session: it is still serving.
    static bool greets(int port)
    {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        if (!socket.waitForConnected(5000))
            return false;
        while (!socket.canReadLine() && socket.waitForReadyRead(5000)) { }
        return socket.readLine().startsWith("220 ");
    }

private slots:
    void servesUntilItsLimit()
    {
        QProcess server;
        int port = 0;
        QVERIFY(start(server, {QStringLiteral("--seconds"), QStringLiteral("3")}, &port));
        QVERIFY(greets(port));
        QVERIFY(server.state() == QProcess::Running);
        QVERIFY(server.waitForFinished(15000));
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.exitCode(), 0);
    }

    void endsWhenTerminated()
    {
        QProcess server;
        int port = 0;
        QVERIFY(start(server, {}, &port));
        QVERIFY(greets(port));
        server.terminate();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitStatus(), QProcess::NormalExit);
        QCOMPARE(server.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFtpTestServer)
#include "tst_ftptestserver.moc"
