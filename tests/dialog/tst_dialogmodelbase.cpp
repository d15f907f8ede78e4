#include "command/ValveSProvider.h"
#include "dialog/DialogModelBase.h"
#include "support/ScriptedValve.h"

#include <QtTest>

// The step machine's rules that every model relies on, on a model of its own: steps passed
// over at once, the shortened period of a test build, a new run that drops late replies, and a
// read or write whose refusal the model takes.
namespace {

// Step 0 sends "c:99"; steps 1 and 2 have nothing to do unless `work` says so; step 3 is ready.
class ToyModel : public DialogModelBase
{
public:
    ToyModel()
    {
        connect(provider(), &ValveSProvider::signalEventWrittenCustomRequest, this, [this](ValveResponseDto dto) {
            ++replies;
            if (take(dto))
                setStep(step() + 1);
        });
    }
    void start(int s) { setStep(s); }
    void newRun() { forgetPendingReplies(); }
    bool apply(bool fits) { return beginApply(fits); }
    void showErrors(const QString &text)
    {
        setErrMsg(text);
        setErrMsg2(text);
    }
    void setOwnPeriod(int ms) { setStepDelay(ms); }
    bool take(const ValveResponseDto &dto)
    {
        switch (rule) {
        case AnsweredRead: return takeAnsweredRead(dto, step());
        case AnsweredWrite: return takeAnsweredWrite(dto, step());
        default: return takeWriteReply(dto, step());
        }
    }

    bool work[4] = {true, false, false, false};
    enum Rule { Write, AnsweredRead, AnsweredWrite };
    Rule rule = Write;
    int replies = 0;

protected:
    void setStep(int s) override
    {
        if (s >= 3)
            finishSteps(3);
        else
            runStep(s, QStringLiteral("working"), s * 25, !work[s]);
    }
    void requestStep(int s) override
    {
        if (work[s])
            provider()->customCommand(QStringLiteral("c:99"), requester(), 0);
        else
            setStep(s + 1);
    }
};

} // namespace

class TestDialogModelBase : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;

private slots:
    void initTestCase() { p = testProvider(); }

    // Steps with nothing to do cost no period: the reply to step 0 ends the run in its own call.
    void passedOverStepsRunInTheSameCall()
    {
        ScriptedValve valve(p);
        ToyModel model;
        model.start(0);
        QVERIFY(model.isStepTimerActive());
        QTRY_COMPARE(valve.pending(), 1);
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.step(), 3);
        QCOMPARE(model.strStatus(), QStringLiteral("ready"));
        QCOMPARE(model.progress(), 100);
        QVERIFY(!model.isStepTimerActive());
        QCOMPARE(valve.sent, QStringList({"c:99"}));
    }

    // A step with a request waits its period; the test seam replaces every model's period.
    void stepPeriodAndTheTestSeam()
    {
        ToyModel model;
        model.setOwnPeriod(70);
        model.start(0);
        QCOMPARE(model.stepTimerInterval(), 70);
#ifdef VALVE_TEST_SEAMS
        DialogModelBase::setStepPeriodForTest(3);
        model.start(0);
        QCOMPARE(model.stepTimerInterval(), 3);
        DialogModelBase::setStepPeriodForTest(0);
        model.start(0);
        QCOMPARE(model.stepTimerInterval(), 70);
#endif
    }

    // Each request goes out a whole step period after the step was entered (by the start or by
    // the reply to the step before), never sooner: the valve gets the time it is granted.
    void requestsNeverComeEarly_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("the dialogs' 100 ms") << 100;
        QTest::newRow("the power-fail dialog's 70 ms") << 70;
    }
    void requestsNeverComeEarly()
    {
        QFETCH(int, period);
        ScriptedValve valve(p);
        ToyModel model;
        model.work[1] = model.work[2] = true;
        model.setOwnPeriod(period);
        QElapsedTimer clock;
        QList<qint64> sentNs;
        connect(p, &ValveSProvider::signalCommandRequest, &model, [&] { sentNs << clock.nsecsElapsed(); });
        // A real event loop waits for each request, so the timer is seen the moment it fires.
        QSignalSpy sent(p, &ValveSProvider::signalCommandRequest);
        QList<qint64> enteredNs;
        clock.start();
        for (int run = 0; run < 3; ++run) {
            enteredNs << clock.nsecsElapsed();
            model.start(0);
            for (int i = 0; i < 3; ++i) {
                QVERIFY(sent.wait(1000));
                if (i < 2)
                    enteredNs << clock.nsecsElapsed();
                QVERIFY(valve.pumpOne());
            }
            QCOMPARE(model.step(), 3);
        }
        QCOMPARE(sentNs.size(), 9);
        for (int i = 0; i < 9; ++i)
            QVERIFY2(sentNs.at(i) - enteredNs.at(i) >= period * qint64(1000000),
                     qPrintable(QString("request %1 after %2 ns").arg(i).arg(sentNs.at(i) - enteredNs.at(i))));
    }

    // A new run drops the replies of the run it interrupted, even at the same step.
    void newRunDropsLateReplies()
    {
        ScriptedValve valve(p);
        ToyModel model;
        model.start(0);
        QTRY_COMPARE(valve.pending(), 1);
        model.newRun();
        model.start(0);
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.replies, 0);
        QCOMPARE(model.step(), 0);
        QTRY_COMPARE(valve.pending(), 1);
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.replies, 1);
        QCOMPARE(model.step(), 3);
    }

    // An Apply whose values do not fit says so and changes nothing else; one that fits leaves
    // edit mode, clears the texts and drops the replies of what it interrupted.
    void beginApply()
    {
        ScriptedValve valve(p);
        ToyModel model;
        model.onCommandSetEdit(true);
        model.showErrors(QStringLiteral("E:000020"));
        model.start(0);
        QTRY_COMPARE(valve.pending(), 1);
        QVERIFY(!model.apply(false));
        QCOMPARE(model.errMsg2(), QStringLiteral("value out of range"));
        QCOMPARE(model.errMsg(), QStringLiteral("E:000020"));
        QVERIFY(model.isEdit());
        QVERIFY(model.apply(true));
        QVERIFY(!model.isEdit());
        QVERIFY(model.errMsg().isEmpty() && model.errMsg2().isEmpty());
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.replies, 0);
    }

    // A refusal is taken with its text, a read's in mErrMsg, a write's in mErrMsg2; a failed
    // exchange is asked again.
    void answeredRepliesTakeRefusals_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("failedText"); // mErrMsg after the failed exchange
        QTest::addColumn<QString>("errMsg");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("read") << int(ToyModel::AnsweredRead) << "protocol error"
                              << "E:000003" << QString();
        QTest::newRow("write") << int(ToyModel::AnsweredWrite) << QString() << QString() << "E:000003";
    }
    void answeredRepliesTakeRefusals()
    {
        QFETCH(int, rule);
        QFETCH(QString, failedText);
        QFETCH(QString, errMsg);
        QFETCH(QString, errMsg2);
        ScriptedValve valve(p);
        valve.fail("c:99", 1);
        valve.refuse("c:99", "E:000003", 1);
        ToyModel model;
        model.rule = ToyModel::Rule(rule);
        model.start(0);
        QTRY_COMPARE(valve.pending(), 1);
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.step(), 0);
        QCOMPARE(model.errMsg(), failedText);
        QCOMPARE(model.errMsg2(), QString());
        QTRY_COMPARE(valve.pending(), 1);
        QVERIFY(valve.pumpOne());
        QCOMPARE(model.step(), 3);
        QCOMPARE(model.errMsg(), errMsg);
        QCOMPARE(model.errMsg2(), errMsg2);
        QCOMPARE(valve.sent.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDialogModelBase)
#include "tst_dialogmodelbase.moc"
