#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupDevNetDlgModel.h"
#include "fieldbus/InterfaceStatusDNetDlgModel.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// Both DeviceNet dialogs against the simulated valve through the real chain: what the setup
// reads and in which order, what an Apply writes and reads back, and the status dialog's first
// pass and polling, with a module that answers and one that refuses everything.
namespace {

using Setup = InterfaceSetupDevNetDlgModel;
using Status = InterfaceStatusDNetDlgModel;

bool isDeviceNetLine(const QByteArray &line)
{
    for (const char *head : {"a:7250", "b:10", "b:720", "i:2601", "i:2611", "s:2601", "s:2611", "i:40"})
        if (line.startsWith(head))
            return true;
    return false;
}

// What an Apply passes: the values the setup shows.
struct Apply
{
    int mac = 0, baudrate = 0, posUnit = 0, pressureUnit = 0;
    double posRange = 0, s01Range = 0, s02Range = 0;
    int di[3] = {0, 0, 0}, dout[3] = {0, 0, 0};

    explicit Apply(const Setup &m)
        : mac(m.macAddr().toInt()),
          baudrate(m.baudrateIdx()),
          posUnit(m.positionUnitIdx()),
          pressureUnit(m.pressureUnitIdx()),
          posRange(m.positionRange()),
          s01Range(m.sensor01Range()),
          s02Range(m.sensor02Range()),
          di {m.diActivation(), m.diFunction(), m.diPolarity()},
          dout {m.doActivation(), m.doFunction(), m.doPolarity()}
    { }
    void to(Setup &m) const
    {
        m.onCommandApply(mac, baudrate, posUnit, posRange, pressureUnit, s01Range, s02Range, di[0], di[1], di[2],
                         dout[0], dout[1], dout[2]);
    }
};

} // namespace

class TestDevNetSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> sim;

    // The DeviceNet lines the valve received since mark.
    QList<QByteArray> deviceNetLines(int mark) const
    {
        QList<QByteArray> lines;
        const QList<QByteArray> all = sim->requests();
        for (int i = mark; i < all.size(); ++i) {
            if (isDeviceNetLine(all.at(i).trimmed()))
                lines << all.at(i).trimmed();
        }
        return lines;
    }

    std::unique_ptr<Setup> loadedSetup()
    {
        auto m = std::make_unique<Setup>();
        if (!QTest::qWaitFor([&] { return m->step() == Setup::StepReady; }, 20000))
            return nullptr;
        return m;
    }

    bool applied(Setup &m, const Apply &apply)
    {
        apply.to(m);
        return QTest::qWaitFor([&] { return m.step() == Setup::StepReady; }, 20000);
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
        p = ValveSProvider::getInstance();
    }

    void init()
    {
        sim = std::make_unique<ValveSimulator>();
        sim->withState([](SimValveState &s) { simSetInterface(s.config, 4); });
        QVERIFY(sim->start());
        p->start();
        p->connectDevice(0, sim->devicePath());
        QVERIFY(QTest::qWaitFor([&] { return p->loadProgress() == 32; }, 10000));
        QCOMPARE(p->interface(), 4);
        // Short steps: the tables run in a test's time; the order is what is under test.
        DialogTestDriver::Fixture::setStepPeriod(5);
    }

    void cleanup()
    {
        DialogTestDriver::Fixture::setStepPeriod(0);
        p->stop();
        sim.reset();
    }

    // The load reads the valve type and revision, then every module item, and shows them.
    void setupLoadsInOrder()
    {
        const int mark = sim->requests().size();
        auto m = loadedSetup();
        QVERIFY(m);
        const QList<QByteArray> expected = {"b:1001",     "b:1009",     "b:1010",     "b:1011",     "a:72500001",
                                            "a:72500002", "a:7250000B", "a:7250000F", "a:7250000A", "a:7250000D",
                                            "a:7250000E", "a:72500005", "a:72500004", "i:2601",     "i:2611"};
        QCOMPARE(deviceNetLines(mark), expected);
        QCOMPARE(m->macAddr(), QString("10"));
        QCOMPARE(m->baudrateIdx(), 1);
        QCOMPARE(m->positionUnitIdx(), 1);
        QCOMPARE(m->positionRange(), 10000.0);
        QCOMPARE(m->pressureUnitIdx(), 3);
        QCOMPARE(m->sensor02Range(), 5000.0);
        QCOMPARE(m->diFunction(), 1);
        QCOMPARE(m->doFunction(), 2);
        QCOMPARE(m->doPolarity(), 1);
        QCOMPARE(m->valveType(), 2);
        QCOMPARE(m->valveID(), 16);
        QCOMPARE(m->newDevNetValveRev(), 16);
        // Input mask 5: the first and the third member.
        QVERIFY(m->onCommandGetInputAssemblyItem(1)->isSelected());
        QVERIFY(!m->onCommandGetInputAssemblyItem(2)->isSelected());
        QCOMPARE(m->onCommandGetInputAssemblyItem(3)->index(), 1);
        QVERIFY(!m->isEdit());
        QCOMPARE(m->strStatus(), QString("ready"));
    }

    // An Apply of what was read writes nothing; only the revision is read again.
    void applyUnchangedReadsRevisionOnly()
    {
        auto m = loadedSetup();
        QVERIFY(m);
        const int mark = sim->requests().size();
        QVERIFY(applied(*m, Apply(*m)));
        QCOMPARE(deviceNetLines(mark), QList<QByteArray>({"b:1009", "b:1010", "b:1011"}));
        QVERIFY(!m->isEdit());
    }

    // A changed item is written and read back; one the valve does not keep is flagged, keeps
    // the dialog in edit mode and is written again by the next Apply.
    void changedItemsWrittenAndReadBack()
    {
        auto m = loadedSetup();
        QVERIFY(m);
        Apply apply(*m);
        apply.pressureUnit = 8;
        apply.di[1] = 0; // function
        int mark = sim->requests().size();
        QVERIFY(applied(*m, apply));
        QCOMPARE(deviceNetLines(mark),
                 QList<QByteArray>(
                     {"a:7250010A130b", "s:2601000000", "b:1009", "b:1010", "b:1011", "a:7250000A", "i:2601"}));
        QCOMPARE(sim->state().config.deviceNet.pressureUnit, QByteArray("130b"));
        QCOMPARE(sim->state().config.deviceNet.di[0], 0);
        QVERIFY(!m->errPressureUnitIdx() && !m->errDIFunction());
        QVERIFY(!m->isEdit());
        // Shown values stay those of the load.
        QCOMPARE(m->pressureUnitIdx(), 3);

        // The module acknowledges a position gain it does not keep.
        sim->setReplyOverride("a:7250010F", "a:7250010F");
        apply.posRange = 25000;
        mark = sim->requests().size();
        QVERIFY(applied(*m, apply));
        QCOMPARE(deviceNetLines(mark).first(), QByteArray("a:7250010F40200000"));
        QVERIFY(m->errPositionRange());
        QVERIFY(m->isEdit());
        sim->clearReplyOverrides();
        mark = sim->requests().size();
        QVERIFY(applied(*m, apply));
        QVERIFY(deviceNetLines(mark).contains("a:7250010F40200000"));
        QVERIFY(!m->errPositionRange());
        QVERIFY(!m->isEdit());
    }

    // A MAC ID the module refuses to take is flagged by its read-back like every other item.
    void refusedMacIsFlagged()
    {
        auto m = loadedSetup();
        QVERIFY(m);
        Apply apply(*m);
        apply.mac = 64;
        QVERIFY(applied(*m, apply));
        QCOMPARE(m->errMsg2(), QString("E:000002"));
        QVERIFY(m->errMacAddr());
        QVERIFY(m->isEdit());
    }

    // An attribute the module does not know disables its field and the load still completes;
    // an Apply no longer writes it. One refused only at the read-back cannot confirm its write.
    void refusedAttributeDisablesItsField()
    {
        sim->withState([](SimValveState &s) { s.config.refuseReads.insert("a:7250000D"); });
        auto m = std::make_unique<Setup>();
        QSignalSpy completed(m.get(), &Setup::signalEventCompletedLoad);
        QVERIFY(QTest::qWaitFor([&] { return m->step() == Setup::StepReady; }, 20000));
        QCOMPARE(completed.count(), 1);
        QVERIFY(!m->enableSensor01Range());
        QVERIFY(m->enableSensor02Range() && m->enablePositionRange());
        QCOMPARE(m->errMsg(), QString()); // the later reads succeeded

        Apply apply(*m);
        apply.s01Range = 20000;
        int mark = sim->requests().size();
        QVERIFY(applied(*m, apply));
        QCOMPARE(deviceNetLines(mark), QList<QByteArray>({"b:1009", "b:1010", "b:1011"}));
        QVERIFY(!m->errSensor01Range() && !m->isEdit());

        sim->withState([](SimValveState &s) { s.config.refuseReads.insert("a:7250000E"); });
        apply.s02Range = 20000;
        mark = sim->requests().size();
        QVERIFY(applied(*m, apply));
        QVERIFY(deviceNetLines(mark).contains("a:7250010E40000000"));
        QCOMPARE(sim->state().config.deviceNet.sensor02Gain, QByteArray("40000000"));
        QVERIFY(m->errSensor02Range());
        QVERIFY(!m->enableSensor02Range());
        QVERIFY(m->isEdit());
    }

    // The first pass reads everything once with rising progress, then steps 11 to 15 repeat.
    void statusFirstPassThenPolling()
    {
        const int mark = sim->requests().size();
        Status m;
        QSignalSpy progress(&m, &Status::signalEventChangedProgress);
        QVERIFY(QTest::qWaitFor([&] { return !m.isFirstPass(); }, 20000));
        QList<int> seen;
        for (const QList<QVariant> &args : progress)
            seen << args.at(0).toInt();
        QCOMPARE(seen, QList<int>({6, 13, 20, 26, 33, 40, 46, 53, 60, 66, 73, 80, 86, 93, 100}));
        QVERIFY(QTest::qWaitFor([&] { return deviceNetLines(mark).size() >= 16 + 10; }, 20000));
        const QList<QByteArray> lines = deviceNetLines(mark);
        const QList<QByteArray> firstPass = {
            "b:7200",     "b:7201", "a:7250000B", "a:7250000F", "a:7250000A", "a:7250000D", "a:7250000E", "a:72500005",
            "a:72500004", "i:2601", "i:2611",     "i:40",       "a:72500008", "a:72500009", "a:72500002", "a:72500001"};
        const QList<QByteArray> cycle = {"i:40", "a:72500008", "a:72500009", "a:72500002", "a:72500001"};
        QCOMPARE(lines.mid(0, 16), firstPass);
        QCOMPARE(lines.mid(16, 5), cycle);
        QCOMPARE(lines.mid(21, 5), cycle);
        QVERIFY(m.strStatus().startsWith("scan-rate "));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.firmwareValue(), QString("DN 2.14"));
        QCOMPARE(m.positionUnitValue(), QString("percent"));
        QCOMPARE(m.pressureUnitValue(), QString("Torr"));
        QCOMPARE(m.sensor02RangeValue(), QString("0.500"));
        QCOMPARE(m.devStatus(), QString("CLOSED"));
        QVERIFY(m.warningDevComm() && !m.alarmDevComm());
        QCOMPARE(m.baudrate(), QString("250k"));
        QCOMPARE(m.macValue(), QString("10"));
        QCOMPARE(m.statusDI(), 1);
        QVERIFY(m.onCommandGetOutputAssemblyItem(2)->isSelected());

        // The poll follows the module.
        sim->withState([](SimValveState &s) {
            s.config.deviceNet.deviceStatus = 5;
            s.config.deviceNet.doState = 1;
        });
        QVERIFY(QTest::qWaitFor([&] { return m.devStatus() == "PRESSURE CONTROL" && m.statusDO() == 1; }, 10000));
    }

    // A valve presenting another interface refuses every module read: the texts say so, the
    // first pass completes and polling starts.
    void statusOfAModuleThatRefusesEverything()
    {
        sim->withState([](SimValveState &s) {
            simSetInterface(s.config, 1);
            for (const char *line : {"b:7200", "b:7201", "i:2601", "i:2611", "i:40"})
                s.config.refuseReads.insert(line);
        });
        Status m;
        QVERIFY(QTest::qWaitFor([&] { return !m.isFirstPass() && m.strStatus().startsWith("scan-rate"); }, 20000));
        for (const QString &text :
             {m.firmwareValue(), m.serialNumValue(), m.positionUnitValue(), m.positionRangeValue(),
              m.pressureUnitValue(), m.sensor01RangeValue(), m.sensor02RangeValue(), m.inputAssemblyValue(),
              m.outputAssemblyValue(), m.devStatus(), m.macValue(), m.baudrate()})
            QCOMPARE(text, QString("not supported"));
        QVERIFY(!m.enableDI() && !m.enableDO() && !m.enableDevStatus() && !m.enableExStatus());
        QVERIFY(!m.warningDevComm() && !m.expandedMode());
        QCOMPARE(m.errMsg(), QString("E:000001"));
        QCOMPARE(m.progress(), 100);
    }
};

QTEST_MAIN(TestDevNetSim)
#include "tst_devnetsim.moc"
