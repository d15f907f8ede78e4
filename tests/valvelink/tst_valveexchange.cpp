// One exchange through the real SerialValve and the worker, against the simulated valve on a pty.
#include "LinkFixture.h"

#include "link/SerialValve.h"
#include "link/ValveASyncWorker.h"
#include "link/ValveResponseDto.h"
#include "sim/ValveSimulator.h"

#include <QtTest>

#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(FaultMode)

class TestValveExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerValveLinkMetaTypes(); }

    void exchange_data();
    void exchange();
    void staleBytesAreDroppedBeforeTheNextExchange();
    void failedExchangeWaitsForAQuietLine();
    void closedPortFailsWithoutIo();
    void noDeviceGivesFailedReplyAtOnce();
    void connectionInfoAndSearchedSetting();
    void writeErrorClosesThePortAtOnce();
    void nulEndsTheReplyText();
    void rawReadForTheFirmwareUpdate();
};

void TestValveExchange::exchange_data()
{
    QTest::addColumn<FaultMode>("fault");
    QTest::addColumn<QByteArray>("refusal");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("minLen");
    // Transport: result, error code, reply out-argument ("<untouched>" when it must stay as it was).
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("replyOut");
    // Reply record after the worker's exchange (two attempts on a failure).
    QTest::addColumn<bool>("succ");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("errMsg");
    // The worker keeps the port after the exchange.
    QTest::addColumn<bool>("portKept");

    const QString untouched = "<untouched>";
    QTest::newRow("good status line") << FaultMode::None << QByteArray() << "x:10"
                                      << "x:10" << 37 << true << 0 << "x:10*" << true << false << "x:10*"
                                      << "" << true;
    QTest::newRow("write with empty prefix takes any line")
        << FaultMode::None << QByteArray() << "R:050000"
        << "" << 0 << true << 0 << "R:050000" << true << false << "R:050000"
        << "" << true;
    QTest::newRow("short refusal is accepted whatever the length")
        << FaultMode::Refuse << QByteArray("E:1") << "i:83"
        << "i:83" << 10 << true << 0 << "E:1" << false << false << "E:1"
        << "E:1" << true;
    QTest::newRow("long refusal") << FaultMode::Refuse << QByteArray("E:000020 value out of range for this item")
                                  << "x:10"
                                  << "x:10" << 37 << true << 0 << "E:000020 value out of range for this item" << false
                                  << false << "E:000020 value out of range for this item"
                                  << "E:000020 value out of range for this item" << true;
    QTest::newRow("refusal of a write") << FaultMode::Refuse << QByteArray("E:000002") << "R:050000"
                                        << "" << 0 << true << 0 << "E:000002" << false << false << "E:000002"
                                        << "E:000002" << true;
    QTest::newRow("too short") << FaultMode::TooShort << QByteArray() << "x:10"
                               << "x:10" << 37 << false << 0 << "x:1000" << false << true << ""
                               << "protocol error" << true;
    QTest::newRow("wrong prefix") << FaultMode::WrongPrefix << QByteArray() << "i:83"
                                  << "i:83" << 0 << false << 0 << "q:83*" << false << true << ""
                                  << "protocol error" << true;
    QTest::newRow("garbage") << FaultMode::Garbage << QByteArray() << "x:10"
                             << "x:10" << 37 << false << 0 << "#\x7f?%&garbage*!" << false << true << ""
                             << "protocol error" << true;
    QTest::newRow("silence") << FaultMode::Silent << QByteArray() << "x:10"
                             << "x:10" << 37 << false << 8 << untouched << false << true << ""
                             << "protocol error" << true;
    QTest::newRow("slow reply misses the time-out") << FaultMode::Slow << QByteArray() << "x:10"
                                                    << "x:10" << 37 << false << 8 << untouched << false << true << ""
                                                    << "protocol error" << true;
    QTest::newRow("two lines in one chunk: the first is the reply")
        << FaultMode::TwoLines << QByteArray() << "i:83"
        << "i:83" << 0 << true << 0 << "i:83*" << true << false << "i:83*"
        << "" << true;
    QTest::newRow("port gone") << FaultMode::Vanish << QByteArray() << "x:10"
                               << "x:10" << 37 << false << 9 << untouched << false << true << ""
                               << "protocol error" << false;
}

static bool matches(const QString &actual, const QString &pattern)
{
    if (pattern.endsWith('*'))
        return actual.startsWith(pattern.chopped(1)) && actual.size() > pattern.size() - 1;
    return actual == pattern;
}

void TestValveExchange::exchange()
{
    QFETCH(FaultMode, fault);
    QFETCH(QByteArray, refusal);
    QFETCH(QString, command);
    QFETCH(QString, prefix);
    QFETCH(int, minLen);
    QFETCH(bool, accepted);
    QFETCH(int, error);
    QFETCH(QString, replyOut);
    QFETCH(bool, succ);
    QFETCH(bool, fail);
    QFETCH(QString, response);
    QFETCH(QString, errMsg);
    QFETCH(bool, portKept);

    ValveSimulator sim;
    QVERIFY(sim.start());
    ValveSimulator sim2; // a fresh valve for the worker's part
    QVERIFY(sim2.start());
    if (!refusal.isEmpty()) {
        sim.setRefusalText(refusal);
        sim2.setRefusalText(refusal);
    }

    {
        SerialValve valve;
        QVERIFY(valve.connectValve(sim.devicePath()));
        sim.setFault(fault);
        QString reply = "<untouched>";
        IValve::eValveError err = IValve::UnknownError;
        const bool ok = valve.sendCmd(command, QString(), prefix, minLen, reply, 100, &err);
        QCOMPARE(ok, accepted);
        QCOMPARE(int(err), error);
        QVERIFY2(matches(reply, replyOut), qPrintable(reply));
        sim.clearFault();
        QTRY_VERIFY(sim.idle()); // a late reply must not spill into the next part
    }

    // The same outcome as the worker hands it to the provider.
    ValveASyncWorker worker;
    LinkRecorder recorder(&worker);
    worker.onCommandConnect(ValveConnection::kConnectSerial, sim2.devicePath());
    sim2.setFault(fault);
    const ValveResponseDto dto = worker.onCommandRequest(makeRequest(command, prefix, minLen));
    sim2.clearFault();
    QTRY_VERIFY(sim2.idle());
    QCOMPARE(dto.mCommand, command);
    QCOMPARE(dto.mIsSucc, succ);
    QCOMPARE(dto.mIsFail, fail);
    QVERIFY2(matches(dto.mResponse, response), qPrintable(dto.mResponse));
    QCOMPARE(dto.mErrMsg, errMsg);
    QVERIFY(dto.mTime.isValid());
    QVERIFY(!dto.mIsProc);

    if (portKept) {
        // Whatever came before, the port still serves the next exchange.
        const ValveResponseDto next = worker.onCommandRequest(statusRequest(nullptr));
        QVERIFY2(next.mIsSucc, qPrintable(next.mResponse));
    } else {
        // A vanished port is closed at once and the link reported down at once.
        QTRY_COMPARE(recorder.lastLink(), QString("conn:0,0"));
        QCOMPARE(recorder.links(), QStringList({"conn:1,0", "conn:0,0"}));
        // One attempt only: a resource error is not repeated.
        QCOMPARE(sim2.requestCount(), 1);
    }
}

void TestValveExchange::staleBytesAreDroppedBeforeTheNextExchange()
{
    // a reply that comes too late must not be taken for the answer to the next request
    ValveSimulator sim;
    QVERIFY(sim.start());
    SerialValve valve;
    QVERIFY(valve.connectValve(sim.devicePath()));
    sim.sendUnsolicited("i:83LATEREPLY\r\n");
    QTRY_VERIFY(valve.port()->waitForReadyRead(5) || valve.port()->bytesAvailable() > 0);
    QString reply;
    QVERIFY(valve.sendCmd("x:10", QString(), "x:10", 37, reply, 100, nullptr));
    QVERIFY(reply.startsWith("x:10"));
}

void TestValveExchange::failedExchangeWaitsForAQuietLine()
{
    // after a bad reply on a noisy line the repeat must wait for quiet, or the noise spoils it too
    ValveSimulator sim;
    QVERIFY(sim.start());
    sim.setBaudRate(38400);
    sim.addHandler("i:83", [calls = 0](SimValveState &s, const QByteArray &) mutable {
        return calls++ == 0 ? QByteArray("#bad") : "i:83" + s.valveId;
    });
    ValveASyncWorker worker;
    worker.onCommandConnect(ValveConnection::kConnectSerial, sim.devicePath());
    // Noise without line ends for the first 120 ms of the exchange.
    std::atomic<qint64> noiseEndMs {0};
    std::thread noise([&] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 120) {
            sim.sendUnsolicited("~");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        t.start();
        noiseEndMs = t.msecsSinceReference(); // the simulated valve's clock
    });
    const ValveResponseDto dto = worker.onCommandRequest(makeRequest("i:83", "i:83", 0));
    noise.join();
    QVERIFY2(dto.mIsSucc, qPrintable(dto.mErrMsg));
    QCOMPARE(dto.mResponse, "i:83" + QString::fromLatin1(sim.state().valveId));
    const QList<qint64> t = sim.requestTimesMs();
    QCOMPARE(t.size(), 2);
    QVERIFY2(t[1] >= noiseEndMs, qPrintable(QString("%1 < %2").arg(t[1]).arg(noiseEndMs.load())));
}

void TestValveExchange::closedPortFailsWithoutIo()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    SerialValve valve;
    QString reply = "keep";
    IValve::eValveError err = IValve::NoError;
    QVERIFY(!valve.sendCmd("x:10", QString(), "x:10", 37, reply, 100, &err));
    QCOMPARE(int(err), int(IValve::OpenError));
    QCOMPARE(reply, QString("keep"));
    QVERIFY(!valve.write("x:10\r\n", 100, &err));
    QCOMPARE(int(err), int(IValve::OpenError));
    QVERIFY(valve.read("\r\n", 0, 100, &err).isEmpty());
    QCOMPARE(int(err), int(IValve::OpenError));
    // a null error pointer is never written
    QVERIFY(!valve.sendCmd("x:10", QString(), "x:10", 37, reply, 100, nullptr));
    QCOMPARE(sim.requestCount(), 0);
}

void TestValveExchange::noDeviceGivesFailedReplyAtOnce()
{
    ValveASyncWorker worker;
    QElapsedTimer t;
    t.start();
    const ValveResponseDto dto = worker.onCommandRequest(statusRequest(nullptr));
    QVERIFY(dto.mIsFail);
    QCOMPARE(dto.mErrMsg, QString("protocol error"));
    QVERIFY(t.elapsed() < 100);
}

void TestValveExchange::connectionInfoAndSearchedSetting()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    SerialValve valve;
    QVERIFY(valve.connectValve(sim.devicePath()));
    QCOMPARE(valve.getConnectionInfo(), sim.devicePath() + "-38400-7-1-E");
    QCOMPARE(valve.getConnectionType(), QString("Serial"));
    // found by the interface id, as the connection looks it up
    QCOMPARE(static_cast<IValve *>(valve.qt_metacast("TIRB.IValve/1.0")), static_cast<IValve *>(&valve));
    QCOMPARE(qobject_cast<IValve *>(&valve), static_cast<IValve *>(&valve));
    QCOMPARE(valve.getPortName(), sim.devicePath());
    QVERIFY(valve.connectValve(sim.devicePath(), QSerialPort::Baud9600, QSerialPort::Data8, QSerialPort::TwoStop,
                               QSerialPort::NoParity));
    QCOMPARE(valve.getConnectionInfo(), sim.devicePath() + "-9600-8-2-N");
    // reconnecting the same object reopens the port
    QString reply;
    QVERIFY(valve.sendCmd("i:83", QString(), "i:83", 0, reply, 100, nullptr));
}

void TestValveExchange::writeErrorClosesThePortAtOnce()
{
    // a pulled adapter between two exchanges: the write fails, the port is closed, the link is down at once
    ValveSimulator sim;
    QVERIFY(sim.start());
    ValveASyncWorker worker;
    LinkRecorder recorder(&worker);
    worker.onCommandConnect(ValveConnection::kConnectSerial, sim.devicePath());
    QVERIFY(worker.onCommandRequest(statusRequest(nullptr)).mIsSucc);
    sim.vanish();
    QTest::ignoreMessage(QtDebugMsg, "Write error : disconnect, false");
    const ValveResponseDto dto = worker.onCommandRequest(statusRequest(nullptr));
    QVERIFY(dto.mIsFail);
    QTRY_COMPARE(recorder.links(), QStringList({"conn:1,0", "conn:1,1", "conn:0,0"}));
    // no device any more: the next request fails at once
    QElapsedTimer t;
    t.start();
    QVERIFY(worker.onCommandRequest(statusRequest(nullptr)).mIsFail);
    QVERIFY(t.elapsed() < 100);
}

void TestValveExchange::nulEndsTheReplyText()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    sim.setReplyOverride("i:83", QByteArray("i:83AB\0CD", 9));
    SerialValve valve;
    QVERIFY(valve.connectValve(sim.devicePath()));
    QString reply;
    QVERIFY(valve.sendCmd("i:83", QString(), "i:83", 0, reply, 100, nullptr));
    QCOMPARE(reply, QString("i:83AB"));
}

void TestValveExchange::rawReadForTheFirmwareUpdate()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    SerialValve valve;
    QVERIFY(valve.connectValve(sim.devicePath(), QSerialPort::Baud19200, QSerialPort::Data8, QSerialPort::OneStop,
                               QSerialPort::NoParity));
    IValve::eValveError err = IValve::UnknownError;
    sim.sendUnsolicited("ABC");
    // one byte even when several arrived together; the rest of that poll is dropped
    QCOMPARE(valve.read("", 1, 1000, &err), QByteArray("A"));
    QCOMPARE(int(err), 0);
    QElapsedTimer t;
    t.start();
    QVERIFY(valve.read("\r\n", 0, 50, &err).isEmpty());
    QCOMPARE(int(err), int(IValve::ReadError));
    QVERIFY(t.elapsed() >= 50);
    QVERIFY(valve.write("x:10\r\n", 1000, &err));
    QCOMPARE(int(err), 0);
    QTRY_COMPARE(sim.requests(), QList<QByteArray>({"x:10"}));
}

QTEST_GUILESS_MAIN(TestValveExchange)
#include "tst_valveexchange.moc"
