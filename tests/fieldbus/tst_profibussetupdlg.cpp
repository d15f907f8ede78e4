#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupProfibusDlgModel.h"

#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = InterfaceSetupProfibusDlgModel;

// The Profibus setup dialog against the simulated valve presenting a Profibus module.
namespace {
bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep && !m.isStepTimerActive();
}
} // namespace

class TestProfibusSetupDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded()
    {
        auto m = std::make_unique<Model>();
        if (!answerUntil(*mFix.valve, [&] { return isReady(*m); }))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "profibus"));
    }
    void cleanup() { mFix.cleanup(); }

    void loadReadsDiDoAndNodeAddress()
    {
        auto m = std::make_unique<Model>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->commands(), QStringList({"i:2601", "i:2611", "i:20"}));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->doFunction(), 1);
        QCOMPARE(m->nodeAddr(), 5);
        QCOMPARE(m->baudrateIdx(), 0);
        QCOMPARE(m->progress(), 100);
    }

    // Only what changed is written and read back; the node address is written every time.
    void applyWritesWhatChanged_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("nothing") << QList<int> {0, 0, 0, 1, 0, 0, 5} << QStringList {"s:2000500000"};
        QTest::newRow("node address") << QList<int> {0, 0, 0, 1, 0, 0, 17} << QStringList {"s:2001700000", "i:20"};
        QTest::newRow("DI and node address")
            << QList<int> {1, 1, 0, 1, 0, 0, 5} << QStringList {"s:2601110000", "s:2000500000", "i:2601"};
    }
    void applyWritesWhatChanged()
    {
        QFETCH(QList<int>, values);
        QFETCH(QStringList, sent);
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        const int before = mFix.valve->requests().size();
        m->onCommandApply(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->commands().mid(before), sent);
        QCOMPARE(completed.count(), 0);
        QVERIFY(!m->errNodeAddr() && !m->errDIFunction());
    }

    // A node address the valve keeps otherwise is flagged; the shown value stays the loaded one.
    void differentReadBackIsFlagged()
    {
        auto m = loaded();
        QVERIFY(m);
        mFix.valve->refuse("s:20", "E:000002", 1);
        m->onCommandApply(0, 0, 0, 1, 0, 0, 17);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000002"));
        QVERIFY(m->errNodeAddr());
        QCOMPARE(m->nodeAddr(), 5);
    }

    void tooWideIsNotSent()
    {
        auto m = loaded();
        QVERIFY(m);
        const int before = mFix.valve->requests().size();
        m->onCommandApply(10, 0, 0, 1, 0, 0, 5);
        QCOMPARE(m->errMsg2(), QStringLiteral("value out of range"));
        QVERIFY(isReady(*m));
        QCOMPARE(mFix.valve->requests().size(), before);
    }

    void editItemOnlySets()
    {
        auto m = loaded();
        QVERIFY(m);
        m->onEditItem(true);
        QVERIFY(m->isEdit());
        m->onEditItem(false);
        QVERIFY(m->isEdit());
        m->onCommandApply(0, 0, 0, 1, 0, 0, 5);
        QVERIFY(!m->isEdit());
    }

    void closingReloads()
    {
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy requests(mFix.p, &ValveSProvider::signalCommandRequest);
        m.reset();
        QCOMPARE(requests.count(), 1);
        const ValveRequestDto reload = requests.first().at(0).value<ValveRequestDto>();
        QCOMPARE(reload.mCommand, QStringLiteral("i:83"));
        QCOMPARE(reload.mRequester, static_cast<void *>(mFix.p));
    }
};

QTEST_MAIN(TestProfibusSetupDlg)
#include "tst_profibussetupdlg.moc"
