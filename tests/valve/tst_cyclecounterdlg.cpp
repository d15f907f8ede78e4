#include "link/ReqCommandUserData.h"
#include "support/ScriptedValve.h"
#include "valve/ValveCycleCounterDlgModel.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The cycle counter dialog's model at the provider's boundary. Most tests run its step machine
// by hand (the timer's work through onTimeout, the answer pumped at once); the first waits for
// the timer itself.
namespace {

using Model = ValveCycleCounterDlgModel;
using Reply = ScriptedValve::Reply;

int scanRateMs(const QString &status)
{
    const QRegularExpressionMatch m = QRegularExpression("^scan-rate (\\d+) ms$").match(status);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestCycleCounterDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<ScriptedValve> valve;

    SimMaintenanceState &sim() { return valve->model.state().maintenance; }
    void firstPass(Model &m)
    {
        for (int i = 0; i < 4; ++i)
            valve->tick(m);
    }

private slots:
    void init()
    {
        valve = std::make_unique<ScriptedValve>(p);
        sim().controlCycles = 12;
        sim().totalControlCycles = 3400;
        sim().isolationCycles = 5;
        sim().totalIsolationCycles = 9999999999LL;
    }
    void cleanup() { valve.reset(); }

    // Opening shows "loading" at 40 % and reads the four counters one per timer period; then
    // it keeps reading and shows how long a pass took.
    void opensLoadingThenPolls()
    {
        ScriptedValve autoValve(p, ScriptedValve::Delivery::Auto);
        autoValve.model.state().maintenance = sim();
        valve.reset();
        Model m;
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 40);
        QVERIFY(autoValve.sent.isEmpty());
        QTRY_VERIFY(m.strStatus().startsWith("scan-rate"));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(autoValve.sent.mid(0, 4), QStringList({"i:70", "b:3070", "i:71", "b:3071"}));
        // Four reads, each a timer period after the previous reply.
        QVERIFY2(scanRateMs(m.strStatus()) >= 350, qPrintable(m.strStatus()));
        QCOMPARE(m.controlCycles(), 12LL);
        QCOMPARE(m.totalControlCycles(), 3400LL);
        QCOMPARE(m.isolationCycles(), 5LL);
        QCOMPARE(m.totalIsolationCycles(), 9999999999LL);
        QTRY_VERIFY(autoValve.sent.size() >= 6);
        QCOMPARE(autoValve.sent.at(4), QStringLiteral("i:70"));
        QCOMPARE(autoValve.requests().first().mRequester, static_cast<void *>(&m));
        QVERIFY(!m.errControlCycles() && !m.errTotalIsolationCycles());
    }

    // A refused or failed read is asked again with its text shown until a success clears it.
    void failedReadsRepeat()
    {
        Model m;
        valve->refuse("i:70", "E:000031", 1);
        valve->fail("i:70", 1);
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("E:000031"));
        QCOMPARE(m.step(), int(Model::StepReadControl));
        valve->tick(m);
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        valve->tick(m);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.step(), int(Model::StepReadTotalControl));
        QCOMPARE(valve->sent, QStringList({"i:70", "i:70", "i:70"}));
        QCOMPARE(m.progress(), 60);
    }

    // A reset goes out once whatever its answer; its text stays in mErrMsg2 and reading starts
    // again at the control cycles.
    void resetSentOnce_data()
    {
        QTest::addColumn<bool>("control");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("errMsg2");
        for (bool control : {true, false}) {
            const char *which = control ? "control" : "isolation";
            QTest::addRow("%s accepted", which) << control << Reply::Answer << QString();
            QTest::addRow("%s refused", which) << control << Reply::Refuse << "E:000020";
            QTest::addRow("%s failed", which) << control << Reply::Fail << "protocol error";
        }
    }
    void resetSentOnce()
    {
        QFETCH(bool, control);
        QFETCH(Reply, reply);
        QFETCH(QString, errMsg2);
        const char *command = control ? "c:2000" : "c:2100";
        Model m;
        firstPass(m);
        QVERIFY(m.strStatus().startsWith("scan-rate"));
        if (control)
            m.onCommandControlCycleReset();
        else
            m.onCommandIsolationCycleReset();
        QCOMPARE(m.strStatus(), QStringLiteral("reset..."));
        QCOMPARE(m.progress(), control ? 0 : 20);
        valve->script(command, reply);
        valve->tick(m);
        QCOMPARE(m.errMsg2(), errMsg2);
        QCOMPARE(m.step(), int(Model::StepReadControl));
        QVERIFY(m.strStatus().startsWith("scan-rate"));
        valve->tick(m);
        QCOMPARE(valve->countSent(command), 1);
        QCOMPARE(valve->sent.last(), QStringLiteral("i:70"));
        const qint64 expected = reply == Reply::Answer ? 0 : (control ? 12 : 5);
        if (!control)
            firstPass(m);
        QCOMPARE(control ? m.controlCycles() : m.isolationCycles(), expected);
        QCOMPARE(control ? m.totalControlCycles() : m.totalIsolationCycles(), control ? 3400LL : 9999999999LL);
    }

    // Replies for another requester, or for a step the model has left, change nothing.
    void foreignRepliesIgnored()
    {
        Model m;
        ReqCommandUserData other;
        QSignalSpy changed(&m, &Model::signalEventChangedControlCycles);
        p->readControlCycles(&other, 0);
        valve->pumpAll();
        QCOMPARE(m.step(), int(Model::StepReadControl));
        QCOMPARE(changed.count(), 0);

        // A read in flight when Reset is pressed: its late reply no longer matches.
        valve->hold("i:70");
        m.onTimeout();
        valve->pumpAll();
        m.onCommandControlCycleReset();
        valve->release();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m.step(), int(Model::StepResetControl));
        QCOMPARE(m.errMsg(), QString());
    }

    // A count that stays the same from pass to pass is not announced again.
    void unchangedCountsStaySilent()
    {
        Model m;
        QSignalSpy control(&m, &Model::signalEventChangedControlCycles);
        QSignalSpy total(&m, &Model::signalEventChangedTotalIsolationCycles);
        firstPass(m);
        firstPass(m);
        QCOMPARE(control.count(), 1);
        QCOMPARE(total.count(), 1);
        sim().controlCycles = 13;
        firstPass(m);
        QCOMPARE(control.count(), 2);
        QCOMPARE(control.last().at(0).toLongLong(), 13LL);
    }
};

QTEST_GUILESS_MAIN(TestCycleCounterDlg)
#include "tst_cyclecounterdlg.moc"
