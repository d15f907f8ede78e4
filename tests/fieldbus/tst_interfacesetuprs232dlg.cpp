#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"

#include <QtTest>

#include <memory>

// The RS232/RS485 setup model against the simulated valve's serial module.
using DialogTestDriver::answerUntil;
using Model = InterfaceSetupRS232DlgModel;

namespace {
bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}

// The values an Apply passes, in its argument order.
using Apply = std::array<int, 14>;
void applyValues(Model &m, const Apply &values)
{
    DialogTestDriver::callWith(m, &Model::onCommandApply, values);
}
// baud 5, parity 4, 8 bit, 2 stop bits, RS485, half, address 123, CR, command set 3, second
// answer on, inputs inverted and disabled, position range 2, pressure range 100000.
constexpr Apply kApply {5, 4, 1, 1, 1, 1, 123, 1, 3, 1, 1, 2, 2, 100000};
} // namespace

class TestInterfaceSetupRS232Dlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded() { return DialogTestDriver::loadedModel<Model>(*mFix.valve, isReady); }
    void present(const QByteArray &name)
    {
        QVERIFY(simSetInterface(mFix.valve->model.state().config, name));
        // The provider caches the interface from "i:80", as after a connection.
        mFix.p->readHWConfig(mFix.p, 0);
        mFix.valve->pumpAll();
        mFix.valve->sent.clear();
        QCOMPARE(mFix.p->interface(), simInterfaceCode(name));
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        SimInterfaceIo &io = mFix.valve->model.state().io;
        io.serialConfig = "60000121"; // 38400, even, 7 bit, 1, IC, inputs inverted / disabled, second answer
        io.rs485Config = "100510";
        io.posRangeIdx = 1;
        io.pressureRange = 1000;
    }
    void cleanup() { mFix.cleanup(); }

    // The load reads what the module has; an RS232 module is never asked for its RS485 side.
    void load_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("rs232") << QByteArray("rs232") << QStringList {"i:20", "i:21"} << QList<int> {50, 83, 100};
        QTest::newRow("rs485") << QByteArray("rs485") << QStringList {"i:20", "i:22", "i:21"}
                               << QList<int> {50, 66, 83, 100};
    }
    void load()
    {
        QFETCH(QByteArray, name);
        QFETCH(QStringList, sent);
        QFETCH(QList<int>, progress);
        present(name);
        auto m = std::make_unique<Model>();
        QCOMPARE(m->interface(), simInterfaceCode(name));
        QSignalSpy shown(m.get(), &Model::signalEventChangedProgress);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, sent);
        QList<int> seen {50};
        for (const QList<QVariant> &s : shown)
            seen << s.at(0).toInt();
        QCOMPARE(seen, progress);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(QList<int>({m->baudrateIdx(), m->parityIdx(), m->dataLenIdx(), m->stopBitIdx(), m->commandSetIdx(),
                             m->secondAnswerIdx(), m->diOpenValveIdx(), m->diCloseValveIdx()}),
                 QList<int>({6, 0, 0, 0, 0, 1, 1, 2}));
        QCOMPARE(m->devAddr(), name == "rs485" ? 5 : 0);
        QCOMPARE(m->posRangeIdx(), 1);
        QCOMPARE(m->pressureRange(), 1000);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
    }

    // An Apply writes every value in the module's layout and reads it back.
    void apply_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("rs232") << QByteArray("rs232") << QStringList {"s:2054113121", "s:2120100000", "i:20", "i:21"};
        QTest::newRow("rs485") << QByteArray("rs485")
                               << QStringList {"s:2054113121", "s:2211231100", "s:2120100000", "i:20", "i:22", "i:21"};
    }
    void apply()
    {
        QFETCH(QByteArray, name);
        QFETCH(QStringList, sent);
        present(name);
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        m->onCommandSetEdit(true);
        applyValues(*m, kApply);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QVERIFY(!m->isEdit());
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, sent);
        QVERIFY(!m->errBaudrateIdx() && !m->errDevAddr() && !m->errPressureRange() && !m->errSecondAnswerIdx());
        QVERIFY(!m->isEdit());
        QCOMPARE(completed.count(), 0);
        // What is shown stays the load's until the dialog loads again.
        QCOMPARE(m->baudrateIdx(), 6);
    }

    // A value the module keeps otherwise is flagged, and any flag keeps the dialog in edit
    // mode, an RS485 one too.
    void readBackFlags_data()
    {
        QTest::addColumn<QByteArray>("serial"); // what the module holds after the Apply ("" as written)
        QTest::addColumn<QByteArray>("rs485");
        QTest::addColumn<bool>("baudFlag");
        QTest::addColumn<bool>("addrFlag");
        QTest::newRow("baud rate kept") << QByteArray("64113121") << QByteArray() << true << false;
        QTest::newRow("address kept") << QByteArray() << QByteArray("100511") << false << true;
    }
    void readBackFlags()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, rs485);
        QFETCH(bool, baudFlag);
        QFETCH(bool, addrFlag);
        present("rs485");
        auto m = loaded();
        QVERIFY(m);
        applyValues(*m, kApply);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReadRS232; }));
        SimInterfaceIo &io = mFix.valve->model.state().io;
        if (!serial.isEmpty())
            io.serialConfig = serial;
        if (!rs485.isEmpty())
            io.rs485Config = rs485;
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errBaudrateIdx(), baudFlag);
        QCOMPARE(m->errDevAddr(), addrFlag);
        QVERIFY(!m->errParityIdx() && !m->errPosRangeIdx());
        QVERIFY(m->isEdit());
        QCOMPARE(m->devAddr(), 5);
    }

    // A refused write shows its text and the plan goes on; a refused read is asked again.
    void refusalsAndRetries()
    {
        present("rs485");
        auto m = loaded();
        QVERIFY(m);
        mFix.valve->refuse("s:20", "E:000002", 1);
        mFix.valve->refuse("i:22", "E:000020", 1);
        mFix.valve->fail("i:21", 1);
        applyValues(*m, kApply);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->commands("i:"), QStringList({"i:20", "i:22", "i:22", "i:21", "i:21"}));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000002"));
        QCOMPARE(m->errMsg(), QString());
        // The module kept its old line settings: they are flagged.
        QVERIFY(m->errBaudrateIdx());
        applyValues(*m, kApply);
        QCOMPARE(m->errMsg2(), QString());
        QVERIFY(m->errBaudrateIdx());
    }

    // The pressure range is the last field and keeps all its digits.
    void widePressureRangeIsSent()
    {
        present("rs232");
        auto m = loaded();
        QVERIFY(m);
        Apply values = kApply;
        values[13] = 12345678;
        applyValues(*m, values);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QVERIFY(mFix.valve->sent.contains("s:21212345678"));
    }

    // An Apply during the load: the load's late reply is not taken for the read-back.
    void applyDuringLoad()
    {
        present("rs232");
        mFix.valve->hold("i:20");
        auto m = std::make_unique<Model>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->held().size() == 1; }));
        applyValues(*m, kApply);
        mFix.valve->hold("i:20", false);
        mFix.valve->release();
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->countSent("i:20"), 2);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(m->baudrateIdx(), 0);
    }
};

QTEST_MAIN(TestInterfaceSetupRS232Dlg)
#include "tst_interfacesetuprs232dlg.moc"
