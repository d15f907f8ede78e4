#include "command/ValveSProvider.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The trace window's model against the simulated valve through the real chain.
class TestInterfaceTraceSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;

    static int countOf(const ValveSimulator &sim, const QByteArray &line) { return sim.requests().count(line); }

    // One exchange there and back: whatever the valve sent before its reply has arrived too.
    bool roundTrip()
    {
        QSignalSpy read(p, &ValveSProvider::signalEventReadedValveID);
        p->readValveID(this, 0);
        return read.wait(5000);
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
        p = ValveSProvider::getInstance();
    }

    void cleanup() { p->stop(); }

    // The valve's lines arrive in its own form while recording, and stop with the recording.
    void recordsValveLines()
    {
        ValveSimulator sim;
        sim.setTraceIntervalMs(20);
        QVERIFY(startAndLoad(p, sim));
        auto m = std::make_unique<InterfaceTraceDlgModel>();
        QCOMPARE(m->mode(), p->mode());
        QCOMPARE(m->accessMode(), p->access());
        QSignalSpy received(m.get(), &InterfaceTraceDlgModel::signalEventReceived);
        m->onCmdRecord(true);
        QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 3, 10000);
        // the window's "total count" follows the lines as they are taken
        QCOMPARE(m->totalCount(), received.count());
        const QList<QVariant> row = received.at(0);
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$").match(row.at(1).toString()).hasMatch(),
                 qPrintable(row.at(1).toString()));
        QCOMPARE(row.at(2).toString(), QStringLiteral("20"));
        QVERIFY(QRegularExpression("^[0-9A-F]{8}$").match(row.at(3).toString()).hasMatch());
        QVERIFY(QRegularExpression("^\\d{6}$").match(row.at(4).toString()).hasMatch());
        QCOMPARE(m->errMsg(), QString());

        QSignalSpy lines(p, &ValveSProvider::signalEventReceivedTraceData);
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenTraceMode);
        m->onCmdRecord(false);
        QVERIFY(written.wait(5000));
        QVERIFY(!sim.state().traceOn);
        QVERIFY(roundTrip());
        const int after = lines.count();
        QVERIFY(roundTrip());
        QVERIFY(roundTrip());
        QCOMPARE(lines.count(), after);
        QVERIFY(m->errMsg().isEmpty());
    }

    // A valve that refuses trace mode is not shown as recording.
    void refusedSwitchOnStopsRecording()
    {
        ValveSimulator sim;
        sim.withState([](SimValveState &s) { s.config.refuseReads.insert("a:8001"); });
        QVERIFY(startAndLoad(p, sim));
        auto m = std::make_unique<InterfaceTraceDlgModel>();
        m->onCmdRecord(true);
        QVERIFY(m->isRecord());
        QTRY_VERIFY_WITH_TIMEOUT(!m->isRecord(), 5000);
        QCOMPARE(m->errMsg(), QStringLiteral("E:000020"));
    }

    // Closing the window while recording leaves the valve out of trace mode; closing idle sends nothing.
    void closingSwitchesTraceModeOff()
    {
        ValveSimulator sim;
        QVERIFY(startAndLoad(p, sim));
        auto idle = std::make_unique<InterfaceTraceDlgModel>();
        idle.reset();
        QVERIFY(roundTrip());
        QCOMPARE(countOf(sim, "a:8000") + countOf(sim, "a:8001"), 0);

        auto m = std::make_unique<InterfaceTraceDlgModel>();
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenTraceMode);
        m->onCmdRecord(true);
        QVERIFY(written.wait(5000));
        QVERIFY(sim.state().traceOn);
        m.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.state().traceOn, 5000);
        QVERIFY(roundTrip());
        QCOMPARE(countOf(sim, "a:8000"), 1);
    }
};

QTEST_MAIN(TestInterfaceTraceSim)
#include "tst_interfacetracesim.moc"
