#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"

#include <QtTest>

#include <memory>

// The logic I/O setup model against the simulated valve presenting a logic interface.
using DialogTestDriver::answerUntil;
using Model = InterfaceSetupLogicDlgModel;

namespace {
bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}
QList<int> shown(const Model &m)
{
    return {m.diOpen(), m.diClose(), m.doOpen(), m.doClose(), m.learnRange()};
}
QList<bool> flags(const Model &m)
{
    return {m.errDIOpen(), m.errDIClose(), m.errDOOpen(), m.errDOClose(), m.errLearnRange()};
}
} // namespace

class TestInterfaceSetupLogicDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> loaded() { return DialogTestDriver::loadedModel<Model>(*mFix.valve, isReady); }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "logic"));
        mFix.valve->model.state().io.logicConfig = "10011";
    }
    void cleanup() { mFix.cleanup(); }

    void load()
    {
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:20"}));
        QCOMPARE(shown(*m), QList<int>({1, 0, 0, 1, 1}));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->progress(), 100);
    }

    // Apply writes, reads back and flags what the valve did not take; the shown values stay.
    void applyReadBack_data()
    {
        QTest::addColumn<QByteArray>("takes"); // what the valve holds after the write, "" = as written
        QTest::addColumn<QList<bool>>("flags");
        QTest::newRow("taken") << QByteArray() << QList<bool>({false, false, false, false, false});
        QTest::newRow("DO close not taken") << QByteArray("01100") << QList<bool>({false, false, false, true, false});
    }
    void applyReadBack()
    {
        QFETCH(QByteArray, takes);
        QFETCH(QList<bool>, flags);
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        m->onCommandSetEdit(true);
        m->onCommandApply(0, 1, 1, 1, 0);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->pending() == 0 && m->step() == Model::StepRead; }));
        if (!takes.isEmpty())
            mFix.valve->model.state().io.logicConfig = takes;
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"s:2001110000", "i:20"}));
        QCOMPARE(::flags(*m), flags);
        QCOMPARE(m->isEdit(), flags.contains(true));
        QCOMPARE(shown(*m), QList<int>({1, 0, 0, 1, 1}));
        QCOMPARE(completed.count(), 0);
    }

    // A refused write shows its text and the read-back still runs; a failed read is asked again.
    void refusedWriteAndFailedRead()
    {
        auto m = loaded();
        QVERIFY(m);
        mFix.valve->refuse("s:20", "E:000002", 1);
        mFix.valve->fail("i:20", 1);
        m->onCommandApply(1, 0, 0, 1, 1);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"s:2010011000", "i:20", "i:20"}));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000002"));
        QCOMPARE(m->errMsg(), QString());
        m->onCommandApply(1, 0, 0, 1, 1);
        QCOMPARE(m->errMsg2(), QString());
    }

    // Another requester's "i:20" reply (a status dialog open too) changes nothing here.
    void otherRequesterIgnored()
    {
        auto m = loaded();
        QVERIFY(m);
        int other = 0;
        mFix.p->readInterfaceConfigLogic(&other, 0);
        mFix.valve->model.state().io.logicConfig = "01100";
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->pending() == 0; }));
        QCOMPARE(shown(*m), QList<int>({1, 0, 0, 1, 1}));
        QVERIFY(isReady(*m));
    }
};

QTEST_MAIN(TestInterfaceSetupLogicDlg)
#include "tst_interfacesetuplogicdlg.moc"
