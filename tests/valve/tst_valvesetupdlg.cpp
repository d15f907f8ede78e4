#include "command/ValveSProvider.h"
#include "support/ScriptedValve.h"
#include "valve/ValveSetupDlgModel.h"

#include <QtTest>

#include <memory>

// The valve setup dialog at the provider's boundary: a scripted valve answers the speed and
// setup commands from the simulated valve's model; its status line, polled by the test, is the
// speed the provider keeps.
namespace {

using Reply = ScriptedValve::Reply;

struct Setup
{
    int targetPosSync, eventSync, syncMode, strokeLimit, targetPosPowerFail, targetPosNetworkFail;
};

// Every value away from the simulated valve's "10010031".
const Setup kApplied {0, 2, 0, 0, 1, 2};
constexpr int kAppliedSpeed = 1500;

} // namespace

class TestValveSetupDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

    static bool isDone(const ValveSetupDlgModel &m) { return m.step() == ValveSetupDlgModel::StepDone; }

    // The power-fail option as the hardware configuration read reports it.
    void setPowerFailOption(bool on)
    {
        mValve->model.state().config.hwConfig = on ? "10210000" : "00210000";
        mValve->answer("i:80", 1);
        mProvider->readHWConfig(nullptr, 0);
        QTRY_COMPARE(mProvider->isSupportPFO(), on);
    }

    // The maximum speed as the valve reports it ("i:69"), which bounds the speed an Apply takes.
    void setMaxSpeed(int speed)
    {
        mValve->model.state().config.maxSpeed = speed;
        mValve->answer("i:69", 1);
        mProvider->readValveMaxSpeed(nullptr, 0);
        QTRY_COMPARE(mProvider->valveMaxSpeed(), speed);
    }

    void apply(ValveSetupDlgModel &m, int speed, const Setup &s)
    {
        m.onCommandApply(speed, s.targetPosSync, s.eventSync, s.syncMode, s.strokeLimit, s.targetPosPowerFail,
                         s.targetPosNetworkFail);
    }

    // A model whose load has completed (null if it did not).
    std::unique_ptr<ValveSetupDlgModel> loadedModel()
    {
        auto model = std::make_unique<ValveSetupDlgModel>();
        QSignalSpy loaded(model.get(), &ValveSetupDlgModel::signalEventCompletedLoad);
        return loaded.wait(5000) ? std::move(model) : nullptr;
    }

private slots:
    void initTestCase() { mProvider = loadedTestProvider(); }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(mProvider, ScriptedValve::Delivery::Auto);
        mValve->silence(""); // nothing but this dialog's commands is answered
        for (const char *head : {"i:04", "s:04", "V:00"})
            mValve->answer(head);
        // The valve answers the speed write with its status line, as the provider's status handler expects.
        mValve->model.state().config.statusReplyToActions = true;
        setPowerFailOption(true);
        setMaxSpeed(2500);
        mValve->poll();
        mValve->sent.clear();
    }

    void cleanup() { mValve.reset(); }

    // Opening loads the speed the status line reports and the setup "i:04" holds: 50 % loading,
    // 75 %, then ready at 100 % with one completion signal.
    void openingLoadsSpeedAndSetup()
    {
        mValve->model.state().valveSpeed = 750;
        mValve->poll();
        ValveSetupDlgModel model;
        QSignalSpy progress(&model, &ValveSetupDlgModel::signalEventChangedProgress);
        QSignalSpy completed(&model, &ValveSetupDlgModel::signalEventCompletedLoad);
        QCOMPARE(model.progress(), 50);
        QCOMPARE(model.strStatus(), QStringLiteral("loading"));
        QVERIFY(mValve->sent.isEmpty()); // the read follows after the step delay

        QTRY_VERIFY(isDone(model));
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 75);
        QCOMPARE(progress.at(1).at(0).toInt(), 100);
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(mValve->sent, QStringList {"i:04"});
        QCOMPARE(model.valveSpeed(), 750);
        // "10010031": positions 0, 6, 7, 3, 1, 4.
        QCOMPARE(model.targetPosSync(), 1);
        QCOMPARE(model.eventSync(), 3);
        QCOMPARE(model.syncMode(), 1);
        QCOMPARE(model.strokeLimitation(), 1);
        QCOMPARE(model.targetPosPowerFail(), 0);
        QCOMPARE(model.targetPosNetworkFail(), 0);
        QVERIFY(!model.isEdit());
    }

    // Apply writes the speed and the setup, reads both back and flags what the valve did not
    // take; a refused write shows its text until the read-back succeeds, which clears it (a
    // failed read shows its own text meanwhile), and the dialog stays edited while anything
    // differs.
    void applyWritesReadsBackAndFlags_data()
    {
        QTest::addColumn<bool>("powerFail");
        QTest::addColumn<QByteArray>("refused");
        QTest::addColumn<bool>("keepStroke");
        QTest::addColumn<bool>("readFailsOnce");
        QTest::addColumn<QString>("setupCommand");
        // speed, target after sync, event, mode, stroke, power failure, network failure
        QTest::addColumn<QList<bool>>("flags");
        QTest::addColumn<QStringList>("errMsgs"); // the texts mErrMsg shows, in order

        const QList<bool> none {false, false, false, false, false, false, false};
        QTest::newRow("valve takes all") << true << QByteArray() << false << false << "s:0401002020" << none
                                         << QStringList();
        QTest::newRow("no power-fail option: sent and compared as 0")
            << false << QByteArray() << false << false << "s:0400002020" << none << QStringList();
        QTest::newRow("valve keeps its stroke limitation")
            << true << QByteArray() << true << false << "s:0401002020"
            << QList<bool> {false, false, false, false, true, false, false} << QStringList();
        QTest::newRow("speed refused") << true << QByteArray("V:00") << false << false << "s:0401002020"
                                       << QList<bool> {true, false, false, false, false, false, false}
                                       << QStringList {"E:000031", ""};
        QTest::newRow("speed refused, read-back fails once")
            << true << QByteArray("V:00") << false << true << "s:0401002020"
            << QList<bool> {true, false, false, false, false, false, false}
            << QStringList {"E:000031", "protocol error", ""};
        QTest::newRow("setup refused") << true << QByteArray("s:04") << false << false << "s:0401002020"
                                       << QList<bool> {false, true, true, true, true, true, true}
                                       << QStringList {"E:000031", ""};
    }
    void applyWritesReadsBackAndFlags()
    {
        QFETCH(bool, powerFail);
        QFETCH(QByteArray, refused);
        QFETCH(bool, keepStroke);
        QFETCH(bool, readFailsOnce);
        QFETCH(QString, setupCommand);
        QFETCH(QList<bool>, flags);
        QFETCH(QStringList, errMsgs);
        setPowerFailOption(powerFail);
        auto model = loadedModel();
        QVERIFY(model);
        if (!refused.isEmpty())
            mValve->refuse(refused, "E:000031");
        if (keepStroke) {
            mValve->model.addHandler("s:04", [](SimValveState &s, const QByteArray &line) {
                const char stroke = s.config.valveSetup.at(3);
                s.config.valveSetup = line.mid(4);
                s.config.valveSetup[3] = stroke;
                return line;
            });
        }
        if (readFailsOnce)
            mValve->fail("i:04", 1);
        mValve->sent.clear();
        QSignalSpy errors(model.get(), &ValveSetupDlgModel::signalEventChangedErrMsg);
        QSignalSpy loaded(model.get(), &ValveSetupDlgModel::signalEventCompletedLoad);
        QSignalSpy applied(model.get(), &ValveSetupDlgModel::signalEventCompletedApply);

        apply(*model, kAppliedSpeed, kApplied);
        QCOMPARE(model->strStatus(), QStringLiteral("ready"));
        QCOMPARE(model->progress(), 0);
        QTRY_VERIFY(isDone(*model));

        QStringList expectedSent {"V:001500", setupCommand, "i:04"};
        if (readFailsOnce)
            expectedSent << "i:04";
        QCOMPARE(mValve->sent, expectedSent);
        const QList<bool> got {model->errValveSpeed(),          model->errTargetPosSync(),
                               model->errEventSync(),           model->errSyncMode(),
                               model->errStrokeLimitation(),    model->errTargetPosPowerFail(),
                               model->errTargetPosNetworkFail()};
        QCOMPARE(got, flags);
        QCOMPARE(model->isEdit(), flags.contains(true));
        QStringList shown;
        for (const QList<QVariant> &e : errors)
            shown << e.at(0).toString();
        QCOMPARE(shown, errMsgs);
        QCOMPARE(model->errMsg(), QString());
        QCOMPARE(model->progress(), 100);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(applied.count(), 1);
        // The values keep what was loaded; the view shows the flags over them.
        QCOMPARE(model->targetPosSync(), 1);
    }

    // Failed exchanges repeat their step until the valve answers; a new Apply keeps the flags
    // of the last one until its own read-back.
    void failedExchangesRepeat()
    {
        auto model = loadedModel();
        QVERIFY(model);
        mValve->refuse("V:00", "E:000031", 1);
        apply(*model, kAppliedSpeed, kApplied);
        QTRY_VERIFY(isDone(*model));
        QVERIFY(model->errValveSpeed());

        for (const char *head : {"V:00", "s:04", "i:04"})
            mValve->fail(head, 1);
        mValve->sent.clear();
        apply(*model, kAppliedSpeed, kApplied);
        QVERIFY(model->errValveSpeed());
        QTRY_VERIFY(isDone(*model));
        QCOMPARE(mValve->sent, (QStringList {"V:001500", "V:001500", "s:0401002020", "s:0401002020", "i:04", "i:04"}));
        QCOMPARE(model->errMsg(), QString());
        QVERIFY(!model->errValveSpeed());
        QVERIFY(!model->isEdit());
    }

    // An Apply while the load's read is outstanding abandons the load: its reply is not taken
    // and no completion of the load follows.
    void applyDuringTheLoadAbandonsIt()
    {
        mValve->hold("i:04");
        ValveSetupDlgModel model;
        QSignalSpy loaded(&model, &ValveSetupDlgModel::signalEventCompletedLoad);
        QTRY_COMPARE(mValve->held().size(), 1);
        apply(model, kAppliedSpeed, kApplied);
        mValve->hold("i:04", false);
        mValve->release();
        QTRY_VERIFY(isDone(model));
        QCOMPARE(mValve->sent, (QStringList {"i:04", "V:001500", "s:0401002020", "i:04"}));
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(model.targetPosSync(), 0); // the load's reply never reached the values
        QVERIFY(!model.isEdit());
    }

    // The provider's cache reaches the properties at any step, here while the read is outstanding.
    void cacheChangesReachThePropertiesDuringAStep()
    {
        mValve->hold("i:04");
        ValveSetupDlgModel model;
        QTRY_COMPARE(mValve->held().size(), 1);
        QVERIFY(model.isSupportPFO());

        setPowerFailOption(false);
        QVERIFY(!model.isSupportPFO());
        mValve->model.state().config.hwConfig = "10910000";
        mValve->answer("i:80", 1);
        mProvider->readHWConfig(nullptr, 0);
        QTRY_COMPARE(model.interface(), 9);
        mValve->answer("i:69", 1);
        mProvider->readValveMaxSpeed(nullptr, 0);
        QTRY_COMPARE(model.valveMaxSpeed(), 2500);
        mValve->model.state().access = ValveEnumDef::ACCESS_LOCAL;
        mValve->poll();
        QCOMPARE(model.accessMode(), int(ValveEnumDef::ACCESS_LOCAL));
        const bool rs232 = mProvider->isRS232Test();
        mProvider->setIsRS232Test(!rs232);
        QCOMPARE(model.isRS232Test(), !rs232);
        mProvider->setIsRS232Test(rs232);
        QCOMPARE(model.step(), int(ValveSetupDlgModel::StepReadSetup));
        mValve->hold("i:04", false);
    }

    // The speed goes out through its command row: four digits at most, whatever maximum the
    // valve reports; a wider one is refused in the dialog and nothing is sent.
    void speedWiderThanItsFieldIsRefused()
    {
        setMaxSpeed(20000);
        auto model = loadedModel();
        QVERIFY(model);
        mValve->sent.clear();
        apply(*model, 12000, kApplied);
        QCOMPARE(model->errMsg2(), QStringLiteral("value out of range"));
        apply(*model, 20001, kApplied);
        QCOMPARE(model->errMsg2(), QStringLiteral("value out of range: 0 \u2026 20000"));
        QVERIFY(isDone(*model));
        QVERIFY(!model->isStepTimerActive());
        apply(*model, 9999, kApplied);
        QCOMPARE(model->errMsg2(), QString());
        QTRY_VERIFY(isDone(*model));
        QCOMPARE(mValve->sent.value(0), QStringLiteral("V:009999"));
    }
};

QTEST_MAIN(TestValveSetupDlg)
#include "tst_valvesetupdlg.moc"
