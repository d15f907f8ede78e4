#include "CoreModelFixture.h"

#include "record/RecordFileReader.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

enum Unit { Pa = 0, Bar = 1, Torr = 4 };

// Rows after the 18 header lines.
int rowCount(const QString &path)
{
    const QByteArray bytes = readFile(path);
    return bytes.isEmpty() ? -1 : bytes.count('\n') - 18;
}

QByteArray golden(const QString &name)
{
    return readFile(QFINDTESTDATA(QStringLiteral("../data/") + name));
}

} // namespace

class TestCoreModelRecord : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    CoreModelFixture f;
    ValveSProvider *p = nullptr;

    QString autosaveFile(int h, int m, int s) const
    {
        return mEnv.baseDir() +
            QStringLiteral("/autosave/2026-12-26-%1-%2-%3.txt")
                .arg(h, 2, 10, QChar('0'))
                .arg(m, 2, 10, QChar('0'))
                .arg(s, 2, 10, QChar('0'));
    }

    // Starts a save and waits for its result; true when it was written.
    bool saved(const std::function<void()> &action, QString *path = nullptr)
    {
        QSignalSpy spy(f.model.get(), &QmlCoreModel::signalEventRecordSaved);
        action();
        if (spy.isEmpty() && !spy.wait(10000))
            return false;
        if (path)
            *path = spy.first().at(0).toString();
        return spy.first().at(1).toBool();
    }

    // Blocks the autosave folder with a file, starts the automatic recording at 10:00 and records
    // one sample at 10:30; returns the blocking file.
    QString startAutoRecordThatCannotSave()
    {
        const QString blocker = mEnv.writeFile(QStringLiteral("autosave"), "not a folder");
        f.clock = localMs(26, 10, 0, 0, 0);
        f.model->onCommandClickAutoRecord();
        f.clock = localMs(26, 10, 30, 0, 0);
        f.status(f.clock, 1, 1, 1, 1);
        return blocker;
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        p = testProvider();
    }

    void init()
    {
        QVERIFY(f.start());
        QDir(mEnv.baseDir() + QStringLiteral("/autosave")).removeRecursively();
    }
    void cleanup() { f.model.reset(); }

    // Stopping saves nothing; the record can be saved and saved again until the next start clears it.
    void manualRecording()
    {
        QmlCoreModel *m = f.model.get();
        f.clock = localMs(26, 10, 0, 0, 0);
        m->onCommandClickRecord();
        QVERIFY(m->getIsRecord());
        const qint64 t0 = localMs(26, 10, 0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            f.clock = t0 + 1000 * (i + 1);
            f.status(t0 + 100 * i, 1000 * i, 2000, 3000, 4000);
        }
        QCOMPARE(m->getRecordTime(), 3000);

        QSignalSpy timeSpy(m, &QmlCoreModel::signalEventChangedRecordTime);
        m->onCommandClickRecord();
        QVERIFY(!m->getIsRecord());
        QCOMPARE(timeSpy.count(), 1);
        QCOMPARE(timeSpy.first().at(0).toLongLong(), 0);
        QCOMPARE(m->getRecordTime(), 0);
        QVERIFY(QDir(mEnv.baseDir()).entryList({QStringLiteral("2026-*.txt")}).isEmpty());

        const QString first = mEnv.baseDir() + QStringLiteral("/records/first.txt");
        const QString second = mEnv.baseDir() + QStringLiteral("/second.txt");
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(first); }));
        QCOMPARE(rowCount(first), 3);
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(second); }));
        QCOMPARE(rowCount(second), 3);

        // The save dialog hands over a URL; it names the same local file.
        const QString third = mEnv.baseDir() + QStringLiteral("/with space.txt");
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(QUrl::fromLocalFile(third).toString(QUrl::FullyEncoded)); }));
        QCOMPARE(rowCount(third), 3);

        // An empty path saves under the current time in the base folder.
        f.clock = localMs(26, 10, 20, 30, 0);
        QString path;
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(QString()); }, &path));
        QCOMPARE(path, mEnv.baseDir() + QStringLiteral("/2026-12-26-10-20-30.txt"));
        QCOMPARE(rowCount(path), 3);

        m->onCommandClickRecord();
        m->onCommandClickRecord();
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(first); }));
        QCOMPARE(rowCount(first), 0);
    }

    // A sample at 10:59:59.999 still belongs to the period begun at 10:00; one at 11:00:00.000
    // saves it, named after its start, and opens the next period.
    void autosaveHourBoundary()
    {
        QmlCoreModel *m = f.model.get();
        f.clock = localMs(26, 10, 0, 0, 0);
        m->onCommandClickAutoRecord();
        QVERIFY(m->getIsAutoRecord());

        f.clock = localMs(26, 10, 30, 0, 0);
        f.status(f.clock, 1, 1, 1, 1);
        f.clock = localMs(26, 10, 59, 59, 999);
        f.status(f.clock, 2, 2, 2, 2);
        QVERIFY(!m->hasPendingSaves());
        QCOMPARE(m->getAutoRecordTime(), 3599999);

        QString path;
        f.clock = localMs(26, 11, 0, 0, 0);
        QVERIFY(saved([&]() { f.status(f.clock, 3, 3, 3, 3); }, &path));
        QCOMPARE(path, autosaveFile(10, 0, 0));
        QCOMPARE(rowCount(path), 2);

        // Stopping ten minutes later writes the new period at once.
        f.clock = localMs(26, 11, 10, 0, 0);
        QSignalSpy timeSpy(m, &QmlCoreModel::signalEventChangedAutoRecordTime);
        QVERIFY(saved([&]() { m->onCommandClickAutoRecord(); }, &path));
        QCOMPARE(path, autosaveFile(11, 0, 0));
        QCOMPARE(rowCount(path), 1);
        QCOMPARE(
            readFile(path).split('\n').value(18),
            QByteArray(
                "000000000000000000.000               0.00               0.00              0.003              0.003"));
        QCOMPARE(timeSpy.last().at(0).toLongLong(), 0);
        QVERIFY(!m->getIsAutoRecord());
    }

    // A failed autosave keeps its samples: the next file holds them with what came after.
    void failedAutosaveKeepsSamples()
    {
        QmlCoreModel *m = f.model.get();
        const QString blocker = startAutoRecordThatCannotSave();

        QSignalSpy errors(m, &QmlCoreModel::signalEventOccurError);
        f.clock = localMs(26, 11, 0, 0, 0);
        QVERIFY(!saved([&]() { f.status(f.clock, 2, 2, 2, 2); }));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("File save failed."));

        QVERIFY(QFile::remove(blocker));
        f.clock = localMs(26, 11, 30, 0, 0);
        f.status(f.clock, 3, 3, 3, 3);
        QString path;
        f.clock = localMs(26, 12, 0, 0, 0);
        QVERIFY(saved([&]() { f.status(f.clock, 4, 4, 4, 4); }, &path));
        QCOMPARE(path, autosaveFile(10, 0, 0));
        QCOMPARE(rowCount(path), 3);
    }

    // Two failed autosaves in flight give their samples back one after the other, after newer
    // samples were taken: the next file holds all of them in time order, named after the first.
    void twoFailedAutosavesMergeInTimeOrder()
    {
        QmlCoreModel *m = f.model.get();
        const QString blocker = startAutoRecordThatCannotSave();

        // The hour's sample starts the first save; stopping at once starts the second.
        QSignalSpy results(m, &QmlCoreModel::signalEventRecordSaved);
        f.clock = localMs(26, 11, 0, 0, 0);
        f.status(f.clock, 2, 2, 2, 2);
        f.clock = localMs(26, 11, 0, 1, 0);
        m->onCommandClickAutoRecord();
        QVERIFY(m->hasPendingSaves());
        QTRY_COMPARE(results.count(), 2);
        QVERIFY(!results.at(0).at(1).toBool());
        QVERIFY(!results.at(1).at(1).toBool());

        QVERIFY(QFile::remove(blocker));
        f.clock = localMs(26, 12, 0, 0, 0);
        m->onCommandClickAutoRecord();
        f.clock = localMs(26, 12, 0, 5, 0);
        f.status(f.clock, 3, 3, 3, 3);
        QString path;
        QVERIFY(saved([&]() { m->onCommandClickAutoRecord(); }, &path));
        QCOMPARE(path, autosaveFile(10, 0, 0));
        const QList<QByteArray> rows = readFile(path).split('\n').mid(18, 3);
        QCOMPARE(rows.size(), 3);
        // Seconds since the first sample: 10:30:00, 11:00:00, then 12:00:05.
        const QList<QByteArray> expected = {"000000000000000000.000", "000000000000001800.000",
                                            "000000000000005405.000"};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(rows.at(i).startsWith(expected.at(i)), rows.at(i).constData());
    }

    // Closing the window during an automatic recording writes what it took since the last file.
    void destructionSavesAutoRecord()
    {
        f.clock = localMs(26, 10, 0, 0, 0);
        f.model->onCommandClickAutoRecord();
        f.clock = localMs(26, 10, 1, 0, 0);
        f.status(f.clock, 1, 1, 1, 1);
        f.clock = localMs(26, 10, 2, 0, 0);
        f.status(f.clock, 2, 2, 2, 2);
        f.model.reset();
        QCOMPARE(rowCount(autosaveFile(10, 0, 0)), 2);
    }

    // The window saves a running manual record while it closes: the model goes right after,
    // and the file must still be written.
    void destructionWaitsForPendingSave()
    {
        f.clock = localMs(26, 10, 0, 0, 0);
        f.model->onCommandClickRecord();
        for (int i = 0; i < 1000; ++i)
            f.status(f.clock + 10 * i, i, i, i, i);
        f.clock = localMs(26, 10, 20, 30, 0);
        f.model->onCommandSaveRecordData(QString());
        f.model.reset();
        QCOMPARE(rowCount(mEnv.baseDir() + QStringLiteral("/2026-12-26-10-20-30.txt")), 1000);
    }

    // "Save record as" filters "*.txt": a name typed without an extension is saved with ".txt".
    void savedNameWithoutExtensionGetsTxt()
    {
        QString path;
        const QString chosen = QUrl::fromLocalFile(mEnv.baseDir() + QStringLiteral("/my record")).toString();
        QVERIFY(saved([&]() { f.model->onCommandSaveRecordData(chosen); }, &path));
        QCOMPARE(path, mEnv.baseDir() + QStringLiteral("/my record.txt"));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(mEnv.baseDir() + QStringLiteral("/my record")));
    }

    void saveToUnwritableFolder()
    {
        const QString blocker = mEnv.writeFile(QStringLiteral("blocker"), "a file, not a folder");
        QSignalSpy errors(f.model.get(), &QmlCoreModel::signalEventOccurError);
        QVERIFY(!saved([&]() { f.model->onCommandSaveRecordData(blocker + QStringLiteral("/sub/rec.txt")); }));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(0).toString(), QStringLiteral("File save failed."));
    }

    // What the model writes, byte for byte: three resolutions, three display units, an empty record.
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<bool>("empty");
        QTest::newRow("resolution 100") << "record_resolution_100_torr.txt" << 100 << int(Torr) << false;
        QTest::newRow("resolution 10000") << "record_resolution_10000_torr.txt" << 10000 << int(Torr) << false;
        QTest::newRow("resolution 100000") << "record_resolution_100000_torr.txt" << 100000 << int(Torr) << false;
        QTest::newRow("display Pa") << "record_unit_pa_resolution_1000.txt" << 1000 << int(Pa) << false;
        QTest::newRow("display bar") << "record_unit_bar_resolution_1000.txt" << 1000 << int(Bar) << false;
        QTest::newRow("empty record") << "record_empty.txt" << 1000 << int(Torr) << true;
    }
    void goldenFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, resolution);
        QFETCH(int, displayUnit);
        QFETCH(bool, empty);

        setCache(&ProviderCache::updatePressureCtrlMode, 0);
        setCache(&ProviderCache::updateAdapGainFactor, QStringLiteral("1.000"));
        setCache(&ProviderCache::updateAdapDeltaFactor, QStringLiteral("0.500"));
        setCache(&ProviderCache::updateAdapSensorDelay, QStringLiteral("0.020"));
        setCache(&ProviderCache::updateAdapRampTime, QStringLiteral("2.50"));
        setCache(&ProviderCache::updateAdapRampMode, 0);
        setCache(&ProviderCache::updatePositionResolution, resolution);
        setCache(&ProviderCache::updateSensorOperation, 1);
        setCache(&ProviderCache::updateS01FullScale, 1000.0);
        setCache(&ProviderCache::updateS01Unit, int(Torr));
        setCache(&ProviderCache::updateSensor01Offset, 1234);
        setCache(&ProviderCache::updatePressureDpUnit, displayUnit);
        CoreModelFixture::completeLoad();

        QmlCoreModel *m = f.model.get();
        m->onCommandClickRecord();
        if (!empty) {
            const qint64 t0 = localMs(26, 10, 0, 0, 0);
            f.status(t0, 0, 0, 0, 0);
            f.status(t0 + 10, 12346, 50000, 123457, 500000);
            f.status(t0 + 12345, 100000, 100000, 1000000, 1000000);
            f.status(t0 + 61001, -5000, 0, 1200000, 250);
            f.status(t0 + 3599999, 99999, 1, 999999, 1);
        }
        m->onCommandClickRecord();
        f.clock = localMs(26, 10, 20, 30, 0);
        const QString path = mEnv.baseDir() + QStringLiteral("/golden.txt");
        QVERIFY(saved([&]() { m->onCommandSaveRecordData(path); }));

        const QByteArray expected = golden(file);
        QVERIFY2(!expected.isEmpty(), qPrintable(file));
        const QList<QByteArray> written = readFile(path).split('\n');
        const QList<QByteArray> lines = expected.split('\n');
        for (int i = 0; i < std::max(written.size(), lines.size()); ++i)
            QCOMPARE(written.value(i), lines.value(i));

        // The graph analysis reads it back.
        const RecordFileReader::Result back = RecordFileReader::readFile(path);
        QCOMPARE(back.error, QString());
        QCOMPARE(back.keys.size(), empty ? 0 : 5);
    }
};

QTEST_GUILESS_MAIN(TestCoreModelRecord)
#include "tst_coremodel_record.moc"
