#include "command/ValveSProvider.h"
#include "support/SimChain.h"
#include "valve/ValveIdentificationExDlgModel.h"

#include <QtTest>

using Model = ValveIdentificationExDlgModel;

// The identification dialog against the simulated valve through the real chain: it loads the
// valve's fields, and an Apply is what the valve keeps afterwards, with the bracket closed and
// a field the valve bounds flagged.
class TestValveIdentificationSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    ValveSimulator mSim;

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
        mSim.withState([](SimValveState &s) {
            s.valveId = "PIF080FAR2A2R00G1A2B00C0DE";
            // A valve that takes no body material but aluminium.
            s.maintenance.storedInstead.insert(5, 1);
        });
        QVERIFY(startAndLoad(p, mSim));
    }

    void cleanupTestCase()
    {
        p->stop();
        mSim.stop();
    }

    void loadAndApply()
    {
        Model model;
        QSignalSpy loaded(&model, &Model::signalEventCompletedLoad);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(model.serialNumber(), QStringLiteral("P-I-F-080-F-A-R2-A-2-R00G-1A2B-00C0DE"));
        QCOMPARE(model.flangeSize(), 4);
        QCOMPARE(model.productNumberEx(), 0xc0de);
        QVERIFY(model.isSupportPdNumEx());

        model.onCommandSetEdit(true);
        model.onCommandApply(2, 1, 2, 6, 2, 4, 11, 3, 1, 1, 2, 10, 0x00ff, 0xabcdef);
        QTRY_COMPARE_WITH_TIMEOUT(model.progress(), 100, 10000);
        const QList<qint64> kept {2, 1, 2, 6, 2, 1, 11, 3, 1, 1, 2, 10, 0x00ff, 0xabcdef};
        const SimValveState s = mSim.state();
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(s.maintenance.params[i], kept[i]);
        QVERIFY(!s.maintenance.bracketOpen);
        QVERIFY(model.errBodyMaterial());
        QCOMPARE(model.bodyMaterial(), 4);
        QVERIFY(!model.errFlangeSize());
        QVERIFY(model.isEdit());
        QCOMPARE(model.errMsg2(), QString());
        QCOMPARE(model.strStatus(), QStringLiteral("Ready"));
        QCOMPARE(loaded.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestValveIdentificationSim)
#include "tst_valveidentificationsim.moc"
