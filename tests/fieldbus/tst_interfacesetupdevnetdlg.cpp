#include "base/AppPaths.h"
#include "base/LocalSettingSProvider.h"
#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "fieldbus/InterfaceSetupDevNetDlgModel.h"

#include <QSettings>
#include <QtTest>

#include <memory>

using namespace QmlKit;
using DialogTestDriver::answerUntil;
using Model = InterfaceSetupDevNetDlgModel;

// The DeviceNet setup at the provider's boundary, answered from the simulated valve's command
// table: the assembly selection, the EDS export, the sensor-range helpers, what Apply refuses,
// replies that must not be taken, and the dialog file.
namespace {

const QString kAssemblyTable = QStringLiteral("config/dnet/assembly.json");

QByteArray record(int seq, const QByteArray &name, int length, int dependent)
{
    return "{\"seq\": " + QByteArray::number(seq) + ", \"name\": \"" + name +
        "\", \"length\": " + QByteArray::number(length) + ", \"type\": \"INT\", \"additional infomation\": \"about " +
        name + "\", \"dependent seq\": " + QByteArray::number(dependent) + "}";
}

// Inputs a (2 bytes), b (1), c (4) and d (4), of which c and d exclude each other, and n more
// one-byte rows; outputs x (1) and y (2).
QByteArray table(int extraInputs = 0)
{
    QByteArrayList inputs = {record(1, "a", 2, 0), record(2, "b", 1, 0), record(3, "c", 4, 4), record(4, "d", 4, 3)};
    for (int i = 0; i < extraInputs; ++i)
        inputs << record(5 + i, "e" + QByteArray::number(5 + i), 1, 0);
    return "{\"Input Assembly\": [" + inputs.join(", ") + "], \"Output Assembly\": [" + record(1, "x", 1, 0) + ", " +
        record(2, "y", 2, 0) + "]}";
}

void writeFile(const QString &relative, const QByteArray &content)
{
    const QString path = AppPaths::path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// The selected rows of a list as "seq@index ...".
QString selectedRows(Model &m, bool input)
{
    QStringList out;
    const int count = input ? m.onCommandGetInputAssemblyItemCount() : m.onCommandGetOutputAssemblyItemCount();
    for (int seq = 1; seq <= count; ++seq) {
        auto *item = input ? m.onCommandGetInputAssemblyItem(seq) : m.onCommandGetOutputAssemblyItem(seq);
        if (item->isSelected())
            out << QStringLiteral("%1@%2").arg(seq).arg(item->index());
    }
    return out.join(' ');
}

void setRevision(ScriptedValve &valve, const QByteArray &third)
{
    // The valve's one parameter table: type 2, revision 0, 0, then the given third part.
    valve.model.state().maintenance.params[11] = third.toLongLong(nullptr, 16);
}

void applyShown(Model &m)
{
    m.onCommandApply(m.macAddr().toInt(), m.baudrateIdx(), m.positionUnitIdx(), m.positionRange(), m.pressureUnitIdx(),
                     m.sensor01Range(), m.sensor02Range(), m.diActivation(), m.diFunction(), m.diPolarity(),
                     m.doActivation(), m.doFunction(), m.doPolarity());
}

} // namespace

class TestInterfaceSetupDevNetDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    QByteArray mShippedTable;

    std::unique_ptr<Model> loaded()
    {
        auto m = std::make_unique<Model>();
        if (!answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }))
            return nullptr;
        return m;
    }

private slots:
    void initTestCase()
    {
        mFix.initTestCase();
        mShippedTable = readFile(AppPaths::path(kAssemblyTable));
    }
    void init()
    {
        mFix.init();
        simSetInterface(mFix.valve->model.state().config, 4);
        writeFile(kAssemblyTable, table());
        mFix.valve->model.state().config.deviceNet.inputAssembly = 0;
    }
    void cleanup()
    {
        AppPaths::setInstallDirForTest(QString());
        QFile::remove(AppPaths::path("ref_sample/eds_sample.txt"));
        writeFile(kAssemblyTable, mShippedTable);
        mFix.cleanup();
    }

    // Ticking rows in order; "+n" selects row n, "-n" deselects it.
    void selection_data()
    {
        QTest::addColumn<QByteArray>("revision");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("written");
        QTest::newRow("offsets in list order") << QByteArray("000010") << "00000000"
                                               << "+3 +1"
                                               << "1@0 3@2"
                                               << "00000005";
        QTest::newRow("selecting d deselects c") << QByteArray("000010") << "00000000"
                                                 << "+3 +4"
                                                 << "4@0"
                                                 << "00000008";
        QTest::newRow("and c deselects d again") << QByteArray("000010") << "00000000"
                                                 << "+3 +4 +3"
                                                 << "3@0"
                                                 << "00000004";
        QTest::newRow("newer valve: the dummy is the user's") << QByteArray("000010") << "00000000"
                                                              << "+1 +2"
                                                              << "1@0 2@2"
                                                              << "00000003";
        QTest::newRow("older valve: an odd count gets the dummy") << QByteArray("00000F") << "00000000"
                                                                  << "+1 +2"
                                                                  << "1@0 2@2 5@3"
                                                                  << "00000013";
        QTest::newRow("older valve: even again, the dummy goes") << QByteArray("00000F") << "00000000"
                                                                 << "+1 +2 -2"
                                                                 << "1@0"
                                                                 << "00000001";
        QTest::newRow("loaded mask 00000005") << QByteArray("000010") << "00000005"
                                              << ""
                                              << "1@0 3@2"
                                              << "00000005";
        QTest::newRow("loaded mask: no dummy rule") << QByteArray("00000F") << "00000003"
                                                    << ""
                                                    << "1@0 2@2"
                                                    << "00000003";
        QTest::newRow("loaded mask that is no number") << QByteArray("000010") << "0000000G"
                                                       << ""
                                                       << ""
                                                       << "00000000";
        QTest::newRow("row outside the list") << QByteArray("000010") << "00000000"
                                              << "+0 +6 +1"
                                              << "1@0"
                                              << "00000001";
    }
    void selection()
    {
        QFETCH(QByteArray, revision);
        QFETCH(QString, mask);
        QFETCH(QString, ticks);
        QFETCH(QString, selected);
        QFETCH(QString, written);
        setRevision(*mFix.valve, revision);
        // The module's table answers as it is told.
        mFix.valve->model.addHandler(
            "a:72500005", [mask](SimValveState &, const QByteArray &line) { return line.trimmed() + mask.toLatin1(); });
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(m->onCommandGetInputAssemblyItemCount(), 5);
        QCOMPARE(m->onCommandGetInputAssemblyItem(5)->name(), QString("dummy"));
        QCOMPARE(m->onCommandGetInputAssemblyItem(5)->enable(), revision == "000010");
        for (const QString &tick : ticks.split(' ', Qt::SkipEmptyParts))
            m->onCommandSelectInputAssemblyItem(tick.mid(1).toInt(), tick.startsWith('+'));
        QCOMPARE(selectedRows(*m, true), selected);
        // Unselected rows have no offset.
        for (int seq = 1; seq <= 5; ++seq) {
            if (!m->onCommandGetInputAssemblyItem(seq)->isSelected())
                QCOMPARE(m->onCommandGetInputAssemblyItem(seq)->index(), -1);
        }
        const int before = mFix.valve->sent.size();
        applyShown(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        const QStringList writes = mFix.valve->sent.mid(before).filter("a:72500105");
        QCOMPARE(writes.value(0, "a:72500105" + mask.toLower()), "a:72500105" + written);
    }

    // The even-byte and dummy queries behind the dialog's notices.
    void byteCountQueries()
    {
        setRevision(*mFix.valve, "00000F");
        auto m = loaded();
        QVERIFY(m);
        m->onCommandSelectInputAssemblyItem(1, true);
        m->onCommandSelectInputAssemblyItem(2, true);
        QVERIFY(m->onCommandGetIsSelDummy());
        // Older valve: the dummy is left out of the count.
        QVERIFY(!m->onCommandIsSelEvenBytes());
        m->onCommandSelectInputAssemblyItem(2, false);
        QVERIFY(!m->onCommandGetIsSelDummy());
        m->onCommandSelectOutputAssemblyItem(3, true, true);
        QVERIFY(m->onCommandGetIsSelDummy());
        QVERIFY(!m->onCommandGetInputAssemblyItem(0));
        QVERIFY(!m->onCommandGetInputAssemblyItem(6));
        QVERIFY(!m->onCommandGetOutputAssemblyItem(4));
    }

    // The mask has 32 bits: rows beyond them are disabled and never selected.
    void moreThan32Rows()
    {
        writeFile(kAssemblyTable, table(36)); // 40 rows and the dummy
        mFix.valve->model.state().config.deviceNet.inputAssembly = 0xffffffff;
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(m->onCommandGetInputAssemblyItemCount(), 41);
        QVERIFY(m->onCommandGetInputAssemblyItem(32)->enable());
        QVERIFY(m->onCommandGetInputAssemblyItem(32)->isSelected());
        for (int seq = 33; seq <= 41; ++seq) {
            QVERIFY(!m->onCommandGetInputAssemblyItem(seq)->enable());
            m->onCommandSelectInputAssemblyItem(seq, true);
            QVERIFY(!m->onCommandGetInputAssemblyItem(seq)->isSelected());
        }
        // Rows 3 and 4 exclude each other: the mask's later bit wins.
        QVERIFY(!m->onCommandGetInputAssemblyItem(3)->isSelected());
        QCOMPARE(m->onCommandGetInputAssemblyItem(4)->index(), 3);
        m->onCommandSelectInputAssemblyItem(3, true);
        const int before = mFix.valve->sent.size();
        applyShown(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        QCOMPARE(mFix.valve->sent.mid(before).filter("a:72500105"), QStringList({"a:72500105fffffff7"}));
    }

    // A table that cannot be read leaves empty lists but for the dummies; the dialog works.
    void missingTable()
    {
        QFile::remove(AppPaths::path(kAssemblyTable));
        AppPaths::setInstallDirForTest(QDir::tempPath() + "/no-such-install");
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(m->onCommandGetInputAssemblyItemCount(), 1);
        QCOMPARE(m->onCommandGetInputAssemblyItem(1)->seq(), 1);
        QCOMPARE(m->onCommandGetOutputAssemblyItem(1)->name(), QString("dummy"));
    }

    // Values wider than their field are refused before anything is sent.
    void applyRefusesValuesOutOfRange_data()
    {
        QTest::addColumn<int>("mac");
        QTest::addColumn<int>("baudrate");
        QTest::addColumn<int>("code");
        QTest::newRow("digital code 10") << 10 << 1 << 10;
        QTest::newRow("negative code") << 10 << 1 << -1;
        QTest::newRow("MAC 256") << 256 << 1 << 0;
        QTest::newRow("baud rate 100") << 10 << 100 << 0;
    }
    void applyRefusesValuesOutOfRange()
    {
        QFETCH(int, mac);
        QFETCH(int, baudrate);
        QFETCH(int, code);
        auto m = loaded();
        QVERIFY(m);
        m->onCommandSetEdit(true);
        const int before = mFix.valve->sent.size();
        m->onCommandApply(mac, baudrate, 0, 10000, 0, 10000, 10000, 0, code, 0, 0, 0, 0);
        QCOMPARE(m->errMsg2(), QString("value out of range"));
        QVERIFY(!m->isApplied());
        QVERIFY(m->isEdit());
        QCOMPARE(m->step(), int(Model::StepReady));
        QVERIFY(!m->isStepTimerActive());
        QCOMPARE(mFix.valve->sent.size(), before);
    }

    // A failed exchange is asked again; a late reply to the plan an Apply replaced is not taken.
    void failedAndLateReplies()
    {
        mFix.valve->fail("a:7250000F", 1);
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(mFix.valve->countSent("a:7250000F"), 2);
        QCOMPARE(m->errMsg(), QString());

        QSignalSpy readed(mFix.p, &ValveSProvider::signalEventReadedValveParam);
        mFix.valve->hold("b:10");
        applyShown(*m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return mFix.valve->held().size() == 1; }));
        applyShown(*m); // the revision read in flight belongs to the replaced plan
        mFix.valve->release();
        QCOMPARE(readed.count(), 0);
        QCOMPARE(m->step(), 0);
        mFix.valve->hold("b:10", false);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        QCOMPARE(readed.count(), 3);
    }

    // Closing asks the provider for one reload and nothing else.
    void closingReloads()
    {
        auto m = loaded();
        QVERIFY(m);
        const int before = mFix.valve->sent.size();
        m.reset();
        QCOMPARE(mFix.valve->sent.mid(before), QStringList({"i:83"}));
    }

    // Sensor 1 in Torr with one decimal, 100 Torr full scale; sensor version from "i:80".
    void sensorRangeHelpers()
    {
        SimValveConfig &config = mFix.valve->model.state().config;
        config.sensor[0] = {4, 10000, 1, 2};
        config.sensor[1] = {1, 25000, 1, 0};
        config.hwConfig = "10410000";
        mFix.p->readSensorScale(mFix.p, 0);
        mFix.p->readHWConfig(mFix.p, 0);
        mFix.valve->pumpAll();
        auto m = loaded();
        QVERIFY(m);
        QCOMPARE(m->onCommandGetS01FullScale(3), 100.0);
        QCOMPARE(m->onCommandGetS01FullScale(1), 100.0); // percent: Torr
        QCOMPARE(m->onCommandGetS01FullScale(4), 100000.0);
        QCOMPARE(m->onCommandGetSensorRange01FixedN(1), 3);
        QCOMPARE(m->onCommandGetSensorRange01FixedN(3), 1);
        QCOMPARE(m->onCommandGetSensorRange01FixedN(4), 0);
        QCOMPARE(m->onCommandGetSensorRange01FixedN(5), 4);
        QCOMPARE(m->onCommandGetS02FullScale(5), 0.0); // one sensor
        config.hwConfig = "10420000";
        mFix.p->readHWConfig(mFix.p, 0);
        mFix.valve->pumpAll();
        QCOMPARE(m->onCommandGetS02FullScale(6), 2500.0); // 2.5 bar in mbar
    }

    // The export of a chosen selection from a small template, byte for byte.
    void edsMatchesGoldenFile()
    {
        {
            QSettings store(QStringLiteral("ravelto"), QStringLiteral("TIBR"));
            store.setValue("devicenet/vendor_code", 1234);
        }
        LocalSettingSProvider::getInstance()->start();
        writeFile("ref_sample/eds_sample.txt", readFile(QFINDTESTDATA("../data/eds_template_small.txt")));
        mFix.valve->model.state().config.deviceNet.outputAssembly = 0x2;
        auto m = loaded();
        QVERIFY(m);
        m->onCommandSelectInputAssemblyItem(1, true);
        m->onCommandSelectInputAssemblyItem(4, true);
        m->onCommandSelectInputAssemblyItem(5, true);
        const QString out = AppPaths::path("export/new folder/valve.eds");
        QVERIFY(m->exportEds(QUrl::fromLocalFile(out).toString(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
        QCOMPARE(m->errMsg2(), QString());
        QCOMPARE(readFile(out), readFile(QFINDTESTDATA("../data/eds_pendulum_a_d_dummy_y.eds")));
    }

    // Without its template nothing is written; an output that cannot be written says so.
    void edsFailures()
    {
        auto m = loaded();
        QVERIFY(m);
        const QString existing = AppPaths::path("old.eds");
        writeFile("old.eds", "kept\n");
        AppPaths::setInstallDirForTest(QDir::tempPath() + "/no-such-install");
        QVERIFY(!m->exportEds(existing, QDateTime::currentDateTime()));
        QCOMPARE(m->errMsg2(), QString("export failed(2)"));
        QCOMPARE(readFile(existing), QByteArray("kept\n"));
        AppPaths::setInstallDirForTest(QString());

        // A folder that is a file: neither the folder nor the file can be made.
        m->onCommandExportEDS(AppPaths::path("old.eds/valve.eds"));
        QCOMPARE(m->errMsg2(), QString("export failed(1)"));
        QCOMPARE(readFile(existing), QByteArray("kept\n"));
    }

    // The template the build puts beside the program carries each key on a line of its own.
    void shippedTemplateCarriesEveryKey()
    {
        const QByteArray text = readFile(AppPaths::installDir() + "/ref_sample/eds_sample.txt");
        QVERIFY(!text.isEmpty());
        const QList<QByteArray> lines = text.split('\n');
        const char *keys[] = {"DescText", "CreateDate",  "CreateTime", "ModDate",  "ModTime", "Revision", "VendCode",
                              "VendName", "ProdTypeStr", "ProdType",   "ProdCode", "MajRev",  "MinRev",   "ProdName",
                              "Catalog",  "Default",     "PollInfo",   "Input1",   "Output1"};
        for (const char *key : keys) {
            int holding = 0;
            for (const QByteArray &line : lines)
                holding += line.contains(key) ? 1 : 0;
            QCOMPARE(holding, qstrcmp(key, "ProdType") == 0 ? 2 : 1);
            const QByteArray own = QByteArray(key) + " =";
            QCOMPARE(int(std::count_if(lines.cbegin(), lines.cend(),
                                       [&own](const QByteArray &line) { return line.trimmed() == own; })),
                     1);
        }
        for (const char *section : {"[File]", "[Device]", "[IO_Info]"})
            QVERIFY(lines.contains(section));
    }

    // The dialog file loads without a warning, shows the load and disables a refused field.
    void dialogShowsTheLoad()
    {
        mFix.valve->model.state().config.refuseReads.insert("a:7250000F");
        DialogTestDriver::View view;
        QString errors;
        QVERIFY2(view.open("InterfaceSetupDevNetDlg", &errors), qPrintable(errors));
        auto *m = view.model<Model>();
        QVERIFY(m);
        QVERIFY(answerUntil(*mFix.valve, [&] { return m->step() == Model::StepReady; }));
        settle();
        QCOMPARE(view.item("macAddrField")->property("field").value<QObject *>()->property("value").toInt(), 10);
        QCOMPARE(view.item("pressureUnitChoice")->property("currentIndex").toInt(), 3);
        QVERIFY(!view.item("positionRangeField")->property("enabled").toBool());
        QVERIFY(view.item("sensor01RangeField")->property("enabled").toBool());
        QVERIFY(view.item("inputAssemblyRow5"));
        QVERIFY(!m->isEdit());
        view.close();
    }
};

QTEST_MAIN(TestInterfaceSetupDevNetDlg)
#include "tst_interfacesetupdevnetdlg.moc"
