#include "support/ScriptedValve.h"
#include "support/ValveSProviderTestAccess.h"
#include "mainwindow/CoreModelFixture.h"
#include "pressure/LearnTestModels.h"

#include <QtTest>

#include <memory>

// The learn dialog's model at the provider's boundary: its requests are answered one at a time
// from the simulated valve's command table, whose learn status can be scripted reply by reply.
namespace {

using State = ControlLearnDlgModel::State;

// A status reply: running, data set, abort, then four good result digits and one more character.
QString status(int running, int abort = 0, int dataSet = 0)
{
    return QStringLiteral("i:32") + QString::number(running) + QString::number(dataSet) + QString::number(abort) +
        QStringLiteral("0000X");
}

} // namespace

class TestControlLearnDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    // Status replies the valve gives next, in order ("" silence, "E:..." a refusal); then not running.
    QStringList mStatus;
    int token = 0;

    // Answers the next request once the model has sent it; returns its command.
    QString answerNext()
    {
        if (!QTest::qWaitFor([this] { return mValve->pending() > 0; }, 5000))
            return QString();
        const QString command = mValve->sent.at(mValve->sent.size() - mValve->pending());
        mValve->pumpOne();
        return command;
    }

    // The model shown once, its first status answered.
    void open(FastLearnModel &m, const QString &firstStatus)
    {
        mStatus = QStringList {firstStatus};
        m.onCommandDlgOpened();
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
        p->setLoadProgress(32);
        setCache(&ProviderCache::updateSensorOperation, int(ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT));
        setCache(&ProviderCache::updateS01FullScale, 1000.0);
        setCache(&ProviderCache::updateS01Unit, int(ValveEnumDef::PRESSURE_UNIT_MBAR));
    }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(p);
        mStatus.clear();
        mValve->model.addHandler("i:32", [this](SimValveState &, const QByteArray &) {
            return mStatus.isEmpty() ? status(0).toLatin1() : mStatus.takeFirst().toLatin1();
        });
    }

    void cleanup() { mValve.reset(); }

    // Nothing is read before the first showing; that one reads the status and ends ready with
    // the ready panel, or watching a run that goes on, with the state panel.
    void firstShowing_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("showState");
        QTest::addColumn<int>("running");
        QTest::newRow("no run") << status(0) << int(State::StateReady) << false << 0;
        QTest::newRow("no run, no data set") << status(0, 0, 1) << int(State::StateReady) << false << 0;
        QTest::newRow("a run goes on") << status(1) << int(State::StateMonitoring) << true << 1;
        QTest::newRow("unknown run state") << status(5) << int(State::StateReady) << false << 5;
    }
    void firstShowing()
    {
        QFETCH(QString, reply);
        QFETCH(int, state);
        QFETCH(bool, showState);
        QFETCH(int, running);
        FastLearnModel m;
        QCOMPARE(m.progress(), 0);
        QCOMPARE(m.strStatus(), QString());
        QCOMPARE(mValve->pending(), 0);
        m.onCommandDlgOpened();
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 0);
        mStatus = QStringList {reply};
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), state);
        QCOMPARE(m.isShowState(), showState);
        QCOMPARE(m.running(), running);
        QCOMPARE(m.progress(), 100);
        if (state == State::StateReady)
            QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        else
            QVERIFY2(QRegularExpression("^scan-rate \\d+ ms$").match(m.strStatus()).hasMatch(),
                     qPrintable(m.strStatus()));
        QCOMPARE(m.dataSetPresent(), reply.at(5).digitValue());
    }

    // A status read that fails or is refused is asked again, its text shown until a good one.
    void failedStatusIsAskedAgain()
    {
        FastLearnModel m;
        open(m, "E:000020");
        QCOMPARE(m.errMsg(), QStringLiteral("E:000020"));
        QCOMPARE(m.step(), int(State::StateLoading));
        mStatus = QStringList {""};
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.step(), int(State::StateReady));
    }

    // A run seen running ends on the first status that is not running: finished, the result
    // chosen by the abort digit, no further request; hidden, the model is ready again.
    void runEnds_data()
    {
        QTest::addColumn<int>("abort");
        QTest::newRow("completed") << 0;
        QTest::newRow("by user") << 1;
        QTest::newRow("by control unit") << 2;
        QTest::newRow("other value") << 7;
    }
    void runEnds()
    {
        QFETCH(int, abort);
        FastLearnModel m;
        QSignalSpy running(&m, &ControlLearnDlgModel::signalEventChangedRunning);
        open(m, status(1));
        mStatus = QStringList {status(1), status(0, abort)};
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateMonitoring));
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateFinished));
        QCOMPARE(m.strStatus(), QStringLiteral("finished"));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.abortCode(), abort);
        QVERIFY(m.isShowState());
        QCOMPARE(running.count(), 2);
        QCOMPARE(running.last().at(0).toInt(), 0);
        m.onTimeout(); // what the step timer would send now
        QCOMPARE(mValve->pending(), 0);

        m.onCommandDlgClosed();
        QCOMPARE(m.step(), int(State::StateReady));
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QVERIFY(!m.isShowState());
        m.onCommandDlgOpened();
        m.onTimeout();
        QCOMPARE(mValve->pending(), 0);
        QCOMPARE(mValve->countSent("i:32"), 3);
    }

    // Hidden while running, the model goes on polling and does not stop at the hiding.
    void hiddenWhileRunning()
    {
        FastLearnModel m;
        open(m, status(1));
        m.onCommandDlgClosed();
        QCOMPARE(m.step(), int(State::StateMonitoring));
        mStatus = QStringList {status(1), status(1), status(0)};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateFinished));
        m.onCommandDlgOpened();
        QCOMPARE(m.step(), int(State::StateFinished));
    }

    // "Learn" sends the limit; the accepted command shows the state panel and the run is
    // watched to its end through the simulated valve.
    void learnRunsToItsEnd()
    {
        mValve = std::make_unique<ScriptedValve>(p); // the simulated valve's own learning
        mValve->model.state().learn.runMs = 60000;
        FastLearnModel m;
        open(m, QString());
        QCOMPARE(m.step(), int(State::StateReady));
        m.onCommandLearn(12500);
        QCOMPARE(m.strStatus(), QStringLiteral("writting"));
        QCOMPARE(m.progress(), 0);
        QCOMPARE(answerNext(), QStringLiteral("L:00012500"));
        QVERIFY(m.isShowState());
        QCOMPARE(m.errMsg2(), QString());
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.running(), 1);
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        mValve->model.state().learn.runMs = 0;
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateFinished));
        QCOMPARE(m.abortCode(), 0);
        QCOMPARE(m.dataSetPresent(), 0);
        QCOMPARE(mValve->model.state().learn.limit, 12500LL);
    }

    // A learn command whose exchange fails goes out again; a refused one is not repeated: its
    // text stays, the ready panel stays, and with no run seen the model waits without polling.
    void refusedLearn()
    {
        FastLearnModel m;
        open(m, status(0));
        mValve->model.addHandler("L:", [n = 0](SimValveState &, const QByteArray &) mutable -> QByteArray {
            return ++n == 1 ? QByteArray() : QByteArray("E:000031");
        });
        m.onCommandLearn(1000000);
        QCOMPARE(answerNext(), QStringLiteral("L:01000000"));
        QCOMPARE(m.step(), int(State::StateWriting));
        QCOMPARE(answerNext(), QStringLiteral("L:01000000"));
        QCOMPARE(m.errMsg2(), QStringLiteral("E:000031"));
        QVERIFY(!m.isShowState());
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateMonitoring));
        QVERIFY(!m.isShowState());
        QCOMPARE(m.progress(), 100);
        // A new start clears the old refusal.
        m.onCommandLearn(500000);
        QCOMPARE(m.errMsg2(), QString());
    }

    // "Terminate learn" commands the current position in six digits; the valve ends the run and
    // the model polls until it reports it ended.
    void terminate_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("command");
        QTest::newRow("fully open") << qint64(100000) << "R:100000";
        QTest::newRow("42 %") << qint64(42000) << "R:042000";
    }
    void terminate()
    {
        QFETCH(qint64, position);
        QFETCH(QString, command);
        mValve = std::make_unique<ScriptedValve>(p);
        mValve->model.state().learn.runMs = 60000;
        setCache(&ProviderCache::updateCurrPosition, position);
        FastLearnModel m;
        open(m, QString());
        m.onCommandLearn(200000);
        QCOMPARE(answerNext(), QStringLiteral("L:00200000"));
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.running(), 1);
        m.onCommandTerminateLearn();
        QCOMPARE(m.strStatus(), QStringLiteral("terminating"));
        QCOMPARE(m.progress(), 0);
        // The poll sent before the termination is answered first.
        while (mValve->pending() > 0 && mValve->sent.at(mValve->sent.size() - mValve->pending()) != command)
            mValve->pumpOne();
        QCOMPARE(answerNext(), command);
        QCOMPARE(m.step(), int(State::StateMonitoring));
        QCOMPARE(answerNext(), QStringLiteral("i:32"));
        QCOMPARE(m.step(), int(State::StateFinished));
        QCOMPARE(m.abortCode(), int(ValveEnumDef::LEARN_ABORT_USER));
    }

    // Status replies while the model writes, terminates, has finished or is ready, and replies
    // to another requester, change nothing.
    void strayStatusReplies_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("otherRequester");
        QTest::newRow("writing") << int(State::StateWriting) << false;
        QTest::newRow("terminating") << int(State::StateTerminating) << false;
        QTest::newRow("finished") << int(State::StateFinished) << false;
        QTest::newRow("ready") << int(State::StateReady) << false;
        QTest::newRow("monitoring, another requester") << int(State::StateMonitoring) << true;
    }
    void strayStatusReplies()
    {
        QFETCH(int, state);
        QFETCH(bool, otherRequester);
        FastLearnModel m;
        open(m, status(state == State::StateReady ? 0 : 1));
        if (state == State::StateFinished) {
            mStatus = QStringList {status(0)};
            answerNext();
        } else if (state == State::StateWriting) {
            m.onCommandLearn(1500);
        } else if (state == State::StateTerminating) {
            m.onCommandTerminateLearn();
        }
        QCOMPARE(m.step(), state);
        QSignalSpy changed(&m, &ControlLearnDlgModel::signalEventChangedRunning);
        QSignalSpy shown(&m, &ControlLearnDlgModel::signalEventChangedIsShowState);
        const QString text = m.strStatus();
        ValveResponseDto reply(
            ValveSProviderTestAccess::makeRequest(p, &ValveSProvider::staticProcReadLearnStatus, nullptr, "i:32",
                                                  "i:32", 8, otherRequester ? static_cast<void *>(&token) : &m, 0));
        reply.setOutcome(true, status(state == State::StateReady ? 1 : 0, 2), QDateTime::currentDateTime());
        p->onResponseData(reply);
        QCOMPARE(m.step(), state);
        QCOMPARE(m.strStatus(), text);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(shown.count(), 0);
        QCOMPARE(m.abortCode(), 0);
    }

    // The full scale and unit follow the sensor the operation uses; without a sensor they keep
    // their start values and "Learn" sends nothing.
    void fullScale_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("unit");
        QTest::newRow("no sensor") << int(ValveEnumDef::SENSOROP_NO_SENSOR) << 0.0 << 4;
        QTest::newRow("sensor 1") << int(ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT) << 1000.0 << 2;
        QTest::newRow("low 2, high 1") << int(ValveEnumDef::SENSOROP_02_SENSOR_LOW_02_HIGHT_01) << 1000.0 << 2;
        QTest::newRow("sensor 2") << int(ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT) << 25.0 << 7;
        QTest::newRow("low 1, high 2") << int(ValveEnumDef::SENSOROP_02_SENSOR_LOW_01_HIGHT_02) << 25.0 << 7;
    }
    void fullScale()
    {
        QFETCH(int, operation);
        QFETCH(double, fullScale);
        QFETCH(int, unit);
        setCache(&ProviderCache::updateS02FullScale, 25.0);
        setCache(&ProviderCache::updateS02Unit, int(ValveEnumDef::PRESSURE_UNIT_PSI));
        setCache(&ProviderCache::updateSensorOperation, operation);
        FastLearnModel m;
        QCOMPARE(m.sensorFullScale(), fullScale);
        QCOMPARE(m.sensorFullScaleUnit(), unit);
        if (operation == ValveEnumDef::SENSOROP_NO_SENSOR) {
            QTest::ignoreMessage(QtWarningMsg, "[ControlLearnDlgModel]no sensor full scale, learn not started");
            m.onCommandLearn(1000000);
            QCOMPARE(m.step(), int(State::StateConstructed));
            m.onTimeout();
            QCOMPARE(mValve->pending(), 0);
        }

        // Later changes follow: the full scale of the sensor in use, and a new operation.
        setCache(&ProviderCache::updateS01FullScale, 500.0);
        setCache(&ProviderCache::updateS02FullScale, 50.0);
        const bool second = operation >= ValveEnumDef::SENSOROP_01_SENSOR_02_INPUT;
        QCOMPARE(m.sensorFullScale(), operation == 0 ? 0.0 : second ? 50.0 : 500.0);
        setCache(&ProviderCache::updateSensorOperation, int(ValveEnumDef::SENSOROP_01_SENSOR_01_INPUT));
        QCOMPARE(m.sensorFullScale(), 500.0);
        QCOMPARE(m.sensorFullScaleUnit(), 2);
        setCache(&ProviderCache::updateS01FullScale, 1000.0);
    }
};

QTEST_GUILESS_MAIN(TestControlLearnDlg)
#include "tst_controllearndlg.moc"
