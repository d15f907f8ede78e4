// The simulated valve answers every read of the settings backup for each interface module it
// presents, takes every line of the backup back, and then reads the same values again.
#include "sim/ValveSimModel.h"
#include "update/BackupCommandList.h"
#include "update/BackupFile.h"

#include <QtTest>

using namespace BackupCommandList;

class TestBackupSim : public QObject
{
    Q_OBJECT

private slots:
    void everyReadAnsweredAndRestored_data()
    {
        QTest::addColumn<QByteArray>("module");
        for (const char *m : {"logic", "rs232", "rs485", "ethernet", "devicenet", "profibus", "ethercat"})
            QTest::newRow(m) << QByteArray(m);
    }
    void everyReadAnsweredAndRestored()
    {
        QFETCH(QByteArray, module);
        ValveSimModel valve;
        QVERIFY(simSetInterface(valve.state().config, module));
        const int type = simInterfaceCode(module);
        // Both probes answered, and the basic records a valve that refuses them would give.
        QList<BackupCommandRecord> records =
            exportList(type, true, true) + sensorRecords(false) + controllerRecords(false);
        auto readAll = [&]() {
            QStringList failures;
            for (BackupCommandRecord &r : records) {
                const QByteArray reply = valve.reply(r.readCommand.toLatin1(), 0);
                if (storeReply(r, QString::fromLatin1(reply), false) != ReadResult::Stored)
                    failures << r.readCommand + " -> " + reply;
            }
            return failures;
        };
        QStringList failures = readAll();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        const QList<BackupCommandRecord> backup = records;

        const QStringList lines = QString::fromUtf8(BackupFile::format(backup)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), backup.size());
        for (const QString &line : lines) {
            const QByteArray reply = valve.reply(line.toLatin1(), 0);
            QVERIFY2(!reply.isEmpty() && !reply.startsWith("E:"), qPrintable(line + " -> " + reply));
        }
        failures = readAll();
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        for (int i = 0; i < records.size(); ++i)
            QVERIFY2(records.at(i).value == backup.at(i).value,
                     qPrintable(records.at(i).readCommand + ": " + records.at(i).value + " != " + backup.at(i).value));
    }

    // The probes are answered by default and refused through the per-read knob.
    void probesRefusable()
    {
        ValveSimModel valve;
        for (const QByteArray &probe : {QByteArray("i:12000"), QByteArray("i:02Z00")}) {
            QVERIFY(valve.reply(probe, 0).startsWith(probe));
            valve.state().config.refuseReads.insert(probe);
            QCOMPARE(valve.reply(probe, 0), QByteArray("E:000020"));
        }
    }
};

QTEST_GUILESS_MAIN(TestBackupSim)
#include "tst_backupsim.moc"
