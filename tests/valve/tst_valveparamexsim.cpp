#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"
#include "valve/ValveParamExDlgModel.h"

#include <QtTest>

#include <memory>

using Model = ValveParamExDlgModel;

// The valve-parameter table against the simulated valve through the real chain: the full read
// shows the valve's table, the edited rows written in their bracket are what the valve keeps,
// and a row the valve keeps otherwise is flagged by the read-back.
class TestValveParamExSim : public QObject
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
            s.maintenance.params[20] = 26;
            s.maintenance.absentParams.insert(42);
            s.maintenance.storedInstead.insert(30, 27);
        });
        p->setMonitoringCycle(20);
        QVERIFY(startAndLoad(p, mSim));
    }

    void cleanupTestCase()
    {
        p->stop();
        mSim.stop();
    }

    void readWriteReadBack()
    {
#ifdef VALVE_TEST_SEAMS
        DialogModelBase::setStepPeriodForTest(1);
#endif
        Model model;
        model.onCommandReadFromController();
        QTRY_COMPARE_WITH_TIMEOUT(model.step(), int(Model::StepReady), 30000);
        QCOMPARE(model.onCommandGetParamItem(20)->textValue(), QStringLiteral("26"));
        QCOMPARE(model.onCommandGetParamItem(51)->textValue(), QStringLiteral("-300"));
        QVERIFY(!model.onCommandGetParamItem(42)->isPresent());

        model.onCommandGetParamItem(25)->editValue(-15);
        model.onCommandGetParamItem(30)->editValue(26);
        const int from = mSim.requests().size();
        model.onCommandWriteToController();
        QTRY_COMPARE_WITH_TIMEOUT(model.step(), int(Model::StepReady), 10000);
        QStringList received;
        const QList<QByteArray> lines = mSim.requests();
        for (int i = from; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith("x:10"))
                received << QString::fromLatin1(lines.at(i));
        }
        QCOMPARE(received, QStringList({"a:9901", "a:1025-0000f", "a:103000001a", "a:9900", "b:1025", "b:1030"}));
        QCOMPARE(mSim.state().maintenance.params[25], qint64(-15));
        QCOMPARE(mSim.state().maintenance.params[30], qint64(27));
        QVERIFY(!mSim.state().maintenance.bracketOpen);
        QCOMPARE(model.onCommandGetParamItem(25)->textValue(), QStringLiteral("-15"));
        QVERIFY(!model.onCommandGetParamItem(25)->isErr());
        QCOMPARE(model.onCommandGetParamItem(30)->textValue(), QStringLiteral("27"));
        QVERIFY(model.onCommandGetParamItem(30)->isErr());
        QVERIFY(model.isEdit());
        QCOMPARE(model.errMsg2(), QString());
#ifdef VALVE_TEST_SEAMS
        DialogModelBase::setStepPeriodForTest(0);
#endif
    }

    // A dialog closed inside its parameter write while the valve hears nothing must not leave the
    // valve in that write: the close is sent again, once, when the valve answers again.
    void closedMidWriteWhileTheValveIsDeaf()
    {
        auto count = [this](const QByteArray &line) { return int(mSim.requests().count(line)); };
        const int closesBefore = count("a:9900");
        auto model = std::make_unique<Model>();
        model->onCommandGetParamItem(20)->editValue(7);
        model->onCommandGetParamItem(21)->editValue(8);
        // The valve stops hearing the moment it has opened the write.
        QSignalSpy opened(p, &ValveSProvider::signalEventWrittenValveParamStart);
        connect(p, &ValveSProvider::signalEventWrittenValveParamStart, model.get(),
                [this] { mSim.setFault(FaultMode::Deaf); });
        model->onCommandWriteToController();
        QVERIFY(opened.wait(5000));
        QVERIFY(mSim.state().maintenance.bracketOpen);
        model.reset();
        // The close and the link's one repeat of it are lost.
        QTRY_COMPARE_WITH_TIMEOUT(count("a:9900"), closesBefore + 2, 5000);
        QVERIFY(mSim.state().maintenance.bracketOpen);

        mSim.clearFault();
        QTRY_VERIFY_WITH_TIMEOUT(!mSim.state().maintenance.bracketOpen, 10000);
        QCOMPARE(count("a:9900"), closesBefore + 3);
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), int(ValveEnumDef::LOAD_COMPLETED), 10000);
        QCOMPARE(count("a:9900"), closesBefore + 3);
        QCOMPARE(mSim.state().maintenance.params[21], qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestValveParamExSim)
#include "tst_valveparamexsim.moc"
