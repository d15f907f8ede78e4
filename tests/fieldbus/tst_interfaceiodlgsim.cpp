#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupEtherNETDlgModel.h"
#include "fieldbus/InterfaceSetupLogicDlgModel.h"
#include "fieldbus/InterfaceSetupRS232DlgModel.h"
#include "fieldbus/InterfaceStatusLogicDlgModel.h"
#include "fieldbus/InterfaceStatusRS232DlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The logic, serial and Ethernet dialogs against the simulated valve through the real chain:
// what each sends in which order, what it shows, and two dialogs open at once.
namespace {

bool isModuleLine(const QByteArray &line)
{
    for (const char *head : {"i:20", "i:21", "i:22", "s:20", "s:21", "s:22", "x:02", "a:7302", "i:40"})
        if (line.startsWith(head))
            return true;
    return false;
}

QList<int> values(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &s : spy)
        list << s.at(0).toInt();
    return list;
}

template<typename Model> bool ready(const Model &m)
{
    return m.step() == Model::StepReady;
}

} // namespace

class TestInterfaceIoDlgSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> sim;
    int mMark = 0;
    qint64 mNowMs = 0;

    bool connectAs(const QByteArray &name)
    {
        sim = std::make_unique<ValveSimulator>();
        sim->withState([&](SimValveState &s) { simSetInterface(s.config, name); });
        if (!startAndLoad(p, *sim))
            return false;
        mMark = sim->requests().size();
        return p->interface() == simInterfaceCode(name);
    }
    // The module's lines the valve received since the last call that did not peek.
    QList<QByteArray> moduleLines(bool peek = false)
    {
        QList<QByteArray> lines;
        const QList<QByteArray> all = sim->requests();
        for (int i = mMark; i < all.size(); ++i)
            if (isModuleLine(all.at(i).trimmed()))
                lines << all.at(i).trimmed();
        if (!peek)
            mMark = all.size();
        return lines;
    }

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
#ifdef VALVE_TEST_SEAMS
        InterfaceStatusPairDlgModel::setClockForTest([this] { return mNowMs += 250; });
#endif
    }
    void cleanupTestCase()
    {
#ifdef VALVE_TEST_SEAMS
        InterfaceStatusPairDlgModel::setClockForTest(nullptr);
#endif
    }
    void init()
    {
        mNowMs = 0;
        // Short steps: the plans run in a test's time; the order is what is under test.
        DialogTestDriver::Fixture::setStepPeriod(5);
    }
    void cleanup()
    {
        DialogTestDriver::Fixture::setStepPeriod(0);
        p->stop();
        sim.reset();
    }

    // Load and Apply of the serial setup: an RS232 module is never sent its RS485 side.
    void serialSetup_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QList<QByteArray>>("load");
        QTest::addColumn<QList<int>>("loadProgress");
        QTest::addColumn<QList<QByteArray>>("apply");
        QTest::addColumn<QList<int>>("applyProgress");
        QTest::newRow("rs232") << QByteArray("rs232") << QList<QByteArray> {"i:20", "i:21"} << QList<int> {83, 100}
                               << QList<QByteArray> {"s:2061003100", "s:2120100000", "i:20", "i:21"}
                               << QList<int> {0, 33, 50, 83, 100};
        QTest::newRow("rs485") << QByteArray("rs485") << QList<QByteArray> {"i:20", "i:22", "i:21"}
                               << QList<int> {66, 83, 100}
                               << QList<QByteArray> {"s:2061003100", "s:2210120000", "s:2120100000",
                                                     "i:20",         "i:22",         "i:21"}
                               << QList<int> {0, 16, 33, 50, 66, 83, 100};
    }
    void serialSetup()
    {
        QFETCH(QByteArray, name);
        QVERIFY(connectAs(name));
        InterfaceSetupRS232DlgModel m;
        QSignalSpy progress(&m, &InterfaceSetupRS232DlgModel::signalEventChangedProgress);
        QSignalSpy completed(&m, &InterfaceSetupRS232DlgModel::signalEventCompletedLoad);
        QCOMPARE(m.progress(), 50);
        QVERIFY(QTest::qWaitFor([&] { return ready(m); }, 10000));
        QTEST(moduleLines(), "load");
        QTEST(values(progress), "loadProgress");
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m.baudrateIdx(), 6);
        progress.clear();
        // 38400, 8 bit, command set 3, open valve inverted, RS485 at address 12, range 2/100000.
        m.onCommandApply(6, 1, 0, 0, 1, 0, 12, 0, 3, 0, 1, 0, 2, 100000);
        QVERIFY(QTest::qWaitFor([&] { return ready(m) && m.progress() == 100; }, 10000));
        QTEST(moduleLines(), "apply");
        QTEST(values(progress), "applyProgress");
        QCOMPARE(completed.count(), 1);
        QVERIFY(!m.isEdit());
        QVERIFY(!m.errCommandSetIdx() && !m.errDevAddr() && !m.errPressureRange());
    }

    // An Apply on the Ethernet module: nine writes, then nine reads, in this order.
    void ethernetApply()
    {
        QVERIFY(connectAs("ethernet"));
        InterfaceSetupEtherNETDlgModel m;
        QVERIFY(QTest::qWaitFor([&] { return ready(m); }, 10000));
        moduleLines();
        m.onCommandApply(192, 168, 0, 5, 255, 255, 255, 0, 192, 168, 0, 1, 0, 501, 502, 1, 2, 1, 0, 2, 1, 1000);
        QVERIFY(QTest::qWaitFor([&] { return ready(m) && m.progress() == 100; }, 10000));
        const QList<QByteArray> expected {"a:7302AT04192.168.0.5",
                                          "a:7302AT05255.255.255.0",
                                          "a:7302AT06192.168.0.1",
                                          "a:7302AT07n",
                                          "a:7302AT09501",
                                          "a:7302AT10502",
                                          "s:2000002021",
                                          "s:2200000100",
                                          "s:2110001000",
                                          "a:7302ATg04",
                                          "a:7302ATg05",
                                          "a:7302ATg06",
                                          "a:7302ATg07",
                                          "a:7302ATg09",
                                          "a:7302ATg10",
                                          "i:20",
                                          "i:22",
                                          "i:21"};
        QCOMPARE(moduleLines(), expected);
        QVERIFY(!m.isEdit());
        QVERIFY(!m.errIp() && !m.errPort02() && !m.errTerminationIdx());
    }

    // A valve that does not answer one read during the load: the read is asked again, so the
    // port shown is the module's, not 0 (which the next Apply would write).
    void ethernetSilentReadAskedAgain()
    {
        QVERIFY(connectAs("ethernet"));
        sim->withState([](SimValveState &s) { s.config.silentReads.insert("a:7302ATg09"); });
        InterfaceSetupEtherNETDlgModel m;
        const auto asked = [&] {
            int n = 0;
            for (const QByteArray &line : sim->requests())
                n += line.trimmed() == "a:7302ATg09" ? 1 : 0;
            return n;
        };
        QVERIFY(QTest::qWaitFor([&] { return asked() >= 2; }, 10000));
        sim->withState([](SimValveState &s) { s.config.silentReads.clear(); });
        QVERIFY(QTest::qWaitFor([&] { return ready(m); }, 10000));
        const QList<QByteArray> lines = moduleLines();
        QCOMPARE(lines.mid(0, 4), QList<QByteArray>({"a:7302ATg04", "a:7302ATg05", "a:7302ATg06", "a:7302ATg07"}));
        QCOMPARE(lines.mid(lines.lastIndexOf("a:7302ATg09")),
                 QList<QByteArray>({"a:7302ATg09", "a:7302ATg10", "i:20", "i:22", "i:21"}));
        QCOMPARE(lines.count("a:7302ATg10"), 1);
        QCOMPARE(m.port01(), 502);
        QCOMPARE(m.errMsg(), QString());
    }

    // The logic setup: load, Apply, and the flags of a module that keeps its configuration.
    void logicSetup()
    {
        QVERIFY(connectAs("logic"));
        InterfaceSetupLogicDlgModel m;
        QVERIFY(QTest::qWaitFor([&] { return ready(m); }, 10000));
        QCOMPARE(moduleLines(), QList<QByteArray>({"i:20"}));
        QCOMPARE(QList<int>({m.diOpen(), m.diClose(), m.doOpen(), m.doClose(), m.learnRange()}),
                 QList<int>({1, 0, 0, 1, 1}));
        m.onCommandApply(0, 1, 1, 0, 1);
        QVERIFY(QTest::qWaitFor([&] { return ready(m) && m.progress() == 100; }, 10000));
        QCOMPARE(moduleLines(), QList<QByteArray>({"s:2001101000", "i:20"}));
        QVERIFY(!m.isEdit() && !m.errDIOpen() && !m.errLearnRange());

        // The module takes the write but keeps what it had.
        sim->setReplyOverride("s:20", "s:20");
        m.onCommandApply(1, 1, 1, 0, 0);
        QVERIFY(QTest::qWaitFor([&] { return ready(m) && m.progress() == 100; }, 10000));
        QCOMPARE(QList<bool>({m.errDIOpen(), m.errDIClose(), m.errDOOpen(), m.errDOClose(), m.errLearnRange()}),
                 QList<bool>({true, false, false, false, true}));
        QVERIFY(m.isEdit());
        QCOMPARE(m.diOpen(), 1);
    }

    // Both status loops: configuration, then states, then the scan text, again and again.
    void statusLoops_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("states");
        QTest::newRow("logic") << QByteArray("logic") << QByteArray("x:02");
        QTest::newRow("rs485") << QByteArray("rs485") << QByteArray("i:40");
    }
    void statusLoops()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, states);
        QVERIFY(connectAs(name));
        std::unique_ptr<DialogModelBase> m;
        if (name == "logic")
            m = std::make_unique<InterfaceStatusLogicDlgModel>();
        else
            m = std::make_unique<InterfaceStatusRS232DlgModel>();
        QCOMPARE(m->strStatus(), QStringLiteral("loading"));
        QVERIFY(QTest::qWaitFor(
            [&] { return moduleLines(true).size() >= 6 && m->strStatus().startsWith("scan-rate "); }, 10000));
#ifdef VALVE_TEST_SEAMS
        // The clock moves 250 ms at each reading: at creation, then once a pass.
        QCOMPARE(m->strStatus(), QStringLiteral("scan-rate 250 ms"));
#endif
        QCOMPARE(m->progress(), 100);
        m.reset();
        const QList<QByteArray> lines = moduleLines();
        QVERIFY(lines.size() >= 6);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), i % 2 == 0 ? QByteArray("i:20") : states);
    }

    // A setup and a status dialog open together: each takes only the "i:20" replies to its own
    // requests.
    void setupAndStatusTogether()
    {
        QVERIFY(connectAs("logic"));
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        InterfaceStatusLogicDlgModel status;
        InterfaceSetupLogicDlgModel setup;
        QVERIFY(QTest::qWaitFor(
            [&] { return ready(setup) && status.strStatus().startsWith("scan-rate") && status.statusDOReady() == 1; },
            10000));
        int setupReads = 0;
        for (const QList<QVariant> &r : requests)
            setupReads += r.at(0).value<ValveRequestDto>().mRequester == &setup ? 1 : 0;
        QCOMPARE(setupReads, 1);
        QCOMPARE(setup.learnRange(), 1);
        QCOMPARE(status.learnRange(), 1);
        QCOMPARE(status.doClose(), 1);
    }
};

QTEST_GUILESS_MAIN(TestInterfaceIoDlgSim)
#include "tst_interfaceiodlgsim.moc"
