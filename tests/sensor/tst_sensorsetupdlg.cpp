#include "SensorCacheFixture.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "sensor/SensorSetupDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using DialogTestDriver::answerUntil;
using Model = SensorSetupDlgModel;
using Fields = SensorSetupDlgModel::FullScaleFields;

// The basic sensor setup model at the provider's boundary, answered from the simulated valve's
// command table: the full-scale parser, the derivation of operation and ratio, the load and the
// read-back of an Apply.
namespace {

struct ApplyArgs
{
    bool s01 = true;
    int u01 = 4;
    QString fs01 = QStringLiteral("1000");
    bool s02 = false;
    int u02 = 4;
    QString fs02 = QStringLiteral("1000");
    bool zero = false;
};

void apply(Model &m, const ApplyArgs &a)
{
    m.onCommandApply(a.s01, a.u01, a.fs01, a.s02, a.u02, a.fs02, a.zero);
}

bool isReady(const Model &m)
{
    return m.step() == 4;
}

} // namespace
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(ApplyArgs)

class TestSensorSetupDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;

    void setValve(int dpUnit, int sensorVersion) { SensorCacheFixture::setValve(mFix.p, dpUnit, sensorVersion); }

    std::unique_ptr<Model> loaded() { return DialogTestDriver::loadedModel<Model>(*mFix.valve, isReady); }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init()
    {
        mFix.init();
        mFix.p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        setValve(4, 2);
    }
    void cleanup() { mFix.cleanup(); }

    void parsesFullScaleText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("1000") << "1000" << Fields {10000, 1, 3};
        QTest::newRow("0.5") << "0.5" << Fields {50000, 0, 1};
        QTest::newRow("12.5") << "12.5" << Fields {12500, 1, 1};
        QTest::newRow("0.001") << "0.001" << Fields {10000, 0, 3};
        QTest::newRow("1000.50") << "1000.50" << Fields {10005, 1, 3};
        QTest::newRow("99999") << "99999" << Fields {99999, 1, 4};
        QTest::newRow("100000") << "100000" << Fields {10000, 1, 5};
        QTest::newRow("0") << "0" << Fields {0, 1, 0};
        // Only five significant digits reach the valve.
        QTest::newRow("six digits") << "123456" << Fields {12345, 1, 5};
        QTest::newRow("empty") << "" << Fields {0, 1, 0};
        QTest::newRow("no number") << "abc" << Fields {0, 1, 0};
    }
    void parsesFullScaleText()
    {
        QFETCH(QString, text);
        QFETCH(Fields, fields);
        const Fields got = Model::parseFullScaleText(text);
        QCOMPARE(QList<int>({got.mantissa, got.expSign, got.exponent}),
                 QList<int>({fields.mantissa, fields.expSign, fields.exponent}));
    }

    // An Apply derives operation and ratio in the display unit, or refuses to send what the
    // valve's fields cannot carry.
    void derivesOperationAndRatio_data()
    {
        QTest::addColumn<ApplyArgs>("args");
        QTest::addColumn<int>("dpUnit");
        QTest::addColumn<int>("sensorVersion");
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<bool>("errScale");
        QTest::addColumn<bool>("errSelection");
        auto both = [](int u1, const char *f1, int u2, const char *f2) {
            ApplyArgs a;
            a.s02 = true;
            a.u01 = u1;
            a.fs01 = f1;
            a.u02 = u2;
            a.fs02 = f2;
            return a;
        };
        ApplyArgs only1;
        ApplyArgs only2;
        only2.s01 = false;
        only2.s02 = true;
        ApplyArgs none;
        none.s01 = false;
        QTest::newRow("sensor 1 only") << only1 << 4 << 2 << 1 << 100000 << "" << false << false;
        QTest::newRow("sensor 2 only") << only2 << 4 << 2 << 3 << 100000 << "" << false << false;
        QTest::newRow("equal scales") << both(4, "1000", 4, "1000") << 4 << 2 << 2 << 1000 << "" << false << false;
        QTest::newRow("1 bar, 100 mbar in mbar")
            << both(1, "1", 2, "100") << 2 << 2 << 2 << 10000 << "" << false << false;
        QTest::newRow("10 Torr, 1000 Torr")
            << both(4, "10", 4, "1000") << 4 << 2 << 4 << 100000 << "" << false << false;
        QTest::newRow("1000 Torr, 10 Torr")
            << both(4, "1000", 4, "10") << 4 << 2 << 2 << 100000 << "" << false << false;
        QTest::newRow("zero divisor") << both(4, "1000", 4, "0") << 4 << 2 << 2 << 100000 << "" << false << false;
        QTest::newRow("no sensor") << none << 4 << 2 << -1 << 0 << "No sensor select" << false << true;
        QTest::newRow("sensor 2 without input") << only2 << 4 << 1 << -1 << 0 << "No sensor select" << false << true;
        // Both chosen on a valve with one input: written as chosen, for the valve to judge.
        QTest::newRow("both without second input, sensor 2 higher")
            << both(4, "10", 4, "1000") << 4 << 1 << 4 << 100000 << "" << false << false;
        QTest::newRow("both without second input, sensor 1 higher")
            << both(4, "1000", 4, "100") << 4 << 1 << 2 << 10000 << "" << false << false;
        QTest::newRow("negative full scale")
            << both(4, "-5", 4, "1000") << 4 << 2 << -1 << 0 << "Invalid full scale" << true << false;
        QTest::newRow("exponent of two digits")
            << both(4, "1000", 4, "10000000000") << 4 << 2 << -1 << 0 << "Invalid full scale" << true << false;
        QTest::newRow("ratio beyond int")
            << both(0, "0.001", 4, "100000") << 0 << 2 << -1 << 0 << "Full scale ratio out of range" << false << true;
    }
    void derivesOperationAndRatio()
    {
        QFETCH(ApplyArgs, args);
        QFETCH(int, dpUnit);
        QFETCH(int, sensorVersion);
        QFETCH(int, op);
        QFETCH(int, ratio);
        setValve(dpUnit, sensorVersion);
        auto m = loaded();
        QVERIFY(m);
        apply(*m, args);
        if (op < 0) {
            QFETCH(QString, errMsg);
            QFETCH(bool, errScale);
            QFETCH(bool, errSelection);
            QCOMPARE(m->errMsg(), errMsg);
            QCOMPARE(m->errSensorScale(), errScale);
            QCOMPARE(m->errSensorSelction(), errSelection);
            QVERIFY(isReady(*m));
            QVERIFY(!m->isStepTimerActive());
            QCOMPARE(mFix.valve->pending(), 0);
            return;
        }
        QCOMPARE(m->step(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent.value(0),
                 QStringLiteral("s:01%1%2%3").arg(op).arg(args.zero ? 1 : 0).arg(ratio, 6, 10, QLatin1Char('0')));
        QVERIFY(mFix.valve->sent.value(1).startsWith(QLatin1String("J:00")));
    }

    // Opening reads the configuration and the scale once and announces the load once.
    void loadShowsTheValve()
    {
        const DialogTestDriver::OwnStepPeriods ownPeriods;
        auto m = std::make_unique<Model>();
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QCOMPARE(m->progress(), 50);
        QCOMPARE(m->stepTimerInterval(), 100);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"i:01", "j:00"}));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->progress(), 100);
        QVERIFY(m->sensor01Selction() && m->sensor02Selction() && m->isEnableZero());
        QCOMPARE(m->sensor01Unit(), 4);
        QCOMPARE(m->sensor01FullScale(), 1000.0);
        QCOMPARE(m->sensor01Exponent(), 3);
        QCOMPARE(m->sensor02Unit(), 2);
        QCOMPARE(m->sensor02FullScale(), 0.25);
        QCOMPARE(m->sensor02Exponent(), -1);
    }

    // A refused read is asked again, its refusal shown meanwhile.
    void refusedReadIsRepeated()
    {
        mFix.valve->refuse("i:01", "E:000020", 1);
        auto m = std::make_unique<Model>();
        QVERIFY(answerUntil(*mFix.valve, [&] {
            return mFix.valve->countSent("i:01") == 1 && m->step() == 2 && !m->errMsg().isEmpty();
        }));
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->countSent("i:01"), 2);
        QCOMPARE(m->errMsg(), QString());
    }

    // A clean read-back leaves edit mode and is no load.
    void cleanApplyLeavesEditMode()
    {
        auto m = loaded();
        QVERIFY(m);
        QSignalSpy completed(m.get(), &Model::signalEventCompletedLoad);
        m->onCommandSetEdit(true);
        ApplyArgs a;
        a.s02 = true;
        a.fs02 = QStringLiteral("10");
        a.zero = true;
        apply(*m, a);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(mFix.valve->sent, QStringList({"s:0121100000", "J:00410000134100001100000000", "i:01", "j:00"}));
        QVERIFY(!m->isEdit());
        QVERIFY(!m->errSensorScale() && !m->errSensorSelction());
        QCOMPARE(completed.count(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
    }

    // What the valve does not take sets its flag and keeps the dialog editable.
    void refusedWriteIsFlagged_data()
    {
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<ApplyArgs>("args");
        QTest::addColumn<bool>("errScale");
        QTest::addColumn<bool>("errSelection");
        ApplyArgs scale;
        scale.s02 = true;
        scale.fs02 = QStringLiteral("10");
        scale.zero = true;
        ApplyArgs op; // sensor 1 only, where the valve has two
        op.zero = true;
        ApplyArgs zero = scale;
        zero.zero = false;
        QTest::newRow("scale") << QByteArray("J:00") << scale << true << false;
        QTest::newRow("operation") << QByteArray("s:01") << op << false << true;
        QTest::newRow("zero enable") << QByteArray("s:01") << zero << false << true;
    }
    void refusedWriteIsFlagged()
    {
        QFETCH(QByteArray, refused);
        QFETCH(ApplyArgs, args);
        QFETCH(bool, errScale);
        QFETCH(bool, errSelection);
        SimValveConfig &valve = mFix.valve->model.state().config;
        valve.sensorOp = 2;
        valve.zeroEnable = true;
        valve.ratio = 100000;
        auto m = loaded();
        QVERIFY(m);
        m->onCommandSetEdit(true);
        mFix.valve->refuse(refused, "E:000003");
        apply(*m, args);
        QVERIFY(answerUntil(*mFix.valve, [&] { return isReady(*m); }));
        QCOMPARE(m->errMsg2(), QStringLiteral("E:000003"));
        QCOMPARE(m->errSensorScale(), errScale);
        QCOMPARE(m->errSensorSelction(), errSelection);
        QVERIFY(m->isEdit());
    }

    // Closing asks the provider to load the valve's configuration again.
    void closingReloads()
    {
        auto m = loaded();
        QVERIFY(m);
        m.reset();
        QCOMPARE(mFix.valve->sent.value(0), QStringLiteral("i:83"));
    }
};

QTEST_MAIN(TestSensorSetupDlg)
#include "tst_sensorsetupdlg.moc"
