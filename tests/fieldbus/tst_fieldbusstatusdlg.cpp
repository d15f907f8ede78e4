#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceStatusEtherCATDlgModel.h"

#include <QtTest>

#include <memory>

using DialogTestDriver::answerUntil;
using Model = InterfaceStatusEtherCATDlgModel;

// The EtherCAT and Profibus status dialogs polling the simulated valve's module.
class TestFieldbusStatusDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    std::unique_ptr<Model> make(bool profibus)
    {
        if (profibus)
            return std::make_unique<InterfaceStatusProfibusDlgModel>();
        return std::make_unique<Model>();
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    void ringAndFirstPass_data()
    {
        QTest::addColumn<bool>("profibus");
        QTest::newRow("EtherCAT") << false;
        QTest::newRow("Profibus") << true;
    }
    void ringAndFirstPass()
    {
        QFETCH(bool, profibus);
        QVERIFY(simSetInterface(mFix.valve->model.state().config, profibus ? "profibus" : "ethercat"));
        auto m = make(profibus);
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->requests().size() >= 7; }));
        QCOMPARE(mFix.valve->commands().mid(0, 7),
                 QStringList({"i:2601", "i:2611", "i:40", "i:2601", "i:2611", "i:40", "i:2601"}));
        QVERIFY(!m->isFirstPass());
        QCOMPARE(progress.at(0).at(0).toInt(), 50);
        QCOMPARE(progress.at(1).at(0).toInt(), 100);
        QVERIFY2(QRegularExpression("^scan-rate \\d+ ms$").match(m->strStatus()).hasMatch(),
                 qPrintable(m->strStatus()));
        QCOMPARE(m->doFunction(), 1);
        QCOMPARE(m->statusDO(), 1);
        QCOMPARE(m->statusDI(), 0);
    }

    // A refused status read holds the ring at step 2 and shows the refusal.
    void refusedStatusHoldsTheRing()
    {
        QVERIFY(simSetInterface(mFix.valve->model.state().config, "ethercat"));
        mFix.valve->refuse("i:40");
        auto m = make(false);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:40") >= 3; }));
        QCOMPARE(m->step(), 2);
        QCOMPARE(mFix.valve->commands(), QStringList({"i:2601", "i:2611", "i:40", "i:40", "i:40"}));
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 100);
    }
};

QTEST_MAIN(TestFieldbusStatusDlg)
#include "tst_fieldbusstatusdlg.moc"
