#include "SensorCacheFixture.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "sensor/SensorAnalysisDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using DialogTestDriver::answerUntil;
using Model = SensorAnalysisDlgModel;

// The sensor analysis model at the provider's boundary, answered from the simulated valve's
// command table: the read-once steps and the scan, the processing split, the display units and
// the graph settings.
namespace {

QList<QVariant> processing(const Model &m)
{
    return {m.s01IsProcessing(), m.s01ProcessingPct(), m.s02IsProcessing(), m.s02ProcessingPct()};
}

} // namespace

class TestSensorAnalysisDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    SimValveConfig &valve() { return mFix.valve->model.state().config; }

    // A model that has taken `samples` live values.
    std::unique_ptr<Model> scanning(int samples = 1)
    {
        auto m = std::make_unique<Model>();
        QSignalSpy added(m.get(), &Model::signalEventAddSensorValue);
        if (!answerUntil(*mFix.valve, [&] { return added.count() >= samples; }))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        mFix.p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        SensorCacheFixture::setValve(mFix.p, 4, 2);
    }
    void cleanup() { mFix.cleanup(); }

    // The configuration, the crossover, the scale and the offsets are read once; then only the
    // live values, each sample on the chart with the time of day.
    void readsOnceThenScans()
    {
        auto m = std::make_unique<Model>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(m->isSensor02Support());
        QSignalSpy progress(m.get(), &Model::signalEventChangedProgress);
        QSignalSpy added(m.get(), &Model::signalEventAddSensorValue);
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        QVERIFY(answerUntil(*mFix.valve, [&] { return added.count() >= 3; }));
        const int after = QTime::currentTime().msecsSinceStartOfDay();
        QCOMPARE(mFix.valve->sent.mid(0, 8),
                 QStringList({"i:01", "i:12004", "i:12003", "j:00", "x:06", "x:03", "x:03", "x:03"}));
        QCOMPARE(progress.count(), 4);
        QCOMPARE(m->progress(), 100);
        QCOMPARE(m->strStatus(), QStringLiteral("scan"));
        QCOMPARE(m->step(), 5);
        QCOMPARE(m->crossoverLowPct(), 2.0);
        QCOMPARE(m->crossoverHighPct(), 5.0);
        // stamped with the time of day (a run across midnight cannot tell)
        const qint64 stamp = added.at(0).at(0).toLongLong();
        QVERIFY2(after < before || (stamp >= before && stamp <= after), qPrintable(QString::number(stamp)));
        QCOMPARE(added.at(0).at(1).toDouble(), 250000.0);
        QCOMPARE(added.at(0).at(2).toDouble(), 750000.0);
        QCOMPARE(m->s01OffsetOriValue(), 12.0);
        QCOMPARE(m->strS01OffsetValue(), QStringLiteral("0.012"));
    }

    // A refused live read is asked again one step period later, its refusal shown until then.
    void refusedLiveReadIsRepeated()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        mFix.valve->refuse("x:03", "E:000020", 1);
        auto m = std::make_unique<Model>();
        QSignalSpy added(m.get(), &Model::signalEventAddSensorValue);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("x:03") == 1 && !m->errMsg().isEmpty(); }));
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QCOMPARE(m->step(), 5);
        QVERIFY(m->isStepTimerActive());
        QCOMPARE(m->stepTimerInterval(), 100);
        QVERIFY(answerUntil(*mFix.valve, [&] { return added.count() == 1; }));
        QCOMPARE(mFix.valve->countSent("x:03"), 2);
        QCOMPARE(m->errMsg(), QString());
    }

    void splitsTheProcessing_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<qint64>("lowRaw");
        QTest::addColumn<QList<QVariant>>("split");
        QTest::newRow("below the band") << 2 << qint64(50000) << QList<QVariant>({false, 0, true, 100});
        QTest::newRow("inside the band") << 2 << qint64(500000) << QList<QVariant>({true, 50, true, 50});
        QTest::newRow("above the band") << 2 << qint64(950000) << QList<QVariant>({true, 100, false, 0});
        // Operation 4: sensor 1 is the low-range one.
        QTest::newRow("low sensor 1, inside") << 4 << qint64(300000) << QList<QVariant>({true, 75, true, 25});
        QTest::newRow("sensor 1 only") << 1 << qint64(500000) << QList<QVariant>({true, 100, false, 0});
    }
    void splitsTheProcessing()
    {
        QFETCH(int, op);
        QFETCH(qint64, lowRaw);
        QFETCH(QList<QVariant>, split);
        valve().sensorOp = op;
        valve().sensorEx["12003"] = "100000";
        valve().sensorEx["12004"] = "900000";
        valve().sensorValue[op == 4 ? 1 : 2] = lowRaw;
        auto m = scanning();
        QVERIFY(m);
        QCOMPARE(processing(*m), split);
    }

    void showsTheGraphUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("fullScale");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("chartFactor");
        QTest::newRow("volt") << 9 << "10"
                              << "10" << 0.00001;
        QTest::newRow("millivolt") << 10 << "10000"
                                   << "10000" << 0.01;
        QTest::newRow("mbar") << 2 << "1333.2"
                              << "1333.2" << 0.0013332;
    }
    void showsTheGraphUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, fullScale);
        QFETCH(QString, value);
        QFETCH(double, chartFactor);
        valve().sensorValue[1] = 1000000;
        auto m = scanning();
        QVERIFY(m);
        QCOMPARE(m->dpUnit(), 4); // sensor 1, the high-range one, is in Torr
        m->onCommandSetDpUnit(unit);
        QSignalSpy added(m.get(), &Model::signalEventAddSensorValue);
        QVERIFY(answerUntil(*mFix.valve, [&] { return added.count() >= 1; }));
        QCOMPARE(m->strS01FullScale(), fullScale);
        QCOMPARE(m->strS01Value(), value);
        QCOMPARE(m->s01GraphConvertFactor(), chartFactor);
    }

    // Operation 4 makes sensor 2 the high-range sensor: the graph starts in its unit and the
    // resulting pressure is scaled with its full scale.
    void operation4StartsInSensor2Unit()
    {
        valve().sensorOp = 4;
        valve().sensorValue[0] = 500000;
        auto m = scanning();
        QVERIFY(m);
        QVERIFY(!m->isS01HighSensor());
        QCOMPARE(m->dpUnit(), 2);
        QCOMPARE(m->sensor02Max(), 0.25);
        QCOMPARE(m->strResultingPressure(), QStringLiteral("0.125"));
    }

    // Fixed limits must rise for a selected sensor; an unselected sensor's are taken as given,
    // and a setting outside the lists changes nothing.
    void checksGraphSettings()
    {
        valve().sensorOp = 1;
        auto m = scanning();
        QVERIFY(m);
        QSignalSpy applied(m.get(), &Model::signalEventChangedGraphSetting);
        m->onCommandSetIsEdit(true);
        m->onCommandSetGraphSetting(2, 1, false, 0, 100, 5, 5);
        QCOMPARE(applied.count(), 1);
        QVERIFY(!m->isEdit() && !m->isEditSensor02Max() && m->isEditDpUnit() == 0);
        QCOMPARE(m->xMsec(), 60000);
        QCOMPARE(m->dpUnit(), 2);
        QCOMPARE(m->sensor01Max(), 100.0);
        QVERIFY(!m->autoScale());

        m->onCommandSetIsEditSensor01Max(true);
        m->onCommandSetGraphSetting(4, 3, false, 5, 5, 0, 1);
        QVERIFY(m->isErrSensor01MinMax());
        QVERIFY(!m->isErrSensor02MinMax());
        QVERIFY(m->isEdit() && m->isEditSensor01Max());
        QCOMPARE(m->xMsec(), 60000);
        QCOMPARE(m->dpUnit(), 2);

        for (const auto &bad : {QPair<int, int>(11, 0), QPair<int, int>(0, 4), QPair<int, int>(-1, 0)}) {
            m->onCommandSetGraphSetting(bad.first, bad.second, true, 0, 0, 0, 0);
            QCOMPARE(m->dpUnit(), 2);
            QCOMPARE(m->xMsec(), 60000);
            QVERIFY(m->isErrSensor01MinMax());
        }
        QCOMPARE(applied.count(), 1);

        m->onCommandSetGraphSetting(9, 3, true, 5, 5, 5, 5);
        QCOMPARE(applied.count(), 2);
        QVERIFY(!m->isErrSensor01MinMax());
        QCOMPARE(m->xMsec(), 300000);
        QCOMPARE(m->strS01FullScale(), QStringLiteral("10"));
    }

    // A unit the valve reports outside the table is shown unconverted.
    void unitOutOfRangeIsShownUnconverted()
    {
        valve().sensor[1].unit = 9;
        valve().sensorValue[2] = 1000000;
        auto m = scanning();
        QVERIFY(m);
        QCOMPARE(m->s02Unit(), 9);
        QCOMPARE(m->dpUnit(), 4);
        QCOMPARE(m->strS02Value(), QStringLiteral("0.25"));
        QVERIFY(!warnings().filter(QStringLiteral("sensor 2 unit 9 out of range")).isEmpty());
        warnings().clear();
    }

    void closingReloads()
    {
        auto m = scanning();
        QVERIFY(m);
        mFix.valve->sent.clear();
        m.reset();
        QCOMPARE(mFix.valve->sent.value(0), QStringLiteral("i:83"));
    }
};

QTEST_MAIN(TestSensorAnalysisDlg)
#include "tst_sensoranalysisdlg.moc"
