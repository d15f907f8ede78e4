// Whole firmware updates through the real chain: ValveSProvider, the firmware worker in its
// thread, SerialValve, the pseudo-terminal and the simulated valve's boot loader.
#include "command/ValveSProvider.h"
#include "link/SerialValve.h"
#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradeWorker.h"
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <algorithm>

using Def = ValveFirmwareUpgradeDef;

Q_DECLARE_METATYPE(SimBootFaultSpec)

namespace {

// What the provider relays, in arrival order: "step:N", "k1:N", "k2:N", "a1:N", "a2:N", "v1:N",
// "v2:N" and "result:1:" / "result:0:<text>".
class DfuRecorder : public QObject
{
public:
    explicit DfuRecorder(ValveSProvider *p)
    {
        using P = ValveSProvider;
        connect(p, &P::signalEventChangedDFUStep, this, [this, p] { add("step", p->dFUStep()); });
        connect(p, &P::signalEventChangedDFUPctCpu1Kernel, this, [this, p] { add("k1", p->dFUPctCpu1Kernel()); });
        connect(p, &P::signalEventChangedDFUPctCpu2Kernel, this, [this, p] { add("k2", p->dFUPctCpu2Kernel()); });
        connect(p, &P::signalEventChangedDFUPctCpu1App, this, [this, p] { add("a1", p->dFUPctCpu1App()); });
        connect(p, &P::signalEventChangedDFUPctCpu2App, this, [this, p] { add("a2", p->dFUPctCpu2App()); });
        connect(p, &P::signalEventChangedDFUPctCpu1Verify, this, [this, p] { add("v1", p->dFUPctCpu1Verify()); });
        connect(p, &P::signalEventChangedDFUPctCpu2Verify, this, [this, p] { add("v2", p->dFUPctCpu2Verify()); });
        connect(p, &P::signalResultDFU, this, [this](bool ok, QString text) {
            events << QStringLiteral("result:%1:%2").arg(int(ok)).arg(text);
            results << events.last();
        });
    }
    void add(const char *name, int value) { events << QStringLiteral("%1:%2").arg(name).arg(value); }
    QList<int> values(const QString &name) const
    {
        QList<int> out;
        for (const QString &e : events)
            if (e.startsWith(name + ':') && !e.startsWith("result"))
                out << e.section(':', 1).toInt();
        return out;
    }
    QStringList events;
    QStringList results;
};

bool climbsTo100ThenZero(const QList<int> &values)
{
    if (values.size() < 3 || values.last() != 0 || values.at(values.size() - 2) != 100)
        return false;
    for (int i = 1; i < values.size() - 1; ++i)
        if (values.at(i) <= values.at(i - 1))
            return false;
    return true;
}

} // namespace

class TestFirmwareUpdate : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    ValveSimulator *sim = nullptr;
    SimImageSpec mKernel;
    SimImageSpec mCpu1;
    SimImageSpec mCpu2;
    SimFirmwareImage::Set mFiles;

    void update(const QString &port, int stopBit = 1)
    {
        p->firmwareUpdate(port, 38400, 8, stopBit, 0, mFiles.cpu1Kernel, mFiles.cpu2Kernel, mFiles.cpu1App,
                          mFiles.cpu2App);
    }
    void enterBootLoader()
    {
        sim->setBootSwitch(true);
        sim->pressResetButton();
    }
    // The port is free again: the worker closed it (an open port keeps its lock).
    bool portReleased()
    {
        SerialValve probe;
        return probe.connectValve(sim->devicePath(), QSerialPort::Baud19200, QSerialPort::Data8, QSerialPort::OneStop,
                                  QSerialPort::NoParity);
    }

private slots:
    void initTestCase()
    {
        p = testProvider();
        // Steps follow each other in moments, and a silent valve fails a step in a second.
        ValveFirmwareUpgradeWorker::setPauseDivisorForTest(100);
        ValveFirmwareUpgradeWorker::setByteTimeoutForTest(1000);
        mKernel.blockWords = {60, 40};
        mCpu1.blockWords = {127, 128, 129, 256};
        mCpu1.version = "624P1D01A0002E0";
        mCpu1.separators = SimImageSpec::CrLf;
        mCpu2.blockWords = {300, 20};
        mCpu2.separators = SimImageSpec::Mixed;
        mCpu2.zeroBlock = true;
        mCpu2.seed = 7;
        mFiles = SimFirmwareImage::writeSet(mEnv.baseDir(), mKernel, mCpu1, mCpu2);
    }

    void init()
    {
        sim = new ValveSimulator;
        QVERIFY(sim->start());
        p->start();
    }

    void cleanup()
    {
        p->stop();
        delete sim;
        sim = nullptr;
    }

    void fullUpdateFromAConnectedValve();
    void failures_data();
    void failures();
    void secondCommandWhileBusyIsRefused();
    void portThatCannotBeOpened();
    void invalidImageSendsNothing_data();
    void invalidImageSendsNothing();
    void closingInterruptsATransfer();
    void searchEndsBeforeTheUpdateOpensThePort();
};

void TestFirmwareUpdate::fullUpdateFromAConnectedValve()
{
    const QByteArray oldVersion = sim->state().firmwareVersion;
    p->connectDevice(0, sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
    QCOMPARE(p->firmwareVersion(), QString(oldVersion));

    QSignalSpy released(p, &ValveSProvider::signalResultReadyDFU);
    p->readyFirmwareUpdate();
    QVERIFY(released.wait(5000));
    QCOMPARE(released.at(0).at(0).toBool(), true);
    enterBootLoader();

    DfuRecorder rec(p);
    update(sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 1, 30000);
    QCOMPARE(rec.results, QStringList({"result:1:"}));

    QCOMPARE(rec.values("step"), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
    for (const char *pct : {"k1", "k2", "a1", "a2", "v1", "v2"})
        QVERIFY2(climbsTo100ThenZero(rec.values(pct)), pct);
    // Back to 0, then step 0, then the result.
    const int last = rec.events.size() - 1;
    QCOMPARE(rec.events.at(last - 1), QString("step:0"));
    QCOMPARE(rec.events.mid(last - 7, 6), QStringList({"k1:0", "k2:0", "a1:0", "a2:0", "v1:0", "v2:0"}));
    QCOMPARE(p->dFUStep(), 0);

    // The valve holds exactly the images' bytes, written at 19200 though the job said 38400.
    SimBootLoader boot;
    sim->withBootLoader([&boot](SimBootLoader &b) { boot = b; });
    QCOMPARE(boot.kernel(1), SimFirmwareImage::bytes(mKernel));
    QVERIFY(boot.kernel(2) != boot.kernel(1));
    QCOMPARE(boot.flash(1), SimFirmwareImage::bytes(mCpu1));
    QCOMPARE(boot.flash(2), SimFirmwareImage::bytes(mCpu2));
    QVERIFY(boot.waitingForReset() && boot.updateComplete());
    QCOMPARE(boot.protocolErrors(), QStringList());
    // Per stream of CPU1: header, 4 block ends, word 128 of the 129 and 256 blocks; of CPU2: header,
    // words 128 and 256 of the 300 block, 2 block ends. Program and verify each.
    QCOMPARE(boot.checkpoints(), 2 * 7 + 2 * 5);
    const QList<ValveSimulator::LineSettings> locks = sim->bootLockSettings();
    QCOMPARE(locks.size(), 2);
    for (const auto &line : locks) {
        QCOMPARE(line.baud, 19200);
        QCOMPARE(line.stopBits, 1);
    }
    QVERIFY(portReleased());

    // The engineer restarts the valve: it runs the new firmware.
    sim->setBootSwitch(false);
    sim->pressResetButton();
    p->connectDevice(0, sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(p->firmwareVersion(), QString(mCpu1.version), 10000);
}

void TestFirmwareUpdate::failures_data()
{
    QTest::addColumn<SimBootFaultSpec>("fault");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("lastStep");

    using F = SimBootFault;
    auto at = [](F kind, int step, int count = 0, quint16 status = 0, quint16 flash = 0) {
        return SimBootFaultSpec {kind, step, count, status, flash};
    };
    const QString noAnswer = QStringLiteral(": no answer from the boot loader");
    const QString unexpected = QStringLiteral(": unexpected answer from the boot loader");
    const QString checksum = QStringLiteral(": the boot loader reports a checksum mismatch");
    QTest::newRow("no answer at the boot loader's lock")
        << at(F::NoLockAnswer, Def::CPU1_DN_KERNEL) << "CPU1 kernel" + noAnswer << int(Def::CPU1_DN_KERNEL);
    QTest::newRow("no answer at the kernel's lock")
        << at(F::NoLockAnswer, Def::CPU2_ERASE) << "CPU2 erase" + noAnswer << int(Def::CPU2_ERASE);
    QTest::newRow("no answer in the kernel")
        << at(F::NoKernelEcho, Def::CPU1_DN_KERNEL, 10) << "CPU1 kernel" + noAnswer << int(Def::CPU1_DN_KERNEL);
    QTest::newRow("kernel byte echoed wrong")
        << at(F::WrongKernelEcho, Def::CPU2_DN_KERNEL, 30) << "CPU2 kernel" + unexpected << int(Def::CPU2_DN_KERNEL);
    QTest::newRow("no ACK to the erase") << at(F::NoPacketAck, Def::CPU1_ERASE) << "CPU1 erase" + noAnswer
                                         << int(Def::CPU1_ERASE);
    QTest::newRow("no ACK to CPU1's reset")
        << at(F::NoPacketAck, Def::CPU1_RESET) << "CPU1 reset" + noAnswer << int(Def::CPU1_RESET);
    QTest::newRow("no ACK to CPU2's reset")
        << at(F::NoPacketAck, Def::CPU2_RESET) << "CPU2 reset" + noAnswer << int(Def::CPU2_RESET);
    QTest::newRow("bad checksum in the erase reply")
        << at(F::BadReplyChecksum, Def::CPU1_ERASE) << "CPU1 erase" + unexpected << int(Def::CPU1_ERASE);
    QTest::newRow("bad checksum in a status reply")
        << at(F::BadReplyChecksum, Def::CPU1_VERIFY) << "CPU1 verify" + unexpected << int(Def::CPU1_VERIFY);
    QTest::newRow("wrong command word in a reply")
        << at(F::WrongReplyCommand, Def::CPU2_ERASE) << "CPU2 erase" + unexpected << int(Def::CPU2_ERASE);
    QTest::newRow("checkpoint after the header differs")
        << at(F::HeaderChecksum, Def::CPU1_DN_APP) << "CPU1 application" + checksum << int(Def::CPU1_DN_APP);
    QTest::newRow("checkpoint after word 128 differs")
        << at(F::Word128Checksum, Def::CPU2_DN_APP) << "CPU2 application" + checksum << int(Def::CPU2_DN_APP);
    QTest::newRow("checkpoint at a block end differs")
        << at(F::BlockEndChecksum, Def::CPU2_VERIFY) << "CPU2 verify" + checksum << int(Def::CPU2_VERIFY);
    QTest::newRow("status error") << at(F::StatusError, Def::CPU1_DN_APP, 0, 0x4000, 0xC000)
                                  << "CPU1 application: ERROR Status: PROGRAM_ERROR<br>Flash API Error: Invalid Address"
                                  << int(Def::CPU1_DN_APP);
    QTest::newRow("verify differs from what was programmed")
        << at(F::BadFlash, Def::CPU2_DN_APP) << "CPU2 verify: ERROR Status: VERIFY_ERROR<br>Error not recognized"
        << int(Def::CPU2_VERIFY);
    QTest::newRow("stops mid-stream") << at(F::StopMidStream, Def::CPU1_DN_APP, 100) << "CPU1 application" + noAnswer
                                      << int(Def::CPU1_DN_APP);
    QTest::newRow("stops mid-kernel") << at(F::StopMidStream, Def::CPU2_DN_KERNEL, 50) << "CPU2 kernel" + noAnswer
                                      << int(Def::CPU2_DN_KERNEL);
    QTest::newRow("reboots into the old firmware")
        << at(F::RebootOld, Def::CPU2_DN_APP) << "CPU2 application" + noAnswer << int(Def::CPU2_DN_APP);
}

// Every named fault of the boot loader ends the update with its step and cause in words, and
// leaves the worker idle with its port closed and the percentages where they stopped.
void TestFirmwareUpdate::failures()
{
    QFETCH(SimBootFaultSpec, fault);
    QFETCH(QString, result);
    QFETCH(int, lastStep);
    enterBootLoader();
    sim->withBootLoader([&fault](SimBootLoader &b) { b.setFault(fault); });
    DfuRecorder rec(p);
    update(sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 1, 30000);
    QCOMPARE(rec.results.at(0), "result:0:" + result);
    const QList<int> steps = rec.values("step");
    QCOMPARE(steps.mid(steps.size() - 2), QList<int>({lastStep, 0}));
    QCOMPARE(rec.events.at(rec.events.size() - 2), QString("step:0"));
    // The phases before the failed step are full, those after it untouched; the failed one
    // shows how far it got, and nothing fell back.
    const struct
    {
        const char *name;
        int step;
        int value;
    } phases[] = {
        {"k1", Def::CPU1_DN_KERNEL, p->dFUPctCpu1Kernel()}, {"a1", Def::CPU1_DN_APP, p->dFUPctCpu1App()},
        {"v1", Def::CPU1_VERIFY, p->dFUPctCpu1Verify()},    {"k2", Def::CPU2_DN_KERNEL, p->dFUPctCpu2Kernel()},
        {"a2", Def::CPU2_DN_APP, p->dFUPctCpu2App()},       {"v2", Def::CPU2_VERIFY, p->dFUPctCpu2Verify()}};
    for (const auto &phase : phases) {
        const QList<int> values = rec.values(phase.name);
        if (phase.step < lastStep)
            QCOMPARE(phase.value, 100);
        else if (phase.step > lastStep)
            QCOMPARE(phase.value, 0);
        QCOMPARE(phase.value, values.isEmpty() ? 0 : values.last());
        QVERIFY2(std::is_sorted(values.cbegin(), values.cend()), phase.name);
    }
    if (fault.kind == SimBootFault::StopMidStream)
        QVERIFY(p->dFUPctCpu1App() > 0 || p->dFUPctCpu2Kernel() > 0);
    QVERIFY(portReleased());
    if (fault.kind == SimBootFault::RebootOld) {
        // It answers command lines again, with the firmware it had.
        const QByteArray version = sim->state().firmwareVersion;
        p->connectDevice(0, sim->devicePath());
        QTRY_COMPARE_WITH_TIMEOUT(p->loadProgress(), 32, 10000);
        QCOMPARE(p->firmwareVersion(), QString(version));
        QSignalSpy released(p, &ValveSProvider::signalResultReadyDFU);
        p->readyFirmwareUpdate();
        QVERIFY(released.wait(5000));
    }
    // After the reset button a new update starts again from the kernel.
    sim->withBootLoader([](SimBootLoader &b) { b.setFault({}); });
    enterBootLoader();
    update(sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 2, 30000);
    QCOMPARE(rec.results.at(1), QString("result:1:"));
    QCOMPARE(p->dFUPctCpu1Kernel(), 0);
}

// A second command during an update is refused and leaves the running one alone.
void TestFirmwareUpdate::secondCommandWhileBusyIsRefused()
{
    sim->setBaudRate(19200); // a few seconds on the line, long enough to ask again
    enterBootLoader();
    DfuRecorder rec(p);
    update(sim->devicePath(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(p->dFUStep(), int(Def::CPU1_DN_APP), 10000);
    update(sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 2, 60000);
    QCOMPARE(rec.results, QStringList({"result:0:not ready", "result:1:"}));
    QCOMPARE(rec.values("step").count(1), 1);
    // The job's stop bits reach the line (a pty keeps no data bits or parity).
    QCOMPARE(sim->bootLockSettings().value(0).stopBits, 2);
}

// A port that cannot be opened ends the update at once, and no percentage moves.
void TestFirmwareUpdate::portThatCannotBeOpened()
{
    DfuRecorder rec(p);
    update(mEnv.baseDir() + "/no-such-port");
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 1, 10000);
    QCOMPARE(rec.events,
             QStringList({"step:1", "step:0",
                          "result:0:Serial port " + mEnv.baseDir() + "/no-such-port: can not connect valve"}));
}

void TestFirmwareUpdate::invalidImageSendsNothing_data()
{
    QTest::addColumn<int>("which"); // 0 CPU1 kernel, 1 CPU2 kernel, 2 CPU1 image, 3 CPU2 image
    QTest::addColumn<QByteArray>("content"); // null: the file is missing
    QTest::addColumn<QString>("failure");

    QTest::newRow("CPU2 image with a bad token") << 3 << QByteArray("AA 08 ZZ") << "invalid image : ";
    QTest::newRow("CPU2 image missing") << 3 << QByteArray() << "open failed : ";
    QTest::newRow("CPU2 image cut in a block") << 3 << SimFirmwareImage::text(mCpu2).left(200) << "invalid image : ";
    QTest::newRow("CPU1 kernel empty") << 0 << QByteArray("") << "open failed : ";
}

// A bad image never gets past the port's opening: nothing reaches the valve.
void TestFirmwareUpdate::invalidImageSendsNothing()
{
    QFETCH(int, which);
    QFETCH(QByteArray, content);
    QFETCH(QString, failure);
    SimFirmwareImage::Set files = mFiles;
    QString *paths[] = {&files.cpu1Kernel, &files.cpu2Kernel, &files.cpu1App, &files.cpu2App};
    const QString bad = mEnv.baseDir() + "/bad/image.txt";
    *paths[which] = bad;
    if (!content.isNull())
        mEnv.writeFile("bad/image.txt", content);
    enterBootLoader();
    DfuRecorder rec(p);
    p->firmwareUpdate(sim->devicePath(), 38400, 8, 1, 0, files.cpu1Kernel, files.cpu2Kernel, files.cpu1App,
                      files.cpu2App);
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 1, 10000);
    const char *names[] = {"CPU1 kernel", "CPU2 kernel", "CPU1 application", "CPU2 application"};
    QCOMPARE(rec.events,
             QStringList({"step:1", "step:0", "result:0:" + QLatin1String(names[which]) + ": " + failure + bad}));
    qint64 received = -1;
    sim->withBootLoader([&received](SimBootLoader &b) { received = b.bytesIn(); });
    QCOMPARE(received, 0);
    QFile::remove(bad);
}

// A device search still running when the update starts (its window just closed) lets go of the
// port first: no pass probes the line during the transfer, and the worker's open never meets it.
void TestFirmwareUpdate::searchEndsBeforeTheUpdateOpensThePort()
{
    qputenv("VALVE_EXTRA_PORTS", QFile::encodeName(sim->devicePath()));
    sim->setBaudRate(19200); // the transfer outlasts several search passes
    enterBootLoader();
    QSignalSpy passes(p, &ValveSProvider::signalEventSearchedDevice);
    p->setMonitoringCycle(100); // the search runs on the poll's timer
    p->search();
    QVERIFY(passes.wait(10000));
    DfuRecorder rec(p);
    int passesDuringUpdate = 0;
    connect(p, &ValveSProvider::signalEventSearchedDevice, &rec, [&] { passesDuringUpdate += !rec.events.isEmpty(); });
    update(sim->devicePath());
    QTRY_COMPARE_WITH_TIMEOUT(rec.results.size(), 1, 60000);
    qunsetenv("VALVE_EXTRA_PORTS");
    QCOMPARE(rec.results, QStringList({"result:1:"}));
    QCOMPARE(passesDuringUpdate, 0);
    SimBootLoader boot;
    sim->withBootLoader([&boot](SimBootLoader &b) { boot = b; });
    QCOMPARE(boot.protocolErrors(), QStringList());
}

// Closing the program during a transfer must not wait for a silent valve's 10 s time-outs.
void TestFirmwareUpdate::closingInterruptsATransfer()
{
    AppLogCapture log;
    ValveFirmwareUpgradeWorker::setByteTimeoutForTest(0);
    p->setThreadStopWaitForTest(3000);
    enterBootLoader();
    sim->withBootLoader([](SimBootLoader &b) { b.setFault({SimBootFault::StopMidStream, Def::CPU1_DN_APP, 60}); });
    update(sim->devicePath());
    // The program stream has begun (the step's own signal comes before its pause).
    auto valveStep = [this] {
        int step = 0;
        sim->withBootLoader([&step](SimBootLoader &b) { step = b.step(); });
        return step;
    };
    QTRY_COMPARE_WITH_TIMEOUT(valveStep(), int(Def::CPU1_DN_APP), 10000);
    const int abandoned = p->abandonedThreads().size();
    p->stop();
    ValveFirmwareUpgradeWorker::setByteTimeoutForTest(1000);
    p->setThreadStopWaitForTest(5000);
    QCOMPARE(p->abandonedThreads().size(), abandoned);
    QVERIFY(!log.linesContaining("update interrupted").isEmpty());
    QVERIFY(portReleased());
}

QTEST_GUILESS_MAIN(TestFirmwareUpdate)
#include "tst_firmwareupdate.moc"
