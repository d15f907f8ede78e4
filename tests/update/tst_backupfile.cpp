// The settings backup's command list for every interface and probe outcome, the rule that
// turns a reply into a value, and the backup file's writer and checked reader.
#include "command/ValveEnumDef.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "update/BackupCommandList.h"
#include "update/BackupFile.h"

#include <QtTest>

using namespace BackupCommandList;
using R = BackupCommandRecord;

namespace {

QStringList reads(const QList<R> &records)
{
    QStringList out;
    for (const R &r : records)
        out << r.readCommand;
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;

    QString write(const QString &name, const QByteArray &content) { return mEnv.writeFile(name, content); }

private slots:
    // The interface group by the cached interface type, and the whole list for each outcome of
    // the two probes.
    void exportList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<R>("first");
        QTest::addColumn<R>("last");
        const R i20("i:20", "", "s:20"), i21("i:21", "", "s:21"), i22("i:22", "", "s:22");
        QTest::newRow("logic (initial)") << int(ValveEnumDef::INTERFACE_LOGIC) << 1 << i20 << i20;
        QTest::newRow("rs232") << int(ValveEnumDef::INTERFACE_RS232) << 2 << i20 << i21;
        QTest::newRow("rs232 analog") << int(ValveEnumDef::INTERFACE_RS232_WITH_ANALOGOUTPUT) << 2 << i20 << i21;
        QTest::newRow("devicenet") << int(ValveEnumDef::INTERFACE_DEVICENET) << 11 << R("a:72500001", "", "a:72500101")
                                   << R("i:2611", "", "s:2611");
        const R ip("a:7302ATg04", "a:7302", "a:7302AT04");
        QTest::newRow("ethernet") << int(ValveEnumDef::INTERFACE_ETHERNET) << 9 << ip << i21;
        QTest::newRow("ethernet analog") << int(ValveEnumDef::INTERFACE_ETHERNET_WITH_ANALOGOUTPUT) << 9 << ip << i21;
        for (int t : {int(ValveEnumDef::INTERFACE_RS485), int(ValveEnumDef::INTERFACE_RS485_WITH_ANALOGOUTPUT),
                      int(ValveEnumDef::INTERFACE_RS485_HV), int(ValveEnumDef::INTERFACE_RS485_HV_WITH_ANALOGOUTPUT)})
            QTest::newRow(qPrintable(QString("rs485 %1").arg(t))) << t << 3 << i20 << i22;
        QTest::newRow("ethercat") << int(ValveEnumDef::INTERFACE_ETHERCAT) << 26 << R("i:2601", "", "s:2601")
                                  << R("i:2411", "", "s:2411");
        for (int t : {10, 11, 12, 16, 17, 18, 0, 5, 13, 42})
            QTest::newRow(qPrintable(QString("other %1").arg(t))) << t << 1 << i20 << i20;
    }
    void exportList()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(R, first);
        QFETCH(R, last);
        const QList<R> group = interfaceRecords(type);
        QCOMPARE(group.size(), count);
        QCOMPARE(group.first(), first);
        QCOMPARE(group.last(), last);
        for (bool sensor : {true, false}) {
            for (bool control : {true, false}) {
                const QList<R> list = BackupCommandList::exportList(type, sensor, control);
                const int sensors = sensor ? 37 : 2;
                const int controllers = control ? 16 : 1;
                QCOMPARE(list.size(), 112 + count + sensors + controllers);
                QCOMPARE(list.first(), R("i:04", "", "s:04"));
                QCOMPARE(list.at(111), R("j:07", "", "J:07"));
                QCOMPARE(list.mid(112, count), group);
                const R firstSensor = sensor ? R("i:12000", "", "s:12000") : R("i:01", "", "s:01");
                const R lastSensor = sensor ? R("i:12002", "", "s:12002") : R("j:00", "", "J:00");
                QCOMPARE(list.at(112 + count), firstSensor);
                QCOMPARE(list.at(112 + count + sensors - 1), lastSensor);
                QCOMPARE(list.at(112 + count + sensors), control ? R("i:02Z00", "", "s:02Z00") : R("i:02", "", "s:02"));
                QCOMPARE(list.last(), control ? R("i:02C03", "", "s:02C03") : R("i:02", "", "s:02"));
                for (const R &r : list)
                    QVERIFY(r.value.isEmpty());
            }
        }
    }

    void baseAndProbeGroups()
    {
        const QStringList base = reads(baseRecords());
        QCOMPARE(base.mid(0, 8), QStringList({"i:04", "j:01", "j:02", "j:03", "j:04", "j:05", "j:06", "u:000"}));
        QCOMPARE(base.mid(109), QStringList({"u:102", "u:103", "j:07"}));
        QCOMPARE(baseRecords().at(49).writeCommand, QString("d:042"));
        // EtherCAT items: data type and range of each item in turn.
        QCOMPARE(reads(interfaceRecords(ValveEnumDef::INTERFACE_ETHERCAT)).mid(2, 5),
                 QStringList({"i:2300", "i:2400", "i:2301", "i:2401", "i:2302"}));
        const QStringList sensors = reads(sensorRecords(true));
        QCOMPARE(sensors.mid(0, 4), QStringList({"i:12000", "i:12121", "i:12120", "i:12110"}));
        QCOMPARE(sensors.mid(16, 3), QStringList({"i:12116", "i:12221", "i:12220"}));
        QCOMPARE(sensors.mid(32), QStringList({"i:12216", "i:12001", "i:12003", "i:12004", "i:12002"}));
        QCOMPARE(reads(controllerRecords(true)),
                 QStringList({"i:02Z00", "i:02A04", "i:02A05", "i:02A00", "i:02A01", "i:02A02", "i:02B04", "i:02B05",
                              "i:02B01", "i:02B02", "i:02B03", "i:02C04", "i:02C05", "i:02C01", "i:02C02", "i:02C03"}));
        QCOMPARE(BackupCommandList::exportList(ValveEnumDef::INTERFACE_DEVICENET, true, true).size(), 176);
    }

    void valueRule_data()
    {
        QTest::addColumn<R>("record");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("value");
        const R setup("i:04", "", "s:04");
        const int stored = int(ReadResult::Stored);
        QTest::newRow("plain") << setup << "i:0410010031" << false << stored << "10010031";
        QTest::newRow("untrimmed") << setup << "i:04 1 " << false << stored << " 1 ";
        QTest::newRow("ethernet prefix") << R("a:7302ATg04", "a:7302", "a:7302AT04") << "a:7302192.168.1.20" << false
                                         << stored << "192.168.1.20";
        QTest::newRow("read command alone") << setup << "i:04" << false << stored << "";
        QTest::newRow("refused") << setup << "E:000020" << true << int(ReadResult::Skipped) << "skip";
        QTest::newRow("another head") << setup << "i:0210000" << false << int(ReadResult::NotItsReply) << "";
        QTest::newRow("short") << setup << "i:" << false << int(ReadResult::NotItsReply) << "";
    }
    void valueRule()
    {
        QFETCH(R, record);
        QFETCH(QString, reply);
        QFETCH(bool, refused);
        QFETCH(int, result);
        QFETCH(QString, value);
        QCOMPARE(int(storeReply(record, reply, refused)), result);
        QCOMPARE(record.value, value);
    }

    // The lines of the answered records, in order: no header, no "skip", UTF-8 and LF.
    void goldenFile()
    {
        QList<R> records {R("i:04", "", "s:04"), R("i:01", "", "s:01"), R("j:00", "", "J:00"),
                          R("a:7302ATg04", "a:7302", "a:7302AT04"), R("u:042", "", "d:042")};
        storeReply(records[0], "i:0410010031", false);
        storeReply(records[1], "E:000020", true);
        storeReply(records[2], "j:00", false);
        storeReply(records[3], "a:7302192.168.1.20 ", false);
        storeReply(records[4], "u:042", false);
        const QByteArray golden = readAll(QFINDTESTDATA("../data/backup_small_answered_refused_bare.txt"));
        QCOMPARE(BackupFile::format(records), golden);
        const QString path = mEnv.baseDir() + "/new/deeper/still/backup.txt";
        QVERIFY(BackupFile::save(path, golden));
        QCOMPARE(readAll(path), golden);
        QCOMPARE(BackupFile::format({}), QByteArray());
        QCOMPARE(BackupFile::defaultPath(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                 mEnv.baseDir() + "/setting_backup_2026-03-04-05-06-07.txt");
    }

    // A save that fails leaves an earlier file of that name as it was.
    void failedSave_data()
    {
        QTest::addColumn<bool>("openFails");
        QTest::newRow("folder cannot be made") << true;
        QTest::newRow("write fails part-way") << false;
    }
    void failedSave()
    {
        QFETCH(bool, openFails);
        const QByteArray before = "s:0410010031\n";
        const QString existing = write("keep/backup.txt", before);
        const QByteArray content = QByteArray(200, 'x') + '\n';
        QString error;
        if (openFails) {
            QVERIFY(!BackupFile::save(existing + "/inside/backup.txt", content, &error));
        } else {
            const FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            QVERIFY(!BackupFile::save(existing, content, &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(existing), before);
        QCOMPARE(QDir(mEnv.baseDir() + "/keep").entryList(QDir::Files | QDir::Hidden), QStringList({"backup.txt"}));
    }

    // A file is sent only when all its lines are settings of this valve; blank lines are skipped.
    void reader_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("foreignLine");
        const int logic = ValveEnumDef::INTERFACE_LOGIC;
        const int dnet = ValveEnumDef::INTERFACE_DEVICENET;
        QTest::newRow("empty") << logic << QByteArray() << QStringList() << 0;
        QTest::newRow("trailing LF") << logic << QByteArray("s:04100\nJ:01x\n") << QStringList({"s:04100", "J:01x"})
                                     << 0;
        QTest::newRow("CR LF") << logic << QByteArray("s:04100\r\nJ:01x\r\n") << QStringList({"s:04100", "J:01x"}) << 0;
        QTest::newRow("blank lines inside")
            << logic << QByteArray("s:04100\n\n  \nd:0031\n") << QStringList({"s:04100", "d:0031"}) << 0;
        QTest::newRow("cut in its value")
            << logic << QByteArray("s:04100\nJ:011") << QStringList({"s:04100", "J:011"}) << 0;
        QTest::newRow("both probe outcomes") << logic << QByteArray("s:01x\nJ:00x\ns:12000 1\ns:02x\ns:02Z001\n")
                                             << QStringList({"s:01x", "J:00x", "s:12000 1", "s:02x", "s:02Z001"}) << 0;
        QTest::newRow("factory reset") << logic << QByteArray("s:04100\nf:01\n") << QStringList() << 2;
        QTest::newRow("motion") << logic << QByteArray("O:\ns:04100\n") << QStringList() << 1;
        QTest::newRow("read command") << logic << QByteArray("i:04\n") << QStringList() << 1;
        QTest::newRow("cut inside its command") << logic << QByteArray("s:04100\ns:0") << QStringList() << 2;
        QTest::newRow("devicenet on logic") << logic << QByteArray("s:20x\na:72500101x\n") << QStringList() << 2;
        QTest::newRow("devicenet on devicenet")
            << dnet << QByteArray("s:2601x\na:72500101x\n") << QStringList({"s:2601x", "a:72500101x"}) << 0;
        QTest::newRow("ethernet on devicenet") << dnet << QByteArray("\na:7302AT04x\n") << QStringList() << 2;
        QTest::newRow("ethercat on rs232")
            << int(ValveEnumDef::INTERFACE_RS232) << QByteArray("s:21x\ns:2300x\n") << QStringList() << 2;
        QTest::newRow("escape in a value") << logic << QByteArray("s:04100\ns:20\x1b[2J\n") << QStringList() << 2;
        QTest::newRow("tab on a blank line") << logic << QByteArray("s:04100\n\t\n") << QStringList() << 2;
        QTest::newRow("NUL before a foreign line") << logic << QByteArray("s:04100\nJ:01\0x\n", 15) + "f:01\n"
                                                   << QStringList() << 2;
    }
    void reader()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(int, foreignLine);
        QStringList read;
        QVERIFY(BackupFile::readLines(write("in.txt", content), &read));
        const BackupFile::Settings settings = BackupFile::settingLines(read, type);
        QCOMPARE(settings.lines, lines);
        QCOMPARE(settings.foreignLine, foreignLine);
    }

    void missingFile()
    {
        QStringList lines {"left over"};
        QVERIFY(!BackupFile::readLines(mEnv.baseDir() + "/none.txt", &lines));
        QVERIFY(lines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
