// The backup and restore model at the provider's boundary, where single replies are easy to
// script: probes that fail, a reply of another setting, every read or line refused, the checked
// import and the default file name.
#include "dialog/DialogTestDriver.h"
#include "update/AdvancedToolBackupNRestoreDlgModel.h"
#include "update/BackupCommandList.h"

#include <QtTest>

using DialogTestDriver::answerUntil;
using Model = AdvancedToolBackupNRestoreDlgModel;

class TestBackupNRestoreDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    TestEnvironment mFiles;

    bool runToReady(Model &m)
    {
        // A whole export is over a hundred step periods, 100 ms each where tests cannot shorten them.
        return answerUntil(
            *mFix.valve, [&] { return m.step() == Model::StepReady; }, 30000);
    }
    int listSize(bool sensor, bool control) const
    {
        return BackupCommandList::exportList(mFix.p->interface(), sensor, control).size();
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // With no answer to the probe an export asks again and again, showing 0 and the failure;
    // a restore ends at its first line.
    void failedExchanges()
    {
        mFix.valve->fail("");
        Model m;
        m.onCommandExportSetting();
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->countSent("i:12000") >= 4; }));
        QCOMPARE(m.step(), int(Model::StepSensorProbe));
        QCOMPARE(m.progress(), 0);
        QCOMPARE(m.strStatus(), QString("export"));
        QCOMPARE(m.errMsg(), QString("protocol error"));
        QCOMPARE(mFix.valve->sent.count("i:12000"), mFix.valve->sent.size());

        Model r;
        QSignalSpy written(&r, &Model::signalEventWrittenSettingToValve);
        r.onCommandImportSetting(mFiles.writeFile("two.txt", "s:0410010031\nJ:07112210000000000000000000\n"));
        QVERIFY(runToReady(r));
        QCOMPARE(r.errMsg(), QString("communication error"));
        QCOMPARE(mFix.valve->countSent("s:0410010031"), 1);
        QCOMPARE(mFix.valve->countSent("J:07112210000000000000000000"), 0);
        QCOMPARE(written.count(), 0);
    }

    // A reply that is another setting's ends the export as a failed exchange does.
    void replyOfAnotherSetting()
    {
        mFix.valve->refuse("j:03", "i:0210000");
        Model m;
        QSignalSpy completed(&m, &Model::signalEventCompletedExport);
        m.onCommandExportSetting();
        QVERIFY(runToReady(m));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(m.errMsg(), QString("communication error"));
        QCOMPARE(m.records().at(3).value, QString());
        QCOMPARE(mFix.valve->sent.last(), QString("j:03"));
    }

#ifdef VALVE_TEST_SEAMS
    // Every read refused: the export completes and gives an empty file. Every line refused: the
    // restore goes through the file but ends as failed, with the count and the first one.
    // A whole export: at the test step period only.
    void everythingRefused()
    {
        mFix.valve->refuse("");
        Model m;
        QSignalSpy completed(&m, &Model::signalEventCompletedExport);
        m.onCommandExportSetting();
        QVERIFY(runToReady(m));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(m.records().size(), listSize(false, false));
        const QString path = mFiles.baseDir() + "/empty.txt";
        m.onCommandSaveFile(path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.size(), 0);

        QSignalSpy written(&m, &Model::signalEventWrittenSettingToValve);
        m.onCommandImportSetting(mFiles.writeFile("lines.txt", "\ns:0410010031\nd:042 1\n"));
        QVERIFY(runToReady(m));
        QCOMPARE(written.count(), 0);
        QCOMPARE(mFix.valve->countSent("d:042 1"), 1);
        QCOMPARE(m.errMsg(), QString("2 of 2 settings were refused; first: line 2"));
        QCOMPARE(m.strStatus(), QString("ready"));
    }
#endif

    // A file that cannot be read or holds anything but this valve's settings sends nothing.
    void importRefused_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty name: no file
        QTest::addColumn<QString>("errMsg");
        QTest::newRow("missing") << QByteArray() << "File read failed.";
        QTest::newRow("empty") << QByteArray("") << "No settings in file.";
        QTest::newRow("blank lines only") << QByteArray("\n \r\n") << "No settings in file.";
        QTest::newRow("factory reset") << QByteArray("s:0410010031\n\nf:01\n")
                                       << "Line 3 is not a setting of this valve.";
        QTest::newRow("no backup") << QByteArray("hello\n") << "Line 1 is not a setting of this valve.";
        QTest::newRow("another module") << QByteArray("s:0410010031\na:7302AT04192.168.0.9\n")
                                        << "Line 2 is not a setting of this valve.";
        // A CR or NUL inside a line would reach the valve as a line end or noise.
        QTest::newRow("CR inside a line")
            << QByteArray("s:0410010031\nJ:07112210000\r000000000000000\n") << "Line 2 is not a setting of this valve.";
        QTest::newRow("NUL inside a line") << QByteArray("s:0410010031\nd:042 00\0"
                                                         "00ABCD\nf:01\n",
                                                         34)
                                           << "Line 2 is not a setting of this valve.";
    }
    void importRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errMsg);
        Model m;
        const QString path = QTest::currentDataTag() == QByteArray("missing") ? mFiles.baseDir() + "/none.txt"
                                                                              : mFiles.writeFile("in.txt", content);
        m.onCommandImportSetting(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m.errMsg(), errMsg);
        QCOMPARE(m.step(), int(Model::StepReady));
        QCOMPARE(m.strStatus(), QString("ready"));
        QVERIFY(m.importLines().isEmpty());
        QVERIFY(!m.isStepTimerActive());
        QVERIFY(mFix.valve->requests().isEmpty());
    }

    // An empty path saves under the base folder with the local time in the name; a folder that
    // cannot be made is reported and nothing is signalled.
    void saveNames()
    {
        Model m;
        m.setClockForTest([] { return QDateTime(QDate(2026, 12, 29), QTime(8, 5, 9)); });
        QSignalSpy toFile(&m, &Model::signalEventWrittenSettingToFile);
        m.onCommandSaveFile(QString());
        QCOMPARE(toFile.count(), 1);
        QVERIFY(QFile::exists(mFiles.baseDir() + "/setting_backup_2026-12-29-08-05-09.txt"));
        QCOMPARE(m.errMsg(), QString());

        const QString blocker = mFiles.writeFile("blocker", "x");
        m.onCommandSaveFile(QUrl::fromLocalFile(blocker + "/sub/backup.txt").toString());
        QCOMPARE(toFile.count(), 1);
        QCOMPARE(m.errMsg(), QString("File save failed."));
    }
};

QTEST_GUILESS_MAIN(TestBackupNRestoreDlg)
#include "tst_backupnrestoredlg.moc"
