#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"

#include <QtTest>

#include <memory>

// The serial status loop against the simulated serial module, its scan rate on a test clock.
using DialogTestDriver::answerUntil;
using Model = InterfaceStatusRS232DlgModel;

class TestInterfaceStatusRS232Dlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    qint64 mNowMs = 0;

    bool scanned(const Model &m) { return m.strStatus().startsWith("scan-rate"); }

private slots:
    void initTestCase()
    {
        mFix.initTestCase();
        Model::setClockForTest([this] { return mNowMs; });
    }
    void cleanupTestCase() { Model::setClockForTest(nullptr); }
    void init()
    {
        mFix.init();
        mNowMs = 5000000;
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "rs485"));
        mFix.valve->model.state().io.serialConfig = "60000121";
        mFix.valve->model.state().io.serialStates = "1010";
    }
    void cleanup() { mFix.cleanup(); }

    // A first pass as "loading", then the time between passes, the first from creation.
    void loopOrderAndScanRate()
    {
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:20") == 1; }));
        QVERIFY(mFix.valve->pumpOne());
        QCOMPARE(m->progress(), 100);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        mNowMs += 230;
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 230 ms"));
        mNowMs += 205;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->strStatus() != QStringLiteral("scan-rate 230 ms"); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 205 ms"));
        QCOMPARE(mFix.valve->sent.mid(0, 4), QStringList({"i:20", "i:40", "i:20", "i:40"}));
        QCOMPARE(QList<int>({m->diOpenValveIdx(), m->diCloseValveIdx()}), QList<int>({1, 2}));
        QCOMPARE(QList<int>({m->statusDIOpen(), m->statusDIClose(), m->statusDOOpen(), m->statusDOClose()}),
                 QList<int>({1, 0, 1, 0}));
        QVERIFY(!m->isEdit() && !m->errStatusDIOpen() && !m->errDIOpenValveIdx());
    }

    // A refused state read keeps the states and is asked again without a new configuration
    // read; once polling, a refused configuration read shows a scan text too.
    void refusals()
    {
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return scanned(*m); }));
        mFix.valve->sent.clear();
        mFix.valve->model.state().io.serialStates = "0101";
        mFix.valve->refuse("i:40", "E:000020", 1);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->pending() == 0 && mFix.valve->sent.size() == 2; }));
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QCOMPARE(m->statusDIOpen(), 1);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->sent.size() == 3 && mFix.valve->pending() == 0; }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:20", "i:40", "i:40"}));
        QCOMPARE(m->statusDIOpen(), 0);
        QCOMPARE(m->errMsg(), QString());

        mFix.valve->refuse("i:20", "E:000020", 1);
        mNowMs += 77;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->errMsg() == QStringLiteral("E:000020"); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 77 ms"));
    }
};

QTEST_MAIN(TestInterfaceStatusRS232Dlg)
#include "tst_interfacestatusrs232dlg.moc"
