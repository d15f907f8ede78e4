#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"

#include <QtTest>

#include <memory>

// The logic and the serial status loops against the simulated module, their scan rate on a
// test clock.
using DialogTestDriver::answerUntil;
using Loop = InterfaceStatusPairDlgModel;

namespace {

// The test clock is a test seam: without it the models read the real one.
#ifdef VALVE_TEST_SEAMS
constexpr bool kTestClock = true;
#else
constexpr bool kTestClock = false;
#endif

void setClock(Loop::Clock clock)
{
#ifdef VALVE_TEST_SEAMS
    Loop::setClockForTest(std::move(clock));
#else
    Q_UNUSED(clock)
#endif
}

} // namespace

class TestInterfaceStatusLoopDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    qint64 mNowMs = 0;

    // The status model of the module, presented by the simulated valve.
    std::unique_ptr<Loop> make(const QByteArray &module)
    {
        if (!simSetInterface(mFix.valve->model.state().config, module))
            return nullptr;
        if (module == "logic")
            return std::make_unique<InterfaceStatusLogicDlgModel>();
        return std::make_unique<InterfaceStatusRS232DlgModel>();
    }
    static bool scanned(const Loop &m) { return m.strStatus().startsWith("scan-rate"); }

    // Both loops: the module, its state read, a value shown (property and value).
    void addModules()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("shown");
        QTest::newRow("logic") << QByteArray("logic") << "x:02" << QByteArray("mStatusDOReady") << 1;
        QTest::newRow("serial") << QByteArray("rs485") << "i:40" << QByteArray("mDICloseValveIdx") << 2;
    }

private slots:
    void initTestCase()
    {
        mFix.initTestCase();
        setClock([this] { return mNowMs; });
    }
    void cleanupTestCase() { setClock(nullptr); }
    void init()
    {
        mFix.init();
        mNowMs = 1000000;
        mFix.valve->model.state().io.serialConfig = "60000121";
        mFix.valve->model.state().io.serialStates = "1010";
    }
    void cleanup() { mFix.cleanup(); }

    // "loading" with 0 then 100 through the first pass, then the pass time from creation on.
    void loopOrderAndScanRate_data() { addModules(); }
    void loopOrderAndScanRate()
    {
        if (!kTestClock)
            QSKIP("the pass times are read on the test clock, a test seam");
        QFETCH(QByteArray, module);
        QFETCH(QString, states);
        QFETCH(QByteArray, property);
        QFETCH(int, shown);
        auto m = make(module);
        QVERIFY(m);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:20") == 1; }));
        QVERIFY(mFix.valve->pumpOne());
        QCOMPARE(m->progress(), 100);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        mNowMs += 250;
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 250 ms"));
        mNowMs += 40;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->strStatus() != QStringLiteral("scan-rate 250 ms"); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 40 ms"));
        QCOMPARE(mFix.valve->sent.mid(0, 4), QStringList({"i:20", states, "i:20", states}));
        QCOMPARE(m->property(property).toInt(), shown);
        QVERIFY(!m->isEdit());
    }

    // A refused state read keeps the states shown and is asked again without a new
    // configuration read; once polling, a refused configuration read shows a scan text too.
    void refusals_data() { addModules(); }
    void refusals()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, states);
        QFETCH(QByteArray, property);
        QFETCH(int, shown);
        auto m = make(module);
        QVERIFY(m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        mFix.valve->sent.clear();
        mFix.valve->refuse(states.toLatin1(), "E:000020", 1);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->pending() == 0 && mFix.valve->sent.size() == 2; }));
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QCOMPARE(m->property(property).toInt(), shown);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->sent.size() == 3 && mFix.valve->pending() == 0; }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:20", states, states}));
        QCOMPARE(m->errMsg(), QString());

        mFix.valve->refuse("i:20", "E:000020", 1);
        mNowMs += 77;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->errMsg() == QStringLiteral("E:000020"); }));
        if (kTestClock)
            QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 77 ms"));
    }

    // A failed state read is asked again; the pass goes on after it.
    void failedReadRepeats_data() { addModules(); }
    void failedReadRepeats()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, states);
        mFix.valve->fail(states.toLatin1(), 1);
        auto m = make(module);
        QVERIFY(m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:20", states, states}));
        QCOMPARE(m->errMsg(), QString());
    }

    void serialStates()
    {
        auto m = make("rs232");
        QVERIFY(m);
        auto *serial = static_cast<InterfaceStatusRS232DlgModel *>(m.get());
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        QCOMPARE(QList<int>({serial->diOpenValveIdx(), serial->diCloseValveIdx()}), QList<int>({1, 2}));
        QCOMPARE(QList<int>({serial->statusDIOpen(), serial->statusDIClose(), serial->statusDOOpen(),
                             serial->statusDOClose()}),
                 QList<int>({1, 0, 1, 0}));
    }

    void logicStates()
    {
        mFix.valve->model.state().position = 25000;
        mFix.valve->model.state().targetPosition = 25000;
        auto m = make("logic");
        QVERIFY(m);
        auto *logic = static_cast<InterfaceStatusLogicDlgModel *>(m.get());
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        QCOMPARE(logic->diOpen(), 1);
        QCOMPARE(logic->statusDIOpen(), 1);
        QCOMPARE(logic->statusDIClose(), 0);
        QCOMPARE(logic->analogInputVoltage(), 2.5);
    }

    // Setup and status open together: each takes only its own "i:20" reply.
    void setupAndStatusTogether()
    {
        mFix.valve->model.state().io.logicConfig = "11111";
        auto status = make("logic");
        QVERIFY(status);
        auto setup = std::make_unique<InterfaceSetupLogicDlgModel>();
        QVERIFY(answerUntil(
            *mFix.valve, [&] { return setup->step() == InterfaceSetupLogicDlgModel::StepReady && scanned(*status); }));
        // The setup asked once: the status model's replies did not stand in for its own, nor
        // did the setup's reply end the status model's configuration step.
        int setupReads = 0;
        for (const ValveRequestDto &r : mFix.valve->requests())
            setupReads += r.mRequester == setup.get() ? 1 : 0;
        QCOMPARE(setupReads, 1);
        QCOMPARE(setup->learnRange(), 1);
        QCOMPARE(status->property("mLearnRange").toInt(), 1);
    }
};

QTEST_MAIN(TestInterfaceStatusLoopDlg)
#include "tst_interfacestatusloopdlg.moc"
