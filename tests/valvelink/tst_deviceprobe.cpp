// The device probe over the pty ports of simulated valves, the connection's search and the
// candidate settings file.
#include "link/SerialPortList.h"
#include "link/SerialValve.h"
#include "link/ValveConnectOption.h"
#include "link/ValveConnection.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QSerialPort>
#include <QtTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

SerialConnectionOpt candidate(int baud, int bits, int parity, bool selected = true)
{
    SerialConnectionOpt o;
    o.mName = QStringLiteral("%1-%2-%3").arg(baud).arg(bits).arg(parity);
    o.mIsSelect = selected;
    o.mBaudRate = baud;
    o.mDataBits = bits;
    o.mStopBits = 1;
    o.mParity = parity;
    return o;
}

// Only the entries of the given ports, in probe order (the PC may have ports of its own).
QStringList entriesFor(const QStringList &entries, const QStringList &ports)
{
    QStringList out;
    for (const QString &e : entries)
        for (const QString &p : ports)
            if (e.contains(":" + p + ":"))
                out << e;
    return out;
}

void setExtraPorts(const QStringList &ports)
{
    qputenv("VALVE_EXTRA_PORTS", ports.join(':').toLocal8Bit());
}

} // namespace

class TestDeviceProbe : public QObject
{
    Q_OBJECT
private slots:
    void portListAddsExtraPortsOnceInOrder();
    void probeEntries();
    void firstAcceptedCandidateWinsAndIsRemembered();
    void connectedPortIsProbedThroughItsConnection();
    void temporaryProbeWithoutConnection();
    void emptyCandidateListFindsNothing();
    void freshValvesAreFoundOneAfterAnother();
    void optionFile_data();
    void optionFile();
    void optionFileRoundTrip();
};

void TestDeviceProbe::portListAddsExtraPortsOnceInOrder()
{
    qputenv("VALVE_EXTRA_PORTS", "/dev/pts/91:/dev/pts/90::/dev/pts/91:pts/90");
    const QStringList names = SerialPortList::portNames();
    QCOMPARE(names.mid(names.size() - 2), QStringList({"/dev/pts/91", "/dev/pts/90"}));
    QCOMPARE(SerialPortList::normalName("ttyUSB0"), SerialPortList::normalName("/dev/ttyUSB0"));
    QCOMPARE(SerialPortList::normalName("pts/3"), QString("/dev/pts/3"));
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::probeEntries()
{
    ValveSimulator answering, refusing, silent, held, bare;
    for (ValveSimulator *s : {&answering, &refusing, &silent, &held, &bare})
        QVERIFY(s->start());
    refusing.setFault(FaultMode::Refuse);
    silent.setFault(FaultMode::Silent);
    bare.setReplyOverride("i:83", "i:83");
    // another program holds this port open
    QSerialPort holder(held.devicePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));

    const QStringList ports = {answering.devicePath(), refusing.devicePath(), silent.devicePath(), held.devicePath(),
                               bare.devicePath()};
    setExtraPorts(ports);
    SerialValve probe;
    const QStringList entries = probe.searchDevice({candidate(38400, 7, 2)}, "i:83", QString(), "i:83", 0, QString());
    QCOMPARE(entriesFor(entries, ports),
             QStringList({"A:" + ports[0] + ":" + QString::fromLatin1(answering.state().valveId), "A:" + ports[1] + ":",
                          "D:" + ports[2] + ":", "D:" + ports[3] + ":", "A:" + ports[4] + ":"}));
    const auto remembered = SerialValve::searchedOptions();
    QVERIFY(remembered.contains(SerialPortList::normalName(ports[0])));
    QVERIFY(remembered.contains(SerialPortList::normalName(ports[1])));
    QVERIFY(!remembered.contains(SerialPortList::normalName(ports[2])));
    QVERIFY(!remembered.contains(SerialPortList::normalName(ports[3])));
    QCOMPARE(held.requestCount(), 0);
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::firstAcceptedCandidateWinsAndIsRemembered()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    sim.setLineBaud(9600); // a valve set to 9600 baud
    setExtraPorts({sim.devicePath()});

    SerialValve probe;
    const QList<SerialConnectionOpt> candidates = {candidate(38400, 7, 2), candidate(9600, 7, 2), candidate(9600, 8, 0),
                                                   candidate(19200, 8, 0)};
    const QStringList entries = probe.searchDevice(candidates, "i:83", QString(), "i:83", 0, QString());
    QCOMPARE(entriesFor(entries, {sim.devicePath()}).value(0).left(2), QString("A:"));
    // 38400 got silence, 9600 7E1 answered; the third candidate was never tried
    QCOMPARE(sim.requestCount(), 2);
    QCOMPARE(SerialValve::searchedOptions().value(SerialPortList::normalName(sim.devicePath())).mBaudRate, 9600);

    // the next connect on that port uses the remembered setting, also under another spelling of its name
    SerialValve valve;
    QVERIFY(valve.connectValve(sim.devicePath().mid(5)));
    QCOMPARE(valve.getConnectionInfo(), sim.devicePath().mid(5) + "-9600-7-1-E");
    QString reply;
    QVERIFY(valve.sendCmd("x:10", QString(), "x:10", 37, reply, 100, nullptr));
    valve.disconnectValve();

    // a later search without an answer there forgets it: the connect falls back to 38400 7E1
    sim.setFault(FaultMode::Silent);
    probe.searchDevice(candidates, "i:83", QString(), "i:83", 0, QString());
    QVERIFY(SerialValve::searchedOptions().isEmpty() ||
            !SerialValve::searchedOptions().contains(SerialPortList::normalName(sim.devicePath())));
    QVERIFY(valve.connectValve(sim.devicePath()));
    QCOMPARE(valve.getConnectionInfo(), sim.devicePath() + "-38400-7-1-E");
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::connectedPortIsProbedThroughItsConnection()
{
    TestEnvironment env;
    ValveSimulator connectedSim, otherSim;
    QVERIFY(connectedSim.start());
    QVERIFY(otherSim.start());
    setExtraPorts({connectedSim.devicePath(), otherSim.devicePath()});

    ValveConnection connection;
    QVERIFY(connection.connectValve(ValveConnection::kConnectSerial, connectedSim.devicePath()));
    SerialValve *device = connection.serialDevice();
    const QStringList entries = connection.searchDeviceSerial(QString());
    const QString id = QString::fromLatin1(connectedSim.state().valveId);
    QCOMPARE(entriesFor(entries, {connectedSim.devicePath(), otherSim.devicePath()}),
             QStringList(
                 {"Serial:A:" + connectedSim.devicePath() + ":" + id, "Serial:A:" + otherSim.devicePath() + ":" + id}));
    for (const QString &e : entries)
        QVERIFY(e.startsWith("Serial:"));
    // the open connection stays in place with its object and setting
    QCOMPARE(connection.serialDevice(), device);
    QVERIFY(device->isOpen());

    // a silent connected port is still remembered with its current setting, and reads "D:"
    connectedSim.setFault(FaultMode::Silent);
    const QStringList again = connection.searchDeviceSerial(QString());
    QCOMPARE(entriesFor(again, {connectedSim.devicePath()}),
             QStringList({"Serial:D:" + connectedSim.devicePath() + ":"}));
    const SerialConnectionOpt kept =
        SerialValve::searchedOptions().value(SerialPortList::normalName(connectedSim.devicePath()));
    QCOMPARE(kept.mBaudRate, 38400);
    QCOMPARE(kept.mDataBits, 7);
    QCOMPARE(kept.mParity, 2);
    QVERIFY(kept.mName.isEmpty());
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::temporaryProbeWithoutConnection()
{
    TestEnvironment env; // no option file: the default candidate is tried
    ValveSimulator sim;
    QVERIFY(sim.start());
    setExtraPorts({sim.devicePath()});
    ValveConnection connection;
    const QStringList entries = connection.searchDeviceSerial(QString());
    QCOMPARE(entriesFor(entries, {sim.devicePath()}),
             QStringList({"Serial:A:" + sim.devicePath() + ":" + QString::fromLatin1(sim.state().valveId)}));
    QVERIFY(!connection.hasDevice());
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::emptyCandidateListFindsNothing()
{
    ValveSimulator sim;
    QVERIFY(sim.start());
    setExtraPorts({sim.devicePath()});
    SerialValve probe;
    const QStringList entries = probe.searchDevice({}, "i:83", QString(), "i:83", 0, QString());
    QCOMPARE(entriesFor(entries, {sim.devicePath()}), QStringList({"D:" + sim.devicePath() + ":"}));
    QCOMPARE(sim.requestCount(), 0);
    qunsetenv("VALVE_EXTRA_PORTS");
}

// Valve after valve on the path the kernel frees and hands out again, as between the window
// tests: each is found by the first probe. Its line starts raw at 38400 baud, 8 data bits, like a
// port its driver has just set up; a line left to whatever the simulator's memory held made some
// valves impossible to open, so the device search never listed them.
void TestDeviceProbe::freshValvesAreFoundOneAfterAnother()
{
    for (int round = 0; round < 8; ++round) {
        ValveSimulator sim;
        QVERIFY(sim.start());
        const int fd = ::open(QFile::encodeName(sim.devicePath()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        termios line;
        const int got = tcgetattr(fd, &line);
        ::close(fd);
        QCOMPARE(got, 0);
        QCOMPARE(int(line.c_line), int(N_TTY));
        QCOMPARE(cfgetispeed(&line), speed_t(B38400));
        QCOMPARE(cfgetospeed(&line), speed_t(B38400));
        QCOMPARE(line.c_cflag & ~tcflag_t(CBAUD | CIBAUD), tcflag_t(CS8 | CREAD | CLOCAL));
        QCOMPARE(line.c_iflag | line.c_oflag | line.c_lflag, tcflag_t(0));

        setExtraPorts({sim.devicePath()});
        SerialValve probe;
        const QStringList entries =
            probe.searchDevice({candidate(38400, 7, 2)}, "i:83", QString(), "i:83", 0, QString());
        QCOMPARE(entriesFor(entries, {sim.devicePath()}),
                 QStringList({"A:" + sim.devicePath() + ":" + QString::fromLatin1(sim.state().valveId)}));
    }
    qunsetenv("VALVE_EXTRA_PORTS");
}

void TestDeviceProbe::optionFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file
    QTest::addColumn<QStringList>("all"); // name:selected:baud:bits:stop:parity
    QTest::addColumn<QStringList>("selected");

    const QStringList fallback = {"38400-7E1:1:38400:7:1:2"};
    QTest::newRow("missing file gives the default candidate") << QByteArray("<none>") << fallback << fallback;
    QTest::newRow("malformed file gives the default candidate") << QByteArray("[{\"name\": ") << fallback << fallback;
    QTest::newRow("not an array") << QByteArray("{\"name\": \"x\"}") << fallback << fallback;
    QTest::newRow("empty array is no candidate") << QByteArray("[]") << QStringList() << QStringList();
    QTest::newRow("absent keys read as false and zero")
        << QByteArray(
               R"([{"name":"only name"},{"name":"b","isSelect":true,"baudrate":9600,"dataBits":8,"stopBits":2,"parity":0,"extra":1}])")
        << QStringList({"only name:0:0:0:0:0", "b:1:9600:8:2:0"}) << QStringList({"b:1:9600:8:2:0"});
}

static QStringList describe(const QList<SerialConnectionOpt> &list)
{
    QStringList out;
    for (const SerialConnectionOpt &o : list)
        out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                   .arg(o.mName)
                   .arg(int(o.mIsSelect))
                   .arg(o.mBaudRate)
                   .arg(o.mDataBits)
                   .arg(o.mStopBits)
                   .arg(o.mParity);
    return out;
}

void TestDeviceProbe::optionFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, all);
    QFETCH(QStringList, selected);
    TestEnvironment env;
    // Nothing installed either: "<none>" is a file missing everywhere.
    const EmptyInstallDir install;
    if (content != "<none>")
        env.writeFile("config/connection_option.json", content);
    ValveConnectOption *options = ValveConnectOption::getInstance();
    const QStringList readAll = describe(options->getAllConnectionList());
    const QStringList readSelected = describe(options->getConnectionList());
    QCOMPARE(readAll, all);
    QCOMPARE(readSelected, selected);
}

void TestDeviceProbe::optionFileRoundTrip()
{
    TestEnvironment env; // no config/ folder yet: writing creates it
    ValveConnectOption *options = ValveConnectOption::getInstance();
    QCOMPARE(options, ValveConnectOption::getInstance());
    const QList<SerialConnectionOpt> list = {candidate(38400, 7, 2, true), candidate(9600, 8, 0, false)};
    options->writeFile(list);
    QVERIFY(QFile::exists(env.baseDir() + "/config/connection_option.json"));
    QCOMPARE(describe(options->getAllConnectionList()), describe(list));
    QCOMPARE(describe(options->getConnectionList()), describe({list[0]}));
    // toggling rewrites the whole file; the next read sees the new selection
    QList<SerialConnectionOpt> toggled = list;
    toggled[1].mIsSelect = true;
    options->writeFile(toggled);
    QCOMPARE(options->getConnectionList().size(), 2);
}

QTEST_GUILESS_MAIN(TestDeviceProbe)
#include "tst_deviceprobe.moc"
