#include "command/ValveSProvider.h"
#include "sensor/SensorAnalysisDlgModel.h"
#include "sensor/SensorSetupDlgModel.h"
#include "sim/ValveSimConfig.h"
#include "sim/ValveSimSensor.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The basic sensor setup and the sensor analysis models against the simulated valve through
// the real chain, on a valve with a second sensor input.
class TestSensorDialogsSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

    // The sensor commands sent since request `from`, in order.
    QStringList sensorRequests(int from) const
    {
        QStringList out;
        for (const QByteArray &line : mSim->requests().mid(from)) {
            const QByteArray l = line.trimmed();
            for (const char *head : {"i:01", "s:01", "j:00", "J:00", "i:1200", "x:06", "x:03"})
                if (l.startsWith(head))
                    out << QString::fromLatin1(l);
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
        p = ValveSProvider::getInstance();
        mSim = std::make_unique<ValveSimulator>();
        QVERIFY(mSim->start());
        mSim->withState([](SimValveState &s) { simSetSensorVersion(s.config, 2); });
        p->start();
        p->connectDevice(0, mSim->devicePath());
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        QCOMPARE(p->sensorVersion(), 2);
    }
    void cleanupTestCase()
    {
        p->stop();
        mSim.reset();
    }

    // Opening loads once; an Apply the valve takes leaves edit mode and is no load.
    void setupLoadsAndApplies()
    {
        const int opened = mSim->requestCount();
        auto m = std::make_unique<SensorSetupDlgModel>();
        QSignalSpy completed(m.get(), &SensorSetupDlgModel::signalEventCompletedLoad);
        QVERIFY(m->isSensor02Support());
        QTRY_COMPARE_WITH_TIMEOUT(m->progress(), 100, 10000);
        QCOMPARE(sensorRequests(opened), QStringList({"i:01", "j:00"}));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m->sensor02FullScale(), 0.25);

        m->onCommandSetEdit(true);
        const int applied = mSim->requestCount();
        m->onCommandApply(true, 4, QStringLiteral("10"), true, 4, QStringLiteral("1000"), false);
        QTRY_VERIFY_WITH_TIMEOUT(m->step() == 4 && m->progress() == 100, 10000);
        QCOMPARE(sensorRequests(applied),
                 QStringList({"s:0140100000", "J:00410000114100001300000000", "i:01", "j:00"}));
        QVERIFY(!m->isEdit());
        QVERIFY(!m->errSensorScale() && !m->errSensorSelction());
        QCOMPARE(completed.count(), 1);
        QCOMPARE(mSim->state().config.sensorOp, 4);
        QVERIFY(!mSim->state().config.zeroEnable);
        m.reset();
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        QCOMPARE(p->sensorOperation(), 4);
    }

    // The analysis window reads its configuration once, then only the live values, which follow
    // the valve's pressure; a refused live read is asked again.
    void analysisScans()
    {
        mSim->withState([](SimValveState &s) {
            s.config.sensorOp = 2;
            s.config.sensor[0] = {4, 10000, 1, 3};
            s.config.sensor[1] = {4, 10000, 1, 1};
            s.config.sensorValuesFollowPressure = true;
            s.config.refuseReads.insert("x:03");
        });
        const int opened = mSim->requestCount();
        auto m = std::make_unique<SensorAnalysisDlgModel>();
        QSignalSpy added(m.get(), &SensorAnalysisDlgModel::signalEventAddSensorValue);
        QTRY_VERIFY_WITH_TIMEOUT(m->errMsg().startsWith(QLatin1String("E:")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(sensorRequests(opened).count(QStringLiteral("x:03")) >= 2, 5000);
        QCOMPARE(added.count(), 0);
        QCOMPARE(m->strStatus(), QStringLiteral("scan"));

        mSim->withState([](SimValveState &s) { s.config.refuseReads.remove("x:03"); });
        QTRY_VERIFY_WITH_TIMEOUT(added.count() >= 2, 5000);
        QCOMPARE(m->errMsg(), QString());
        QStringList sent = sensorRequests(opened);
        sent.removeDuplicates();
        QCOMPARE(sent, QStringList({"i:01", "i:12004", "i:12003", "j:00", "x:06", "x:03"}));

        // The high-range sensor reads the status pressure; the low-range one, a hundredth of
        // its range, saturates at its full scale.
        const qint64 pressure = mSim->state().pressure;
        const QList<QVariant> last = added.last();
        QVERIFY(qAbs(m->resultingOriPressure() - pressure) <= 20000);
        QCOMPARE(last.at(2).toDouble(), std::min(1000000.0, m->resultingOriPressure() * 100));
        m.reset();
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    }
};

QTEST_MAIN(TestSensorDialogsSim)
#include "tst_sensordialogssim.moc"
