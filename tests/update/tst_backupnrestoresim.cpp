// The backup and restore model through the real chain against the simulated valve (a DeviceNet
// valve with both extended groups: 176 records): the export's requests and progress, refused
// probes and reads, a valve that falls silent, other requesters' custom requests, the restore,
// and a backup that gives the valve its settings back.
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "sim/ValveSimulator.h"
#include "support/SimChain.h"
#include "support/TestEnvironment.h"
#include "update/AdvancedToolBackupNRestoreDlgModel.h"
#include "update/BackupCommandList.h"
#include "update/BackupFile.h"

#include <QtTest>

#include <memory>

using Model = AdvancedToolBackupNRestoreDlgModel;
using DialogTestDriver::Fixture;

namespace {

bool isReady(const Model &m)
{
    return m.step() == Model::StepReady;
}

// Runs the event loop until the model is ready, woken by its status texts: a step costs its
// exchange and the step period, with no test sleep between the steps.
bool waitReady(const Model &m, int timeoutMs = 30000)
{
    QSignalSpy status(&m, &Model::signalEventChangedStrStatus);
    const QDeadlineTimer deadline(timeoutMs);
    while (!isReady(m) && !deadline.hasExpired())
        status.wait(int(std::max<qint64>(deadline.remainingTime(), 1)));
    return isReady(m);
}

#ifdef VALVE_TEST_SEAMS
QStringList readsOf(const QList<BackupCommandRecord> &records)
{
    QStringList out;
    for (const BackupCommandRecord &r : records)
        out << r.readCommand;
    return out;
}

QStringList valuesOf(const QList<BackupCommandRecord> &records)
{
    QStringList out;
    for (const BackupCommandRecord &r : records)
        out << r.value;
    return out;
}
#endif

} // namespace

class TestBackupNRestoreSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ValveSimulator> mSim;

    // The requests since index from, without the status polls.
    QStringList requestsSince(int from) const
    {
        QStringList out;
        for (const QByteArray &line : mSim->requests().mid(from))
            if (!line.startsWith("x:10"))
                out << QString::fromLatin1(line.trimmed());
        return out;
    }

    // A whole export; true when it completed.
    bool exportAll(Model &m)
    {
        QSignalSpy completed(&m, &Model::signalEventCompletedExport);
        m.onCommandExportSetting();
        return waitReady(m) && completed.count() == 1;
    }

    QString restore(Model &m, const QByteArray &content)
    {
        QSignalSpy written(&m, &Model::signalEventWrittenSettingToValve);
        m.onCommandImportSetting(mEnv.writeFile("restore.txt", content));
        if (!waitReady(m))
            return "not ready";
        return written.count() == 1 ? QString() : m.errMsg();
    }

private slots:
    void initTestCase()
    {
        p = chainProvider(mEnv);
        mSim = std::make_unique<ValveSimulator>();
        mSim->withState([](SimValveState &s) { simSetInterface(s.config, "devicenet"); });
        QVERIFY(startAndLoad(p, *mSim));
        QCOMPARE(p->interface(), int(ValveEnumDef::INTERFACE_DEVICENET));
    }
    void init() { Fixture::setStepPeriod(1); }
    void cleanup()
    {
        Fixture::setStepPeriod(0);
        mSim->clearReplyOverrides();
        mSim->withState([](SimValveState &s) {
            s.config.refuseReads.clear();
            s.config.silentReads.clear();
            s.config.shortSetPointReads = false;
        });
    }
    void cleanupTestCase()
    {
        p->stop();
        mSim.reset();
    }

#ifdef VALVE_TEST_SEAMS
    // The whole exports (176 records at a time) run at the test step period only.

    // Opening sends nothing; an export asks both probes, then every record in the list's order,
    // each request a step period after the previous reply; the progress is 0 through the probes
    // and follows the records read.
    void exportBothProbes()
    {
        Fixture::setStepPeriod(0);
        const int opened = mSim->requestCount();
        Model m;
        QCOMPARE(m.strStatus(), QString("ready"));
        QCOMPARE(m.progress(), 100);
        QVERIFY(!m.isStepTimerActive());

        QList<int> progressAfterReply;
        connect(p, &ValveSProvider::signalEventReadedSensorExSelection, &m,
                [&](const ValveResponseSimpleValueDto &) { progressAfterReply << m.progress(); });
        connect(p, &ValveSProvider::signalEventReadedSelControlMode, &m,
                [&](const ValveResponseSelControlModeDto &) { progressAfterReply << m.progress(); });
        connect(p, &ValveSProvider::signalEventWrittenCustomRequest, &m, [&](const ValveResponseDto &) {
            progressAfterReply << m.progress();
            // The pace is checked on the first requests; the rest run fast.
            if (progressAfterReply.size() == 4)
                Fixture::setStepPeriod(1);
        });
        QSignalSpy completed(&m, &Model::signalEventCompletedExport);
        m.onCommandExportSetting();
        QCOMPARE(m.stepTimerInterval(), 100);
        QCOMPARE(m.strStatus(), QString("export"));
        QCOMPARE(m.progress(), 0);
        QVERIFY(waitReady(m));
        QCOMPARE(completed.count(), 1);

        const QList<BackupCommandRecord> list =
            BackupCommandList::exportList(ValveEnumDef::INTERFACE_DEVICENET, true, true);
        QCOMPARE(list.size(), 176);
        QCOMPARE(requestsSince(opened), QStringList({"i:12000", "i:02Z00"}) + readsOf(list));
        QCOMPARE(readsOf(m.records()), readsOf(list));
        QCOMPARE(progressAfterReply.size(), 178);
        QCOMPARE(progressAfterReply.mid(0, 3), QList<int>({0, 0, 0}));
        QCOMPARE(progressAfterReply.at(2 + 88 - 1), 50);
        QCOMPARE(progressAfterReply.last(), 100);
        QCOMPARE(m.records().at(0).value, QString("10010031"));

        // The first requests went out no sooner than a step period after the previous reply.
        const QList<qint64> times = mSim->requestTimesMs();
        QList<qint64> own;
        for (int i = opened; i < times.size(); ++i)
            if (!mSim->requests().at(i).startsWith("x:10"))
                own << times.at(i);
        for (int i = 1; i < 3; ++i)
            QVERIFY2(own.at(i) - own.at(i - 1) >= 90, qPrintable(QString::number(own.at(i) - own.at(i - 1))));

        const QString path = mEnv.baseDir() + "/out/backup.txt";
        QSignalSpy toFile(&m, &Model::signalEventWrittenSettingToFile);
        m.onCommandSaveFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(toFile.count(), 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        QCOMPARE(content, BackupFile::format(m.records()));
        QCOMPARE(m.strStatus(), QString("%1 settings saved in backup.txt").arg(content.count('\n')));
    }

    // Refused probes choose the basic records; refused reads are left out of the file.
    void refusals()
    {
        mSim->withState([](SimValveState &s) {
            s.config.refuseReads = {"i:12000", "i:02Z00", "u:042", "j:07", "i:02"};
        });
        Model m;
        QVERIFY(exportAll(m));
        const QList<BackupCommandRecord> list =
            BackupCommandList::exportList(ValveEnumDef::INTERFACE_DEVICENET, false, false);
        QCOMPARE(readsOf(m.records()), readsOf(list));
        // The refusal of the last probe stays shown; refused records are not reported.
        QCOMPARE(m.errMsg(), QString("E:000020"));
        QStringList skipped;
        for (const BackupCommandRecord &r : m.records())
            if (r.value == "skip")
                skipped << r.readCommand;
        QCOMPARE(skipped, QStringList({"u:042", "j:07", "i:02"}));
        const QByteArray file = BackupFile::format(m.records());
        QCOMPARE(file.count('\n'), list.size() - 3);
        QVERIFY(!file.contains("d:042") && !file.contains("skip") && file.contains("d:041"));
    }
#endif

    // A valve that falls silent mid-export ends it: no completion, nothing more sent.
    void silentMidExport()
    {
        mSim->withState([](SimValveState &s) { s.config.silentReads = {"u:050"}; });
        const int opened = mSim->requestCount();
        Model m;
        QSignalSpy completed(&m, &Model::signalEventCompletedExport);
        m.onCommandExportSetting();
        QVERIFY(waitReady(m));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(m.errMsg(), QString("communication error"));
        QCOMPARE(m.strStatus(), QString("ready"));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(requestsSince(opened).last(), QString("u:050"));
        QVERIFY(!requestsSince(opened).contains("u:051"));

        // The valve speaks again: the link takes its next line for the reply the silent read still
        // owed and asks once more. Answered, it owes nothing, and the next test starts clean.
        mSim->withState([](SimValveState &s) { s.config.silentReads.clear(); });
        QObject probe;
        QSignalSpy written(p, &ValveSProvider::signalEventWrittenCustomRequest);
        p->customCommand("i:04", &probe, 0);
        QVERIFY(written.wait());
        const ValveResponseDto answer = written.first().first().value<ValveResponseDto>();
        QVERIFY(answer.mRequester == &probe && answer.mIsSucc);
    }

#ifdef VALVE_TEST_SEAMS
    // Custom requests of another requester, answered while an export runs, change nothing.
    void otherRequesterMeanwhile()
    {
        Model clean;
        QVERIFY(exportAll(clean));
        QObject other;
        Model m;
        int sentByOther = 0;
        connect(p, &ValveSProvider::signalEventWrittenCustomRequest, &other, [&](const ValveResponseDto &dto) {
            if (dto.mRequester == &m && sentByOther < 20) {
                ++sentByOther;
                p->customCommand("i:04", &other, 0);
            }
        });
        QVERIFY(exportAll(m));
        QCOMPARE(sentByOther, 20);
        QCOMPARE(m.records(), clean.records());
    }
#endif

    // The lines go out unchanged and in order; a refused one is passed over but makes the
    // restore fail, naming it by its line in the file; a silent valve stops the restore at its line.
    void restoreLines()
    {
        const QByteArray file = "s:0410010031\n\nJ:07112210000000000000000000\nd:04200000042\ns:02Z001\r\n";
        const QStringList lines = {"s:0410010031", "J:07112210000000000000000000", "d:04200000042", "s:02Z001"};
        mSim->setReplyOverride("d:042", "E:000020");
        int opened = mSim->requestCount();
        Model m;
        QCOMPARE(restore(m, file), QString("1 of 4 settings were refused; first: line 4"));
        QCOMPARE(requestsSince(opened), lines);
        QCOMPARE(m.strStatus(), QString("ready"));

        mSim->clearReplyOverrides();
        QCOMPARE(restore(m, file), QString());
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.strStatus(), QString("4 settings restored"));

        mSim->setReplyOverride("J:07", "");
        opened = mSim->requestCount();
        QCOMPARE(restore(m, file), QString("communication error"));
        // The link asks a silent valve twice before it gives up.
        QCOMPARE(requestsSince(opened), lines.mid(0, 2) << lines.at(1));
        QCOMPARE(m.progress(), 100);
    }

#ifdef VALVE_TEST_SEAMS
    // Back up, change the valve, restore: its reads give the backed-up values again, the set
    // points too when their read answers position and pressure alone.
    void backupChangeRestore_data()
    {
        QTest::addColumn<bool>("shortSetPoints");
        QTest::newRow("set points read as written") << false;
        QTest::newRow("set points read without the zeros") << true;
    }
    void backupChangeRestore()
    {
        QFETCH(bool, shortSetPoints);
        mSim->withState([&](SimValveState &s) { s.config.shortSetPointReads = shortSetPoints; });
        Model m;
        QVERIFY(exportAll(m));
        const QList<BackupCommandRecord> backup = m.records();
        const QString path = mEnv.baseDir() + "/roundtrip.txt";
        m.onCommandSaveFile(path);

        const int requested = mSim->requestCount();
        for (const QByteArray &change :
             {QByteArray("s:0410020041"), QByteArray("J:01000123450000999900000000"), QByteArray("d:04200000077"),
              QByteArray("s:121110.25"), QByteArray("s:02A049.9000"), QByteArray("a:72500101") + "17"})
            p->customCommand(QString::fromLatin1(change), nullptr, 0);
        QTRY_VERIFY_WITH_TIMEOUT(mSim->requestCount() >= requested + 6, 5000);
        Model changed;
        QVERIFY(exportAll(changed));
        int differing = 0;
        for (int i = 0; i < backup.size(); ++i)
            differing += changed.records().at(i).value != backup.at(i).value;
        QCOMPARE(differing, 6);

        QSignalSpy written(&m, &Model::signalEventWrittenSettingToValve);
        m.onCommandImportSetting(QUrl::fromLocalFile(path).toString());
        QVERIFY(waitReady(m));
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(written.count(), 1);
        QCOMPARE(mSim->state().config.setPoints[0].position, qint64(10000));
        Model again;
        QVERIFY(exportAll(again));
        QCOMPARE(valuesOf(again.records()), valuesOf(backup));
    }
#endif
};

QTEST_GUILESS_MAIN(TestBackupNRestoreSim)
#include "tst_backupnrestoresim.moc"
