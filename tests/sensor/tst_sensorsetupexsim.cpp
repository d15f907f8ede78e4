#include "SensorSetupExFixture.h"
#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace SensorSetupExFixture;

// The extended sensor setup model against the simulated valve through the real chain: the
// load reads every item in plan order, an Apply changes the valve and flags what it kept, a
// valve without extended items is reported, and closing brings the provider's cache up to date.
class TestSensorSetupExSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
        mSim = std::make_unique<ValveSimulator>();
        // A valve with a second sensor input.
        mSim->withState([](SimValveState &s) { s.config.hwConfig = "10220000"; });
        QVERIFY(startAndLoad(p, *mSim));
    }
    void cleanupTestCase()
    {
        p->stop();
        mSim.reset();
    }

    // The extended items a test's steps sent, in order.
    QStringList itemRequests(int from) const
    {
        QStringList items;
        for (const QByteArray &line : mSim->requests().mid(from))
            if (line.startsWith("i:12") || line.startsWith("s:12"))
                items << QString::fromLatin1(line.trimmed());
        return items;
    }

    void loadApplyAndClose()
    {
        const int opened = mSim->requestCount();
        auto m = std::make_unique<FastModel>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QVERIFY(m->isSensor02Support());
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 15000);
        QCOMPARE(itemRequests(opened), planReads());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->s01FullScale(), QStringLiteral("1000.0000"));
        QCOMPARE(m->s02UnitIdx(), 2);
        QCOMPARE(m->crossoverDela(), QStringLiteral("1.50"));
        QCOMPARE(m->s02DigiValue(), QStringLiteral("0.062500"));

        // Port 2's full scale and digital value together: the digital value goes in millionths
        // of the full scale passed with it.
        m->onCommandSetEditS02FullScale();
        m->onCommandSetEditS02DigiValue();
        Shown shown(*m);
        shown.s02FullScale = "0.5";
        shown.s02DigiValue = "0.1";
        int before = mSim->requestCount();
        shown.applyTo(*m);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 10000);
        QCOMPARE(itemRequests(before), (QStringList {"s:122110.5", "s:12202200000", "i:12211", "i:12202"}));
        QCOMPARE(mSim->state().config.sensorEx.value("12211"), QByteArray("0.5"));
        QVERIFY(flagged(*m).isEmpty());
        QVERIFY(!m->isEdit());

        // A unit the valve answers but keeps: flagged and still in edit mode; an Apply with
        // nothing edited sends nothing and clears the flag; edited again, the unit goes out again.
        mSim->setReplyOverride("s:12110", "s:121102");
        m->onCommandSetEditS01UnitIdx();
        shown.s01UnitIdx = 2;
        before = mSim->requestCount();
        shown.applyTo(*m);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 10000);
        QCOMPARE(itemRequests(before), (QStringList {"s:121102", "i:12110"}));
        QCOMPARE(flagged(*m), QStringList {"S01UnitIdx"});
        QVERIFY(m->isEdit());
        mSim->clearReplyOverrides();
        before = mSim->requestCount();
        shown.applyTo(*m);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 10000);
        QCOMPARE(itemRequests(before), QStringList());
        QVERIFY(flagged(*m).isEmpty());
        QVERIFY(!m->isEdit());
        m->onCommandSetEditS01UnitIdx();
        before = mSim->requestCount();
        shown.applyTo(*m);
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 10000);
        QCOMPARE(itemRequests(before), (QStringList {"s:121102", "i:12110"}));
        QVERIFY(flagged(*m).isEmpty());
        QCOMPARE(completed.count(), 1);

        // Closing reloads the provider's cache.
        m.reset();
        QCOMPARE(p->loadProgress(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    }

    // A valve that refuses the selection read has no extended items.
    void valveWithoutExtendedItems()
    {
        mSim->withState([](SimValveState &s) { s.config.refuseReads.insert("i:12000"); });
        FastModel m;
        QSignalSpy error(&m, &Model::signalEventOccurErr);
        QVERIFY(error.wait(5000));
        QVERIFY(!m.isStepTimerActive());
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 50);
        mSim->withState([](SimValveState &s) { s.config.refuseReads.clear(); });
    }
};

QTEST_MAIN(TestSensorSetupExSim)
#include "tst_sensorsetupexsim.moc"
