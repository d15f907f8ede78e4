// The firmware update dialog's model at the provider's boundary: the provider's relays are fed
// directly, requests stop at a scripted valve, and downloads come from a loopback FTP server.
#include "base/ValveConnEnumDef.h"
#include "command/ValveEnumDef.h"
#include "link/ValveFirmwareUpgradeDef.h"
#include "support/FtpTestServer.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "update/FDownloadFirmware.h"
#include "update/FirmwareUpdateExDlgModel.h"

#include <QtTest>

#include <memory>

using Def = ValveFirmwareUpgradeDef;
using Reply = ScriptedValve::Reply;

class TestFirmwareUpdateDlg : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    FtpTestServer mFtp;

    // The provider's relayed firmware state back at rest.
    void resetDfu()
    {
        p->onChangedDFUStep(Def::READY);
        p->onChangedDFUPctCpu1Kernel(0);
        p->onChangedDFUPctCpu2Kernel(0);
        p->onChangedDFUPctCpu1App(0);
        p->onChangedDFUPctCpu2App(0);
        p->onChangedDFUPctCpu1Verify(0);
        p->onChangedDFUPctCpu2Verify(0);
    }

    // The transfer the model asked for: the nine arguments of signalCommandFirmwareUpdate.
    static QVariantList lastJob(const QSignalSpy &jobs) { return jobs.isEmpty() ? QVariantList() : jobs.last(); }

private slots:
    void initTestCase()
    {
        p = testProvider();
        mFtp.writeFile("version.txt", "R005\r\nR004\r\n");
        for (const char *folder : {"R005", "LATEST"}) {
            const bool latest = QByteArray(folder) == "LATEST";
            mFtp.writeFile(QString("%1/%2").arg(folder, latest ? "app_cpu01.txt" : "VALVE_CPU1_R005_FLASH.txt"),
                           QByteArray(folder) + " cpu1");
            mFtp.writeFile(QString("%1/%2").arg(folder, latest ? "app_cpu02.txt" : "VALVE_CPU2_R005_FLASH.txt"),
                           QByteArray(folder) + " cpu2");
        }
        QVERIFY(mFtp.start());
        FileServerSettings::setLoginForTest(&mFtp.login());
    }

    void init()
    {
        mValve = std::make_unique<ScriptedValve>(p);
        resetDfu();
        p->onChangedIsConnecting(false, false);
    }

    void cleanup()
    {
        mValve.reset();
        QVERIFY(mFtp.waitUntilIdle());
    }

    void cleanupTestCase() { FileServerSettings::setLoginForTest(nullptr); }

    // Worker steps give UI steps 2..12; READY, COMPLETE and anything else give 0.
    void workerStepToUiStep_data()
    {
        QTest::addColumn<int>("workerStep");
        QTest::addColumn<int>("uiStep");
        QTest::newRow("READY") << int(Def::READY) << 0;
        for (int s = Def::CONNECT_SERIAL; s <= Def::CPU2_RESET; ++s)
            QTest::addRow("%s", QMetaEnum::fromType<Def::eStep>().valueToKey(s)) << s << s + 1;
        QTest::newRow("COMPLETE") << int(Def::COMPLETE) << 0;
        QTest::newRow("beyond") << 13 << 0;
        QTest::newRow("negative") << -1 << 0;
    }
    void workerStepToUiStep()
    {
        QFETCH(int, workerStep);
        QFETCH(int, uiStep);
        FirmwareUpdateExDlgModel m;
        p->onChangedDFUStep(workerStep);
        QCOMPARE(m.updateStep(), uiStep);
        // A model made now takes the provider's step as it stands.
        FirmwareUpdateExDlgModel later;
        QCOMPARE(later.updateStep(), uiStep);
    }

    // A new step starts its bar at 0 before the step is announced; each percentage goes to the
    // bar and to its own phase; a model made mid-transfer takes the six as they stand.
    void stepStartsItsProgressAtZero()
    {
        FirmwareUpdateExDlgModel m;
        QStringList order;
        connect(&m, &FirmwareUpdateExDlgModel::signalEventChangedUpdateProgress, this,
                [&order](int v) { order << QString("progress %1").arg(v); });
        connect(&m, &FirmwareUpdateExDlgModel::signalEventChangedUpdateStep, this,
                [&order](int v) { order << QString("step %1").arg(v); });
        p->onChangedDFUStep(Def::CPU1_DN_APP);
        p->onChangedDFUPctCpu1App(40);
        p->onChangedDFUStep(Def::CPU1_VERIFY);
        p->onChangedDFUPctCpu1Verify(10);
        QCOMPARE(order, QStringList({"step 5", "progress 40", "progress 0", "step 6", "progress 10"}));
        QCOMPARE(m.dFUPctCpu1App(), 40);
        QCOMPARE(m.dFUPctCpu1Verify(), 10);

        p->onChangedDFUPctCpu2Kernel(70);
        p->onChangedDFUPctCpu2Verify(3);
        FirmwareUpdateExDlgModel later;
        QCOMPARE(later.updateStep(), 6);
        QCOMPARE(later.dFUPctCpu1App(), 40);
        QCOMPARE(later.dFUPctCpu2Kernel(), 70);
        // Taken in the worker's order, so the bar shows the last of the six.
        QCOMPARE(later.updateProgress(), 3);
    }

    // "LATEST" stands for the first listed version once the list has come; with no list, or
    // one still on its way, the server's LATEST folder is fetched.
    void latestVersion_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("cpu1Image");
        QTest::newRow("listed") << "listed"
                                << "VALVE_CPU1_R005_FLASH.txt";
        QTest::newRow("empty") << "empty"
                               << "app_cpu01.txt";
        QTest::newRow("pending") << "pending"
                                 << "app_cpu01.txt";
    }
    void latestVersion()
    {
        QFETCH(QString, list);
        QFETCH(QString, cpu1Image);
        mFtp.writeFile("version.txt", list == "empty" ? "" : "R005\r\nR004\r\n");
        FirmwareUpdateExDlgModel m;
        QSignalSpy listed(&m, &FirmwareUpdateExDlgModel::signalEventResultSearchVer);
        QSignalSpy jobs(p, &ValveSProvider::signalCommandFirmwareUpdate);
        QSignalSpy results(&m, &FirmwareUpdateExDlgModel::signalEventResultUpdate);
        m.onCommandSearchVersion();
        QVERIFY(m.isVersionProc());
        if (list != "pending") {
            QTRY_VERIFY(!m.isVersionProc());
            QCOMPARE(m.isErrVersion(), list == "empty");
            QCOMPARE(listed.size(), list == "empty" ? 0 : 1);
        }
        m.onCommandUpdateFromNetwork("/dev/ttyUSB4", "LATEST");
        QVERIFY(m.isUpdating());
        QTRY_COMPARE_WITH_TIMEOUT(jobs.size(), 1, 10000);
        QVERIFY(results.isEmpty());
        const QString ftp = mEnv.baseDir() + "/ftp/";
        QCOMPARE(lastJob(jobs),
                 QVariantList({"/dev/ttyUSB4", 38400, 8, 1, 0, mEnv.baseDir() + "/firmware/kernel_cpu01.txt",
                               mEnv.baseDir() + "/firmware/kernel_cpu02.txt", ftp + cpu1Image,
                               ftp + QString(cpu1Image).replace("CPU1", "CPU2").replace("cpu01", "cpu02")}));
        QCOMPARE(m.updateStep(), 2);
        QVERIFY(m.isUpdating());
        if (list == "listed") {
            // Entries trimmed, the empty last one kept.
            QCOMPARE(m.onCommandGetVersionCount(), 3);
            QCOMPARE(m.onCommandGetVersionName(0), QString("R005"));
            QCOMPARE(m.onCommandGetVersionName(2), QString());
        }
    }

    // A failed download ends the update with its text and starts no transfer.
    void failedDownloadStartsNoTransfer()
    {
        FirmwareUpdateExDlgModel m;
        QSignalSpy jobs(p, &ValveSProvider::signalCommandFirmwareUpdate);
        QSignalSpy results(&m, &FirmwareUpdateExDlgModel::signalEventResultUpdate);
        m.onCommandUpdateFromNetwork("/dev/ttyUSB4", "R999");
        QVERIFY(results.wait(10000));
        QCOMPARE(results.at(0), QVariantList({true, "file download failed"}));
        QVERIFY(!m.isUpdating());
        QVERIFY(jobs.isEmpty());
    }

    // After a good transfer the search runs, and only an answer on the update port (in any
    // spelling of its name) stops it and connects; after a failed one nothing searches.
    void reconnection_data()
    {
        QTest::addColumn<QString>("updatePort");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("connects");
        const QString id = "6124EP44AAAS1A0000000001000000";
        QTest::newRow("A on another port")
            << "/dev/ttyUSB4" << QStringList({"Serial:A:/dev/ttyUSB3:" + id}) << QStringList();
        QTest::newRow("D on the update port")
            << "/dev/ttyUSB4" << QStringList({"Serial:D:/dev/ttyUSB4:"}) << QStringList();
        QTest::newRow("A on the update port")
            << "/dev/ttyUSB4" << QStringList({"Serial:D:/dev/ttyS0:", "Serial:A:/dev/ttyUSB4:" + id})
            << QStringList({"/dev/ttyUSB4"});
        QTest::newRow("the port's short name")
            << "ttyUSB4" << QStringList({"Serial:A:/dev/ttyUSB4:" + id}) << QStringList({"/dev/ttyUSB4"});
        QTest::newRow("too few fields") << "/dev/ttyUSB4" << QStringList({"Serial:A", "Serial"}) << QStringList();
        QTest::newRow("two answers") << "/dev/ttyUSB4"
                                     << QStringList({"Serial:A:/dev/ttyUSB4:" + id, "Serial:A:/dev/ttyUSB4:" + id})
                                     << QStringList({"/dev/ttyUSB4", "/dev/ttyUSB4"});
    }
    void reconnection()
    {
        QFETCH(QString, updatePort);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, connects);
        FirmwareUpdateExDlgModel m;
        QSignalSpy searches(p, &ValveSProvider::signalCommandSearch);
        QSignalSpy stops(p, &ValveSProvider::signalCommandSearchStop);
        QSignalSpy connected(p, &ValveSProvider::signalCommandConnect);
        QSignalSpy results(&m, &FirmwareUpdateExDlgModel::signalEventResultUpdate);
        m.onCommandUpdateFromInternalFile(updatePort);
        QCOMPARE(m.updatePort(), updatePort);
        p->onResultDFU(true, QString());
        QCOMPARE(results.at(0), QVariantList({false, QString()}));
        QVERIFY(!m.isUpdating());
        QCOMPARE(searches.size(), 1);
        p->onSearchedDevice(entries);
        QStringList ports;
        for (const QVariantList &args : connected) {
            QCOMPARE(args.at(0).toInt(), int(ValveConnEnumDef::CONNECT_SERIAL));
            ports << args.at(1).toString();
        }
        QCOMPARE(ports, connects);
        QCOMPARE(stops.size(), connects.size());
    }
    void failedTransferSearchesNothing()
    {
        FirmwareUpdateExDlgModel m;
        QSignalSpy searches(p, &ValveSProvider::signalCommandSearch);
        QSignalSpy results(&m, &FirmwareUpdateExDlgModel::signalEventResultUpdate);
        m.onCommandUpdateFromInternalFile("/dev/ttyUSB4");
        p->onResultDFU(false, "can not connect valve");
        QCOMPARE(results.at(0), QVariantList({true, "can not connect valve"}));
        QVERIFY(searches.isEmpty());
        QVERIFY(!m.isUpdating());
    }

    // mIsReboot is not what the provider had before; only a later progress of exactly 32 sets it.
    void rebootSeenOnlyAfterward()
    {
        p->setLoadProgress(0);
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        FirmwareUpdateExDlgModel m;
        QVERIFY(!m.isReboot());
        p->setLoadProgress(31);
        QVERIFY(!m.isReboot());
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
        QVERIFY(m.isReboot());
        p->setLoadProgress(5);
        QVERIFY(m.isReboot());
        p->setLoadProgress(0);
    }

    // Two writes at once, the second without waiting: local access, then the reset, both the
    // model's own with the status handler first.
    void factoryResetSendsBothWrites()
    {
        FirmwareUpdateExDlgModel m;
        QSignalSpy done(&m, &FirmwareUpdateExDlgModel::signalEventCompletedFactoryReset);
        QSignalSpy failed(&m, &FirmwareUpdateExDlgModel::signalEventFailedFactoryReset);
        p->setLoadProgress(7);
        QVERIFY(done.isEmpty());
        m.onCommandFactoryReset();
        QCOMPARE(mValve->pending(), 2);
        QCOMPARE(mValve->commands(), QStringList({"c:0100", "f:01"}));
        const QList<ValveRequestDto> &sent = mValve->requests();
        QVERIFY(sent.at(0).mProcFunc == &ValveSProvider::staticProcWriteAccess);
        QVERIFY(sent.at(1).mProcFunc == &ValveSProvider::staticProcWrittenFactoryReset);
        for (const ValveRequestDto &r : sent) {
            QVERIFY(r.mPreProcFunc == &ValveSProvider::staticProcReadValveStatus);
            QCOMPARE(r.mRespPrefix, QString());
            QCOMPARE(r.mRespLen, 0);
            QCOMPARE(r.mRequester, static_cast<void *>(&m));
        }
        QCOMPARE(mValve->pumpAll(), 2);
        QVERIFY(failed.isEmpty());
        // Every later change of the load progress reports the reset complete, whatever the value.
        p->setLoadProgress(0);
        p->setLoadProgress(9);
        QCOMPARE(done.size(), 2);
        p->setLoadProgress(0);
    }

    // A refusal or a failed exchange of either write is reported with its text; replies to an
    // earlier round reach nobody.
    void factoryResetRefusals_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("both taken") << QByteArray("f:") << Reply::Answer << QStringList();
        QTest::newRow("reset refused") << QByteArray("f:01") << Reply::Refuse << QStringList({"E:000020"});
        QTest::newRow("access refused") << QByteArray("c:01") << Reply::Refuse << QStringList({"E:000020"});
        QTest::newRow("access exchange failed") << QByteArray("c:01") << Reply::Fail << QStringList({"protocol error"});
    }
    void factoryResetRefusals()
    {
        QFETCH(QByteArray, head);
        QFETCH(Reply, reply);
        QFETCH(QStringList, errors);
        FirmwareUpdateExDlgModel m;
        QSignalSpy failed(&m, &FirmwareUpdateExDlgModel::signalEventFailedFactoryReset);
        mValve->script(head, reply, -1);
        m.onCommandFactoryReset();
        m.onCommandFactoryReset();
        QCOMPARE(mValve->pumpAll(), 4);
        QStringList seen;
        for (const QVariantList &args : failed)
            seen << args.at(0).toString();
        QCOMPARE(seen, errors);
    }

    // Going away stops the search and deletes the downloaded images; nothing reloads or
    // reconnects. The program folder's images stay.
    void destruction()
    {
        mEnv.writeFile("qfcpua.dll", "kept");
        auto m = std::make_unique<FirmwareUpdateExDlgModel>();
        QSignalSpy jobs(p, &ValveSProvider::signalCommandFirmwareUpdate);
        m->onCommandUpdateFromNetwork("/dev/ttyUSB4", "R005");
        QTRY_COMPARE_WITH_TIMEOUT(jobs.size(), 1, 10000);
        const QString image = mEnv.baseDir() + "/ftp/VALVE_CPU1_R005_FLASH.txt";
        QVERIFY(QFile::exists(image));
        m->onCommandUpdateFromInternalFile("/dev/ttyUSB4");
        QSignalSpy stops(p, &ValveSProvider::signalCommandSearchStop);
        QSignalSpy connects(p, &ValveSProvider::signalCommandConnect);
        QSignalSpy requests(p, &ValveSProvider::signalCommandRequest);
        m.reset();
        QCOMPARE(stops.size(), 1);
        QVERIFY(connects.isEmpty());
        QVERIFY(requests.isEmpty());
        QVERIFY(!QFile::exists(image));
        QVERIFY(!QFile::exists(mEnv.baseDir() + "/ftp/VALVE_CPU2_R005_FLASH.txt"));
        QVERIFY(QFile::exists(mEnv.baseDir() + "/qfcpua.dll"));
    }

    // The port of the connection just released: the text before the last four fields.
    void selectedPort_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("port");
        QTest::newRow("connected") << true << false << "/dev/pts/3-38400-7-1-E"
                                   << "/dev/pts/3";
        QTest::newRow("retrying") << false << true << "/dev/pts/3-38400-7-1-E"
                                  << "/dev/pts/3";
        QTest::newRow("a name with dashes") << true << false << "/dev/serial/by-id/usb-FTDI-if00-port0-38400-7-1-E"
                                            << "/dev/serial/by-id/usb-FTDI-if00-port0";
        QTest::newRow("down") << false << false << "/dev/pts/3-38400-7-1-E"
                              << "";
    }
    void selectedPort()
    {
        QFETCH(bool, connected);
        QFETCH(bool, retry);
        QFETCH(QString, info);
        QFETCH(QString, port);
        p->onResultConnect(true, info);
        p->onChangedIsConnecting(connected, retry);
        FirmwareUpdateExDlgModel m;
        QCOMPARE(m.onCommandGetSelComPort(), port);
        p->onChangedIsConnecting(false, false);
    }

    // The lists answer "" outside their ends; the port list is the device search's.
    void listEdges()
    {
        qputenv("VALVE_EXTRA_PORTS", "/dev/pts/77:/dev/pts/78");
        FirmwareUpdateExDlgModel m;
        m.onCommandSearchComPort();
        const int ports = m.onCommandGetComPortCount();
        QVERIFY(ports >= 2);
        QCOMPARE(m.onCommandGetComPortName(ports - 1), QString("/dev/pts/78"));
        QCOMPARE(m.onCommandGetComPortName(-1), QString());
        QCOMPARE(m.onCommandGetComPortName(ports), QString());
        m.onReadedVer({" R007 ", "R006"});
        QCOMPARE(m.onCommandGetVersionCount(), 2);
        QCOMPARE(m.onCommandGetVersionName(0), QString("R007"));
        QCOMPARE(m.onCommandGetVersionName(-1), QString());
        QCOMPARE(m.onCommandGetVersionName(2), QString());
        qunsetenv("VALVE_EXTRA_PORTS");
    }
};

QTEST_MAIN(TestFirmwareUpdateDlg)
#include "tst_firmwareupdatedlg.moc"
