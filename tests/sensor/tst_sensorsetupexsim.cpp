#include "command/ValveSProvider.h"
#include "sensor/SensorSetupExDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The extended sensor setup model against the simulated valve through the real chain: the
// load shows what the valve holds, an Apply changes the valve and flags what it kept, a valve
// without extended items is reported, and closing brings the provider's cache up to date.
namespace {

using Model = SensorSetupExDlgModel;

class FastModel : public Model
{
public:
    FastModel() { setStepDelay(5); }
};

bool isReady(const Model &m)
{
    return m.step() == Model::kReadyStep;
}

} // namespace

class TestSensorSetupExSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
        p = ValveSProvider::getInstance();
        mSim = std::make_unique<ValveSimulator>();
        QVERIFY(mSim->start());
        // A valve with a second sensor input.
        mSim->withState([](SimValveState &s) { s.config.hwConfig = "10220000"; });
        p->start();
        p->connectDevice(0, mSim->devicePath());
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    }
    void cleanupTestCase()
    {
        p->stop();
        mSim.reset();
    }

    void loadApplyAndClose()
    {
        auto m = std::make_unique<FastModel>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QVERIFY(m->isSensor02Support());
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 15000);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->s01FullScale(), QStringLiteral("1000.0000"));
        QCOMPARE(m->s02UnitIdx(), 2);
        QCOMPARE(m->crossoverDela(), QStringLiteral("1.50"));
        QCOMPARE(m->s02DigiValue(), QStringLiteral("0.062500"));

        // Port 2's full scale and digital value together: the digital value goes in millionths
        // of the full scale passed with it.
        m->onCommandSetEditS02FullScale();
        m->onCommandSetEditS02DigiValue();
        const int before = mSim->requestCount();
        m->onCommandApply(m->s01AnalActive(), m->s01Selection(), m->s01SourceIdx(), m->s01UnitIdx(), m->s01FullScale(),
                          m->s01DigiValue(), m->s01ZeroAdjEnable(), m->s01ZeroAdjOffsetLimMin(),
                          m->s01ZeroAdjOffsetLimMax(), m->s01ZeroAdjOffsetValue(), m->s01ScaleOffset(), m->s01Scale(),
                          m->s01ScaleZeroPoint(), m->s01FilterSec(), m->s01LogSensorLinearize(),
                          m->s01LogSensorVoltPerDecade(), m->s01LogSensorVoltAtFullScale(), m->s02AnalActive(),
                          m->s02Selection(), m->s02SourceIdx(), m->s02UnitIdx(), "0.5", "0.1", m->s02ZeroAdjEnable(),
                          m->s02ZeroAdjOffsetLimMin(), m->s02ZeroAdjOffsetLimMax(), m->s02ZeroAdjOffsetValue(),
                          m->s02ScaleOffset(), m->s02Scale(), m->s02ScaleZeroPoint(), m->s02FilterSec(),
                          m->s02LogSensorLinearize(), m->s02LogSensorVoltPerDecade(), m->s02LogSensorVoltAtFullScale(),
                          m->crossoverModIdx(), m->crossoverLow(), m->crossoverHigh(), m->crossoverDela());
        QTRY_VERIFY_WITH_TIMEOUT(isReady(*m), 10000);
        QStringList items;
        for (const QByteArray &line : mSim->requests().mid(before))
            if (line.startsWith("i:12") || line.startsWith("s:12"))
                items << QString::fromLatin1(line.trimmed());
        QCOMPARE(items, (QStringList {"s:122110.5", "s:12202200000", "i:12211", "i:12202"}));
        QCOMPARE(mSim->state().config.sensorEx.value("12211"), QByteArray("0.5"));
        QVERIFY(!m->errS02FullScale() && !m->errS02DigiValue());
        QVERIFY(!m->isEdit());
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
