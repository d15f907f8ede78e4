#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"

#include <QtTest>

#include <memory>

// The logic I/O status loop against the simulated logic valve, its scan rate on a test clock.
using DialogTestDriver::answerUntil;
using Model = InterfaceStatusLogicDlgModel;

class TestInterfaceStatusLogicDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    qint64 mNowMs = 0;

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
        mNowMs = 1000000;
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "logic"));
    }
    void cleanup() { mFix.cleanup(); }

    // "loading" with 0 then 100 through the first pass, then the pass time from creation on.
    void loopOrderAndScanRate()
    {
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:20") == 1; }));
        QVERIFY(mFix.valve->pumpOne());
        QCOMPARE(m->progress(), 100);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        mNowMs += 250;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->strStatus().startsWith("scan-rate"); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 250 ms"));
        mNowMs += 40;
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->strStatus() != QStringLiteral("scan-rate 250 ms"); }));
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 40 ms"));
        QCOMPARE(mFix.valve->sent.mid(0, 4), QStringList({"i:20", "x:02", "i:20", "x:02"}));
        QCOMPARE(m->diOpen(), 1);
        QCOMPARE(m->statusDOReady(), 1);
        QCOMPARE(m->analogInputVoltage(), mFix.valve->model.state().position * 10 * 0.00001);
    }

    // A failed status read is asked again; the pass goes on after it.
    void failedReadRepeats()
    {
        mFix.valve->fail("x:02", 1);
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->strStatus().startsWith("scan-rate"); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:20", "x:02", "x:02"}));
        QCOMPARE(m->errMsg(), QString());
    }

    // Setup and status open together: each takes only its own "i:20" reply.
    void setupAndStatusTogether()
    {
        mFix.valve->model.state().io.logicConfig = "11111";
        auto status = std::make_unique<Model>();
        auto setup = std::make_unique<InterfaceSetupLogicDlgModel>();
        QVERIFY(answerUntil(*mFix.valve, [&] {
            return setup->step() == InterfaceSetupLogicDlgModel::StepReady &&
                status->strStatus().startsWith("scan-rate");
        }));
        // The setup asked once: the status model's replies did not stand in for its own, nor
        // did the setup's reply end the status model's configuration step.
        int setupReads = 0;
        for (const ValveRequestDto &r : mFix.valve->requests())
            setupReads += r.mRequester == setup.get() ? 1 : 0;
        QCOMPARE(setupReads, 1);
        QCOMPARE(setup->learnRange(), 1);
        QCOMPARE(status->learnRange(), 1);
    }
};

QTEST_MAIN(TestInterfaceStatusLogicDlg)
#include "tst_interfacestatuslogicdlg.moc"
