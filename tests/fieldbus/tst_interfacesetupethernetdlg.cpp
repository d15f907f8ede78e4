#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"

#include <QtTest>

#include <memory>

// The Ethernet setup model against the simulated valve's Ethernet module.
using DialogTestDriver::answerUntil;
using Model = InterfaceSetupEtherNETDlgModel;

namespace {
bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}
QList<int> ip(const Model &m)
{
    return {m.ip01(), m.ip02(), m.ip03(), m.ip04()};
}

// The values an Apply passes, in its argument order.
using Apply = std::array<int, 22>;
void applyValues(Model &m, const Apply &values)
{
    DialogTestDriver::callWith(m, &Model::onCommandApply, values);
}
// 192.168.0.5, 255.255.255.0, 192.168.0.1, DHCP off, ports 501 and 502, termination CR,
// command set 2, second answer on, inputs not inverted and disabled, position range 1, 1000.
constexpr Apply kApply {192, 168, 0, 5, 255, 255, 255, 0, 192, 168, 0, 1, 0, 501, 502, 1, 2, 1, 0, 2, 1, 1000};
const QStringList kReads {"a:7302ATg04", "a:7302ATg05", "a:7302ATg06", "a:7302ATg07", "a:7302ATg09",
                          "a:7302ATg10", "i:20",        "i:22",        "i:21"};
} // namespace

class TestInterfaceSetupEthernetDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded() { return DialogTestDriver::loadedModel<Model>(*mFix.valve, isReady); }
    SimInterfaceIo &io() { return mFix.valve->model.state().io; }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "ethernet"));
        io().serialConfig = "00002021";
        io().rs485Config = "000011";
    }
    void cleanup() { mFix.cleanup(); }

    void load()
    {
        io().ethernet["09"] = "0502";
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, kReads);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(ip(*m), QList<int>({192, 168, 0, 5}));
        QCOMPARE(QList<int>({m->subNet01(), m->subNet04(), m->gateway04()}), QList<int>({255, 0, 1}));
        QCOMPARE(m->port01(), 502);
        QCOMPARE(m->port02(), 503);
        QCOMPARE(QList<int>({m->commandSetIdx(), m->secondAnswerIdx(), m->diOpenValveIdx(), m->diCloseValveIdx(),
                             m->terminationIdx(), m->posRangeIdx(), m->pressureRange()}),
                 QList<int>({2, 1, 0, 2, 1, 1, 1000}));
        QCOMPARE(m->progress(), 100);
    }

    // The texts the module answers, read on a plain load.
    void loadTexts_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("shown"); // the IP octets, or the DHCP index
        QTest::newRow("three parts leave the fourth")
            << QByteArray("04") << QByteArray("10.0.7") << QList<int>({10, 0, 7, 0});
        QTest::newRow("no number reads 0") << QByteArray("04") << QByteArray("10.x.0.7") << QList<int>({10, 0, 0, 7});
        QTest::newRow("DHCP y") << QByteArray("07") << QByteArray("y") << QList<int>({1});
        QTest::newRow("DHCP Y is off") << QByteArray("07") << QByteArray("Y") << QList<int>({0});
    }
    void loadTexts()
    {
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, shown);
        io().ethernet[code] = text;
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(code == "04" ? ip(*m) : QList<int>({m->dhcpIdx()}), shown);
    }

    // An Apply writes the six attributes and the serial side, in this order, then reads all
    // of it back.
    void applySequence()
    {
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        m->onCommandSetEdit(true);
        applyValues(*m, kApply);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        const QStringList writes {
            "a:7302AT04192.168.0.5", "a:7302AT05255.255.255.0", "a:7302AT06192.168.0.1", "a:7302AT07n",
            "a:7302AT09501",         "a:7302AT10502",           "s:2000002021",          "s:2200000100",
            "s:2110001000"};
        QCOMPARE(mFix.valve->sent, writes + kReads);
        QCOMPARE(completed.count(), 0);
        QVERIFY(!m->isEdit());
        QVERIFY(!m->errIp() && !m->errPort01() && !m->errTerminationIdx() && !m->errPressureRange());
    }

    // Texts are compared as written; any flag, the gateway's and the termination's too, keeps
    // the dialog in edit mode.
    void readBackFlags_data()
    {
        QTest::addColumn<QByteArray>("code"); // the attribute the module holds otherwise ("" termination)
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("padded IP") << QByteArray("04") << QByteArray("192.168.000.005");
        QTest::newRow("gateway") << QByteArray("06") << QByteArray("192.168.0.254");
        QTest::newRow("port 1 with a zero") << QByteArray("09") << QByteArray("0501");
        QTest::newRow("termination") << QByteArray() << QByteArray("000000");
    }
    void readBackFlags()
    {
        QFETCH(QByteArray, code);
        QFETCH(QByteArray, text);
        auto m = loaded();
        QVERIFY(m);
        applyValues(*m, kApply);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReadIp; }));
        if (code.isEmpty())
            io().rs485Config = text;
        else
            io().ethernet[code] = text;
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errIp(), code == "04");
        QCOMPARE(m->errGateway(), code == "06");
        QCOMPARE(m->errPort01(), code == "09");
        QCOMPARE(m->errTerminationIdx(), code.isEmpty());
        QVERIFY(m->isEdit());
        QCOMPARE(m->ip04(), 5);
    }

    // A time-out is asked again (one would leave 0.0.0.0 to be written back); a refusal keeps
    // the shown value and the load goes on; a refused write shows its text.
    void failuresDuringLoadAndApply()
    {
        mFix.valve->fail("a:7302ATg04", 1);
        mFix.valve->refuse("a:7302ATg09", "E:000020", 1);
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->countSent("a:7302ATg04"), 2);
        QCOMPARE(mFix.valve->countSent("a:7302ATg09"), 1);
        QCOMPARE(ip(*m), QList<int>({192, 168, 0, 5}));
        QCOMPARE(m->port01(), 0);
        QCOMPARE(m->port02(), 503);
        QCOMPARE(m->errMsg(), QString());

        mFix.valve->refuse("a:7302AT07", "E:000002", 1);
        mFix.valve->refuse("a:7302ATg10", "E:000020", 1);
        applyValues(*m, kApply);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000002"));
        QVERIFY(!m->errDHCP());
        QVERIFY(!m->errPort02());
    }
};

QTEST_MAIN(TestInterfaceSetupEthernetDlg)
#include "tst_interfacesetupethernetdlg.moc"
