#include "support/ScriptedValve.h"
#include "valve/ValvePowerFailStatusDlgModel.h"

#include <QtTest>

#include <memory>

// The power-fail status dialog's model at the provider's boundary, its step machine run by
// hand: the timer's work through onTimeout, the answer pumped at once.
namespace {

using Model = ValvePowerFailStatusDlgModel;
using Reply = ScriptedValve::Reply;

QStringList tenVoltagesThenCycles()
{
    QStringList pass;
    for (int i = 0; i < 10; ++i)
        pass << "b:3244";
    return pass << "b:3044";
}

} // namespace

class TestPowerFailDlg : public QObject
{
    Q_OBJECT
    ValveSProvider *p = testProvider();
    std::unique_ptr<ScriptedValve> valve;

    // The status bits as the provider takes them from a poll.
    void showStatus(bool enabled, bool notReady)
    {
        SimValveState &s = valve->model.state();
        s.flags[0] = enabled ? 2 : 0;
        simSetPfoNotReady(s, notReady);
        valve->pollStatus();
    }
    void toPolling(Model &m)
    {
        for (int i = 0; i < Model::kVoltageReadsPerCycle + 1; ++i)
            valve->tick(m);
    }

private slots:
    void initTestCase() { p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED); }
    void init()
    {
        valve = std::make_unique<ScriptedValve>(p);
        showStatus(false, false);
    }
    void cleanup() { valve.reset(); }

    // Ten voltage reads at 50 %, one cycles read at 100 %, then the scan rate; the step timer
    // runs at 70 ms, and once a request has taken its place a late reply to an earlier one
    // reaches nobody.
    void opensLoadingThenPolls()
    {
        valve->model.state().maintenance.pfoPerformedCycles = 31;
        Model m;
        QCOMPARE(m.stepDelay(), 70);
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 50);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(m.progress(), 50);
            valve->tick(m);
        }
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 100);
        valve->tick(m);
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.performedCycles(), 31);
        QCOMPARE(valve->sent, tenVoltagesThenCycles());
        const int voltage = m.currentVoltage();
        QVERIFY(voltage > 23900);
        for (const ValveRequestDto &r : valve->requests())
            QVERIFY(r.mRequester != &m);

        const QList<ValveRequestDto> firstPass = valve->requests();
        QSignalSpy points(&m, &Model::signalEventAddedVoltagePoint);
        valve->model.state().maintenance.pfoVoltageMv = 12000;
        valve->model.state().maintenance.pfoPerformedCycles = 99;
        m.onTimeout();
        QCOMPARE(valve->pending(), 1);
        for (const ValveRequestDto &r : firstPass)
            p->onResponseData(replyTo(r, true, QString::fromLatin1(valve->model.reply(r.mCommand.toLatin1(), 0))));
        QCOMPARE(points.count(), 0);
        QCOMPARE(m.currentVoltage(), voltage);
        QCOMPARE(m.performedCycles(), 31);
        // The current request's own reply is taken.
        QVERIFY(valve->pumpOne());
        QCOMPARE(points.count(), 1);
        QCOMPARE(m.currentVoltage(), 12000);
        // The next pass, begun with that voltage: ten in all, then the cycles once more.
        toPolling(m);
        QCOMPARE(valve->sent.mid(11, 11), tenVoltagesThenCycles());
    }

    // Each good voltage read is one chart point keyed by the exchange's time of day.
    void voltagePointKeyedByTimeOfDay()
    {
        Model m;
        QSignalSpy points(&m, &Model::signalEventAddedVoltagePoint);
        QSignalSpy chartPoints(&m, &Model::signalEventAddedChartPoint);
        valve->tick(m);
        QCOMPARE(points.count(), 1);
        QCOMPARE(points.first().at(1).toInt(), m.currentVoltage());
        m.onTimeout();
        ValveResponsePFOCurrentVoltageDto dto(replyTo(valve->requests().last(), true, "b:324400024100"));
        dto.mVoltage = 24100;
        dto.mTime = QDateTime(QDate(2024, 3, 1), QTime(13, 14, 15, 16));
        m.onValveReadedPFOCurrentVoltage(dto);
        QCOMPARE(points.last().at(0).toInt(), ((13 * 60 + 14) * 60 + 15) * 1000 + 16);
        QCOMPARE(points.last().at(1).toInt(), 24100);
        // The chart gets the same sample in what it draws: seconds of the day and volts.
        QCOMPARE(chartPoints.count(), points.count());
        QCOMPARE(chartPoints.last().at(0).toDouble(), ((13 * 60 + 14) * 60 + 15) + 0.016);
        QCOMPARE(chartPoints.last().at(1).toDouble(), 24.1);
        m.onTimeout();
        ValveResponsePFOCurrentVoltageDto undated(replyTo(valve->requests().last(), true, "b:324400024100"));
        undated.mTime = QDateTime();
        m.onValveReadedPFOCurrentVoltage(undated);
        QCOMPARE(points.last().at(0).toInt(), 0);
    }

    // A refused read marks its value and a failed one clears the mark; neither adds a point,
    // keeps the value or is asked again at once.
    void refusedAndFailedReads_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("flag");
        QTest::newRow("voltage refused") << QByteArray("b:3244") << Reply::Refuse << true;
        QTest::newRow("voltage failed") << QByteArray("b:3244") << Reply::Fail << false;
        QTest::newRow("cycles refused") << QByteArray("b:3044") << Reply::Refuse << true;
        QTest::newRow("cycles failed") << QByteArray("b:3044") << Reply::Fail << false;
    }
    void refusedAndFailedReads()
    {
        QFETCH(QByteArray, command);
        QFETCH(Reply, reply);
        QFETCH(bool, flag);
        const bool voltage = command == "b:3244";
        valve->model.state().maintenance.pfoPerformedCycles = 8;
        Model m;
        QSignalSpy points(&m, &Model::signalEventAddedVoltagePoint);
        toPolling(m);
        const int shown = voltage ? m.currentVoltage() : m.performedCycles();
        const int pointsBefore = points.count();
        valve->script(command, reply, 1);
        valve->model.state().maintenance.pfoVoltageMv = 20000;
        valve->model.state().maintenance.pfoPerformedCycles = 9;
        if (!voltage)
            for (int i = 0; i < 10; ++i)
                valve->tick(m);
        const int sentBefore = valve->sent.size();
        valve->tick(m);
        QCOMPARE(voltage ? m.errCurrentVoltage() : m.errPerformedCycles(), flag);
        QCOMPARE(voltage ? m.currentVoltage() : m.performedCycles(), shown);
        QCOMPARE(points.count(), pointsBefore + (voltage ? 0 : 10));
        // Polling goes on with the next voltage.
        valve->tick(m);
        QCOMPARE(valve->sent.mid(sentBefore), QStringList({QString(command), "b:3244"}));
        QVERIFY(!m.errCurrentVoltage());
    }

    // The switch pressed while a voltage read is in flight: that reply is not taken, the switch
    // inverts what the last status line showed, and polling resumes after its reply.
    void switchWhileReading_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("status");
        QTest::newRow("enable") << false << false << "c:1001"
                                << "writting";
        QTest::newRow("disable") << true << false << "c:1000"
                                 << "writting";
        QTest::newRow("during the first pass") << false << true << "c:1001"
                                               << "loading";
    }
    void switchWhileReading()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, loading);
        QFETCH(QString, command);
        QFETCH(QString, status);
        showStatus(enabled, false);
        Model m;
        QCOMPARE(m.enablePFO(), enabled);
        if (!loading)
            toPolling(m);
        QSignalSpy points(&m, &Model::signalEventAddedVoltagePoint);
        valve->hold("b:3244");
        valve->model.state().maintenance.pfoVoltageMv = 12000;
        m.onTimeout();
        valve->pumpAll();
        QCOMPARE(valve->held().size(), 1);
        m.onCommandEnablePFO();
        QVERIFY(!m.token());
        QCOMPARE(m.strStatus(), status);
        QCOMPARE(m.progress(), 0);
        valve->release();
        valve->hold("b:3244", false);
        QCOMPARE(points.count(), 0);
        QVERIFY(m.currentVoltage() != 12000);
        valve->tick(m);
        QCOMPARE(valve->sent.last(), command);
        QCOMPARE(m.step(), int(Model::StepReadVoltage));
        valve->tick(m);
        QCOMPARE(valve->sent.last(), QStringLiteral("b:3244"));
        QCOMPARE(points.count(), 1);
        valve->pollStatus();
        QCOMPARE(m.enablePFO(), !enabled);
    }

    // A failed switch is sent again, and a late good reply to the failed one is not taken for
    // it; a refused one is shown and not repeated.
    void switchFailureAndRefusal()
    {
        Model m;
        toPolling(m);
        m.onCommandEnablePFO();
        valve->fail("c:10", 1);
        valve->refuse("c:10", "E:000040", 1);
        valve->tick(m);
        QCOMPARE(m.step(), int(Model::StepSwitch));
        const ValveRequestDto failed = valve->requests().last();
        valve->hold("c:10");
        valve->tick(m);
        QCOMPARE(valve->held().size(), 1);
        p->onResponseData(replyTo(failed, true, failed.mCommand));
        QCOMPARE(m.step(), int(Model::StepSwitch));
        QCOMPARE(m.errMsg2(), QString());
        valve->release();
        QCOMPARE(m.errMsg2(), QStringLiteral("E:000040"));
        QCOMPARE(m.step(), int(Model::StepReadVoltage));
        QCOMPARE(valve->countSent("c:1001"), 2);
    }

    void autoScaleAndWindow()
    {
        Model m;
        QSignalSpy scale(&m, &Model::signalEventChangedAutoScale);
        m.onCommandSetAutoScale();
        QVERIFY(m.autoScale());
        m.onCommandSetAutoScale();
        QVERIFY(!m.autoScale());
        QCOMPARE(scale.count(), 2);

        QSignalSpy range(&m, &Model::signalEventChangedXRangeSec);
        QCOMPARE(m.xRangeSec(), 30);
        m.onCommandSetXRangeIdx(3);
        QCOMPARE(m.xRangeSec(), 300);
        m.onCommandSetXRangeIdx(3);
        m.onCommandSetXRangeIdx(4);
        m.onCommandSetXRangeIdx(-1);
        QCOMPARE(range.count(), 1);
        m.onCommandSetXRangeIdx(1);
        QCOMPARE(m.xRangeSec(), 60);
    }

    // While the option is enabled and charging the dialog says so, from the start.
    void chargingShownFromTheStart()
    {
        showStatus(true, true);
        Model m;
        QCOMPARE(m.errMsg(), QStringLiteral("PFO is charging and thus not ready!"));
        showStatus(true, false);
        QCOMPARE(m.errMsg(), QString());
        showStatus(false, true);
        QCOMPARE(m.errMsg(), QString());
        QVERIFY(!m.enablePFO());
        showStatus(true, true);
        QCOMPARE(m.errMsg(), QStringLiteral("PFO is charging and thus not ready!"));
    }
};

QTEST_GUILESS_MAIN(TestPowerFailDlg)
#include "tst_powerfaildlg.moc"
