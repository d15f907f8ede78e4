#include "support/ScriptedValve.h"
#include "valve/ValveRecoveryDlgModel.h"

#include <QtTest>

#include <memory>

// The recovery dialog's model at the provider's boundary, its step machine run by hand; the
// link worker's connect results are played by the test.
namespace {

using Model = ValveRecoveryDlgModel;

} // namespace

class TestRecoveryDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<ScriptedValve> valve;

private slots:
    void init() { valve = std::make_unique<ScriptedValve>(p); }
    void cleanup() { valve.reset(); }

    // Opening shows the scan rate at 100 % at once, and reads the code first; nothing says the
    // valve is well before its value has been read.
    void opensPollingWithoutClaims()
    {
        valve->fail("i:50", 2);
        Model m;
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.progress(), 100);
        QVERIFY(!m.isFatalErrStatusRead() && !m.isSvcRequestRead());
        QVERIFY(valve->sent.isEmpty());
        valve->tick(m);
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        QVERIFY(!m.isFatalErrStatusRead());
        QCOMPARE(valve->sent, QStringList({"i:50", "i:50"}));
        valve->tick(m);
        QVERIFY(m.isFatalErrStatusRead());
        QVERIFY(!m.isSvcRequestRead());
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        valve->refuse("i:51", "E:000031", 1);
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("E:000031"));
        QVERIFY(!m.isSvcRequestRead());
        valve->tick(m);
        QVERIFY(m.isSvcRequestRead());
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(valve->sent.mid(3), QStringList({"i:51", "i:51"}));
        valve->tick(m);
        QCOMPARE(valve->sent.last(), QStringLiteral("i:50"));
    }

    // Only a warnings value of 1 is a service request.
    void serviceRequest_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("request");
        QTest::newRow("0") << "00000000" << false;
        QTest::newRow("1") << "10000000" << true;
        QTest::newRow("2") << "20000000" << false;
    }
    void serviceRequest()
    {
        QFETCH(QString, payload);
        QFETCH(bool, request);
        valve->model.addHandler("i:51",
                                [payload](SimValveState &, const QByteArray &) { return "i:51" + payload.toLatin1(); });
        valve->model.state().config.fatalErrStatus = 21;
        Model m;
        valve->tick(m);
        valve->tick(m);
        QCOMPARE(m.isSvcRequest(), request);
        QCOMPARE(m.fatalErrStatus(), 21);
    }

    // Reboot, reconnect until it takes, follow the reload to its end, then watch again.
    void rebootSequence()
    {
        valve->model.state().config.fatalErrStatus = 40;
        valve->model.state().maintenance.rebootSilenceMs = 0; // the reboot's silence is not this test's
        Model m;
        valve->tick(m);
        valve->tick(m);
        QVERIFY(m.isFatalErrStatusRead());
        QSignalSpy reconnects(p, &ValveSProvider::signalCommandReConnect);

        m.onCommandReboot();
        QCOMPARE(m.strStatus(), QStringLiteral("reboot"));
        QCOMPARE(m.progress(), 0);
        QVERIFY(!m.isFatalErrStatusRead() && !m.isSvcRequestRead());
        valve->tick(m);
        QCOMPARE(valve->sent.last(), QStringLiteral("c:8201"));
        QVERIFY(valve->requests().last().mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
        QCOMPARE(m.strStatus(), QStringLiteral("reboot wait"));
        QVERIFY(m.reConnect());
        QCOMPARE(reconnects.count(), 0);
        valve->tick(m);
        QCOMPARE(reconnects.count(), 1);
        QCOMPARE(p->loadProgress(), 0);
        // Load progress and connect results outside their steps change nothing.
        p->setLoadProgress(1);
        QCOMPARE(m.progress(), 0);
        emit p->signalResultConnect(false, QString());
        QCOMPARE(m.step(), int(Model::StepReconnect));
        valve->tick(m);
        QCOMPARE(reconnects.count(), 2);
        emit p->signalResultConnect(true, QStringLiteral("Serial:/dev/pts/9"));
        QCOMPARE(m.strStatus(), QStringLiteral("reconnect..."));
        QCOMPARE(m.progress(), 0);
        valve->tick(m);
        QCOMPARE(reconnects.count(), 2);
        emit p->signalResultConnect(false, QString());
        QCOMPARE(m.step(), int(Model::StepWaitLoad));
        p->setLoadProgress(16);
        QCOMPARE(m.progress(), 50);
        p->setLoadProgress(4);
        QCOMPARE(m.progress(), 13);
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.step(), int(Model::StepReadCode));
        valve->tick(m);
        valve->tick(m);
        QCOMPARE(m.fatalErrStatus(), 0); // the restart cleared it
        QVERIFY(m.isFatalErrStatusRead());
        QVERIFY(m.reConnect());
        QCOMPARE(valve->countSent("c:8201"), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecoveryDlg)
#include "tst_recoverydlg.moc"
