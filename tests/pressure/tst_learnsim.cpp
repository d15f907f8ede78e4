#include "command/ValveSProvider.h"
#include "pressure/LearnTestModels.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// Both learn dialogs' models through the real chain (provider, link worker, serial line) against
// the simulated valve: a learn run from its start to its result, and the learned table read,
// saved, loaded and written back.
namespace {

QStringList valveTexts(const SimValveState &s)
{
    QStringList texts;
    for (int i = 0; i < SimLearnState::kEntries; ++i)
        texts << QString::number(i).rightJustified(3, '0') + QString::fromLatin1(s.learn.entries[i]);
    return texts;
}

bool isReady(const PressureCtrlLearnParamDlgModel &m)
{
    return m.step() == PressureCtrlLearnParamDlgModel::StepReady;
}

} // namespace

class TestLearnSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

private slots:
    void initTestCase() { p = chainProvider(mEnv); }

    void init()
    {
        mSim = std::make_unique<ValveSimulator>();
        QVERIFY(startAndLoad(p, *mSim));
    }

    void cleanup()
    {
        p->stop();
        mSim.reset();
    }

    // A learn up to half the full scale: the valve takes it, the model watches the run and
    // shows it completed with a data set.
    void learnRunsToItsResult()
    {
        mSim->withState([](SimValveState &s) { s.learn.runMs = 500; });
        FastLearnModel m;
        QCOMPARE(m.sensorFullScale(), 1000.0); // sensor 1: 1.0000 x 10^3 Torr
        QCOMPARE(m.sensorFullScaleUnit(), int(ValveEnumDef::PRESSURE_UNIT_TORR));
        m.onCommandDlgOpened();
        QTRY_COMPARE_WITH_TIMEOUT(m.step(), int(ControlLearnDlgModel::StateReady), 5000);
        m.onCommandLearn(500000);
        QTRY_VERIFY_WITH_TIMEOUT(m.running() == ValveEnumDef::LEARN_RUN_STATE_RUNNING, 5000);
        QVERIFY(m.isShowState());
        QTRY_COMPARE_WITH_TIMEOUT(m.step(), int(ControlLearnDlgModel::StateFinished), 10000);
        QCOMPARE(m.strStatus(), QStringLiteral("finished"));
        QCOMPARE(m.abortCode(), int(ValveEnumDef::LEARN_ABORT_OK));
        QCOMPARE(m.dataSetPresent(), int(ValveEnumDef::LEARN_DATASET_PRESENT));
        QVERIFY(m.isShowState());
        QCOMPARE(m.errMsg2(), QString());
        const QList<QByteArray> sent = mSim->requests();
        QCOMPARE(sent.count("L:00500000"), 1);
        QVERIFY(sent.count("i:32") >= 3);
        QCOMPARE(mSim->state().learn.entries[100], QByteArray("00500000"));
        QTRY_VERIFY_WITH_TIMEOUT(!p->learnNotPresent(), 5000);
        m.onCommandDlgClosed();
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
    }

    // Read from the valve, saved, the valve reset, the file loaded and written back: the valve
    // holds its table again, and a new read shows it.
    void learnedTableRoundTrip()
    {
        const QStringList original = valveTexts(mSim->state());
        FastParamModel m;
        m.onCommandReadFromController();
        QTRY_VERIFY_WITH_TIMEOUT(isReady(m), 30000);
        QCOMPARE(tableTexts(m), original);
        QVERIFY(m.isControllerData());
        const QString path = mEnv.baseDir() + "/learned/valve.txt";
        m.onCommandWriteToLocalFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m.errMsg2(), QString());

        m.onCommandWriteReset();
        QTRY_VERIFY_WITH_TIMEOUT(isReady(m) && m.isControllerData(), 30000);
        QCOMPARE(tableTexts(m), valveTexts(mSim->state()));
        QCOMPARE(m.onCommandGetParamItem(50)->valueText(), QStringLiteral("05000000000"));
        QVERIFY(tableTexts(m) != original);

        FastParamModel loaded;
        loaded.onCommandReadFromFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(tableTexts(loaded), original);
        QVERIFY(loaded.isFileData());
        loaded.onCommandWriteToController();
        QTRY_VERIFY_WITH_TIMEOUT(isReady(loaded), 30000);
        QCOMPARE(loaded.errMsg2(), QString());
        QCOMPARE(valveTexts(mSim->state()), original);

        m.onCommandReadFromController();
        QTRY_VERIFY_WITH_TIMEOUT(isReady(m), 30000);
        QCOMPARE(tableTexts(m), original);
        QCOMPARE(m.timeConstant(), loaded.timeConstant());
    }
};

QTEST_GUILESS_MAIN(TestLearnSim)
#include "tst_learnsim.moc"
