#include "command/ValveSProvider.h"
#include "dialog/DialogTestDriver.h"
#include "support/FileSizeLimit.h"
#include "valve/ValveParamExDlgModel.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;
using Model = ValveParamExDlgModel;
using Values = QMap<int, int>;

// The valve-parameter table at the provider's boundary, answered from the simulated valve's
// parameter table: the full read, the bracketed write of the edited rows and their read-back,
// the resets, the bracket closed on closing, and the parameter file.
namespace {

qint64 &param(ScriptedValve &valve, int row)
{
    return valve.model.state().maintenance.params[row];
}

#ifdef VALVE_TEST_SEAMS
QStringList readsOf(const QList<int> &rows)
{
    QStringList commands;
    for (int row : rows)
        commands << QStringLiteral("b:10%1").arg(row, 2, 10, QLatin1Char('0'));
    return commands;
}

QList<int> allRows()
{
    QList<int> rows;
    for (int i = 0; i < Model::kParamCount; ++i)
        rows << i;
    return rows;
}
#endif

QList<int> procIndices(const QSignalSpy &spy)
{
    QList<int> list;
    for (const auto &args : spy)
        list << args.at(0).toInt();
    return list;
}

} // namespace

class TestValveParamExDlg : public QObject
{
    Q_OBJECT
    DialogTestDriver::Fixture mFix;
    QTemporaryDir mDir;

    bool finish(Model &m)
    {
        return DialogTestDriver::answerUntil(*mFix.valve, [&] { return m.step() == Model::StepReady; });
    }
    // A model with the valve's table read in, the commands sent so far forgotten.
    std::unique_ptr<Model> readIn()
    {
        auto m = std::make_unique<Model>();
        m->onCommandReadFromController();
        if (!finish(*m))
            return nullptr;
        mFix.valve->sent.clear();
        return m;
    }
    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = mDir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            return QString();
        return path;
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

private slots:
    void initTestCase() { mFix.initTestCase(); }
    void init() { mFix.init(); }
    void cleanup() { mFix.cleanup(); }

    // A new table: a hundred present, unread rows with their numbers and the shipped
    // descriptions, a spare row outside it; "ready" without a word to the valve.
    void newTable()
    {
        Model m;
        QCOMPARE(m.onCommandItemCount(), 100);
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(m.progress(), 100);
        QVERIFY(!m.isEdit());
        QVERIFY(!m.isStepTimerActive());
        QCOMPARE(m.accessMode(), mFix.p->access());
        for (int i : {0, 7, 99}) {
            ValveParamExItemModel *item = m.onCommandGetParamItem(i);
            QCOMPARE(item->index(), i);
            QCOMPARE(item->textID(), QString::number(i).rightJustified(2, '0'));
            QVERIFY(item->isPresent());
            QVERIFY(!item->isEdit());
            QCOMPARE(item->textValue(), QString());
        }
        QCOMPARE(m.onCommandGetParamItem(1)->desc(), QStringLiteral("Close position offset"));
        ValveParamExItemModel *spare = m.onCommandGetParamItem(-1);
        QVERIFY(spare != m.onCommandGetParamItem(0));
        QCOMPARE(m.onCommandGetParamItem(100), spare);
        QCOMPARE(spare->textID(), QStringLiteral("00"));
        QVERIFY(mFix.valve->sent.isEmpty());
    }

    // A row edited by the user holds the decimal text and its integer and marks the table edited;
    // the same text again signals nothing.
    void editingARow()
    {
        Model m;
        ValveParamExItemModel *item = m.onCommandGetParamItem(33);
        QSignalSpy text(item, &ValveParamExItemModel::signalEventChangedTextValue);
        item->editValue(-42);
        QCOMPARE(item->textValue(), QStringLiteral("-42"));
        QCOMPARE(item->value(), -42);
        QVERIFY(item->isEdit());
        QVERIFY(m.isEdit());
        item->editValue(-42);
        QCOMPARE(text.count(), 1);
        m.onCommandSetEdit(false);
        QVERIFY(!m.isEdit());
    }

#ifdef VALVE_TEST_SEAMS
    // Up to foreignRepliesIgnored these read or write the whole table, a hundred steps: they run
    // at the test step period only.

    // "Read from controller" reads every parameter in order and shows it in decimal; a parameter
    // the valve refuses is absent with "0"; a failed exchange is asked again with its text shown
    // until the next answered read. Edits made before are gone.
    void fullRead()
    {
        param(*mFix.valve, 20) = 26;
        param(*mFix.valve, 99) = 0xfffff;
        mFix.valve->model.state().maintenance.absentParams.insert(42);
        mFix.valve->fail("b:1061", 1);
        Model m;
        m.onCommandGetParamItem(60)->editValue(5);
        QSignalSpy procIdx(&m, &Model::signalEventProcIdx);
        QSignalSpy errors(&m, &Model::signalEventChangedErrMsg);
        m.onCommandReadFromController();
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QCOMPARE(m.progress(), 67);
        QVERIFY(!m.isEdit());
        QVERIFY(finish(m));
        QStringList expected = readsOf(allRows());
        expected.insert(62, "b:1061");
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(procIndices(procIdx), allRows());
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("protocol error"));
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(m.onCommandGetParamItem(20)->textValue(), QStringLiteral("26"));
        QCOMPARE(m.onCommandGetParamItem(51)->textValue(), QStringLiteral("-300"));
        QCOMPARE(m.onCommandGetParamItem(99)->textValue(), QStringLiteral("1048575"));
        QCOMPARE(m.onCommandGetParamItem(60)->textValue(), QStringLiteral("0"));
        QVERIFY(!m.onCommandGetParamItem(60)->isEdit());
        ValveParamExItemModel *absent = m.onCommandGetParamItem(42);
        QVERIFY(!absent->isPresent());
        QCOMPARE(absent->textValue(), QStringLiteral("0"));
        QVERIFY(m.onCommandGetParamItem(41)->isPresent());
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QVERIFY(!m.isEdit());
    }

    // "Write to controller": the bracket, one write per present and edited row in ascending
    // order, the bracket's end, a read-back of those rows; a row the valve keeps otherwise ends
    // with the kept value, flagged, and the table stays edited.
    void writeAndReadBack_data()
    {
        QTest::addColumn<Values>("edits");
        QTest::addColumn<Values>("storedInstead");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QList<int>>("flagged");
        QTest::newRow("nothing edited") << Values() << Values() << QStringList() << QList<int>();
        QTest::newRow("kept as written") << Values {{20, 26}} << Values() << QStringList {"a:102000001a"}
                                         << QList<int>();
        QTest::newRow("kept otherwise") << Values {{20, 26}} << Values {{20, 27}} << QStringList {"a:102000001a"}
                                        << QList<int> {20};
        QTest::newRow("negative") << Values {{25, -15}} << Values() << QStringList {"a:1025-0000f"} << QList<int>();
        QTest::newRow("ascending, one kept otherwise")
            << Values {{70, 1048575}, {3, -1048575}, {17, 0}} << Values {{70, 5}}
            << QStringList {"a:1003-fffff", "a:1017000000", "a:10700fffff"} << QList<int> {70};
    }
    void writeAndReadBack()
    {
        QFETCH(Values, edits);
        QFETCH(Values, storedInstead);
        QFETCH(QStringList, writes);
        QFETCH(QList<int>, flagged);
        auto m = readIn();
        QVERIFY(m);
        for (auto it = storedInstead.cbegin(); it != storedInstead.cend(); ++it)
            mFix.valve->model.state().maintenance.storedInstead.insert(it.key(), it.value());
        for (auto it = edits.cbegin(); it != edits.cend(); ++it)
            m->onCommandGetParamItem(it.key())->editValue(it.value());
        QSignalSpy procIdx(m.get(), &Model::signalEventProcIdx);
        m->onCommandWriteToController();
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 3);
        QVERIFY(!m->isEdit());
        QVERIFY(finish(*m));
        const QStringList expected = QStringList {"a:9901"} + writes + QStringList {"a:9900"} + readsOf(edits.keys());
        QCOMPARE(mFix.valve->sent, expected);
        QVERIFY(!mFix.valve->model.state().maintenance.bracketOpen);
        QCOMPARE(procIndices(procIdx), edits.keys() + edits.keys());
        for (auto it = edits.cbegin(); it != edits.cend(); ++it) {
            const ValveParamExItemModel *item = m->onCommandGetParamItem(it.key());
            const int kept = storedInstead.value(it.key(), it.value());
            QCOMPARE(param(*mFix.valve, it.key()), qint64(kept));
            QCOMPARE(item->textValue(), QString::number(kept));
            QCOMPARE(item->isErr(), flagged.contains(it.key()));
            QVERIFY(!item->isEdit());
        }
        QCOMPARE(m->isEdit(), !flagged.isEmpty());
        QCOMPARE(m->strStatus(), QStringLiteral("ready"));
        QCOMPARE(m->errMsg2(), QString());
    }

    // The bracket's commands and the writes are repeated after a failed exchange; a refused
    // bracket command leaves its text in mErrMsg2 and the sequence goes on, and a refused write
    // goes on without a trace: the read-back shows what the valve kept.
    void refusalsGoOn_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("errMsg2");
        QTest::addColumn<QString>("kept");
        QTest::newRow("start refused") << QByteArray("a:9901") << "E:000041"
                                       << "1";
        QTest::newRow("write refused") << QByteArray("a:1030000009") << QString() << "1";
        QTest::newRow("end refused") << QByteArray("a:9900") << "E:000041"
                                     << "9";
    }
    void refusalsGoOn()
    {
        QFETCH(QByteArray, command);
        QFETCH(QString, errMsg2);
        QFETCH(QString, kept);
        param(*mFix.valve, 30) = 1;
        auto m = readIn();
        QVERIFY(m);
        m->onCommandGetParamItem(30)->editValue(9);
        mFix.valve->fail(command, 1);
        mFix.valve->refuse(command, "E:000041", 1);
        m->onCommandWriteToController();
        QVERIFY(finish(*m));
        QStringList expected {"a:9901", "a:1030000009", "a:9900", "b:1030"};
        expected.insert(expected.indexOf(QString::fromLatin1(command)), QString::fromLatin1(command));
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(m->errMsg2(), errMsg2);
        QCOMPARE(m->onCommandGetParamItem(30)->textValue(), kept);
        QCOMPARE(m->onCommandGetParamItem(30)->isErr(), kept != "9");
        QCOMPARE(m->isEdit(), kept != "9");
    }

    // A parameter the valve does not have: absent after the read, never written, left out of the
    // file, and a file line for it changes nothing.
    void absentParameter()
    {
        mFix.valve->model.state().maintenance.absentParams.insert(42);
        auto m = readIn();
        QVERIFY(m);
        ValveParamExItemModel *absent = m->onCommandGetParamItem(42);
        absent->editValue(7);
        m->onCommandGetParamItem(43)->editValue(8);
        m->onCommandWriteToController();
        QVERIFY(finish(*m));
        QCOMPARE(mFix.valve->sent, QStringList({"a:9901", "a:1043000008", "a:9900", "b:1042", "b:1043"}));
        QVERIFY(!absent->isPresent());
        QCOMPARE(absent->textValue(), QStringLiteral("0"));

        const QString path = mDir.filePath("absent.txt");
        m->onCommandWriteToFile(path);
        QVERIFY(!contentOf(path).contains("\n42"));
        QVERIFY(contentOf(path).contains("\n43000008\n"));
        m->onCommandReadFromFile(file("line42.txt", "4200000c\n"));
        QCOMPARE(absent->textValue(), QStringLiteral("0"));
        QVERIFY(!absent->isEdit());
        QVERIFY(!m->isEdit());
    }

    // The factory reset ("f:01") and the parameter reset ("f:03") are followed by a full read;
    // a failed exchange sends them again, a refusal shows in mErrMsg2 and the read goes on.
    void resets_data()
    {
        QTest::addColumn<bool>("factory");
        QTest::addColumn<ScriptedValve::Reply>("first");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("factory reset") << true << ScriptedValve::Reply::Answer << QString();
        QTest::newRow("factory reset failed once") << true << ScriptedValve::Reply::Fail << QString();
        QTest::newRow("factory reset refused") << true << ScriptedValve::Reply::Refuse << "E:000020";
        QTest::newRow("parameter reset") << false << ScriptedValve::Reply::Answer << QString();
        QTest::newRow("parameter reset refused") << false << ScriptedValve::Reply::Refuse << "E:000020";
    }
    void resets()
    {
        QFETCH(bool, factory);
        QFETCH(ScriptedValve::Reply, first);
        QFETCH(QString, errMsg2);
        const QString command = factory ? "f:01" : "f:03";
        param(*mFix.valve, 20) = 99;
        Model m;
        mFix.valve->script(command.toLatin1(), first, 1);
        if (factory)
            m.onCommandWriteFactoryReset();
        else
            m.onCommandWriteParamReset();
        QCOMPARE(m.strStatus(), factory ? QStringLiteral("factory reset") : QStringLiteral("param reset"));
        QCOMPARE(m.progress(), 50);
        QVERIFY(finish(m));
        QStringList expected = readsOf(allRows());
        expected.prepend(command);
        if (first == ScriptedValve::Reply::Fail)
            expected.prepend(command);
        QCOMPARE(mFix.valve->sent, expected);
        QCOMPARE(m.errMsg2(), errMsg2);
        const bool reset = first != ScriptedValve::Reply::Refuse;
        QCOMPARE(m.onCommandGetParamItem(20)->textValue(), reset ? QStringLiteral("0") : QStringLiteral("99"));
        QCOMPARE(m.onCommandGetParamItem(51)->textValue(), QStringLiteral("-300"));
    }

    // The reboot variants stop idle after the bracket's end or the parameter reset, with no
    // read; the flag is cleared for the next run.
    void rebootVariantsStopIdle()
    {
        auto m = readIn();
        QVERIFY(m);
        m->onCommandGetParamItem(40)->editValue(4);
        m->onCommandWriteToController(true);
        QVERIFY(m->isReboot());
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepIdle; }));
        QCOMPARE(mFix.valve->sent, QStringList({"a:9901", "a:1040000004", "a:9900"}));
        QCOMPARE(m->strStatus(), QStringLiteral("writting"));
        QCOMPARE(m->progress(), 0);
        QVERIFY(!m->isReboot());
        mFix.valve->sent.clear();
        m->onCommandWriteParamReset(true);
        QVERIFY(DialogTestDriver::answerUntil(*mFix.valve, [&] { return m->step() == Model::StepIdle; }));
        QCOMPARE(mFix.valve->sent, QStringList({"f:03"}));
        QVERIFY(!m->isReboot());
        // Nothing more goes out while idle.
        mFix.valve->tick(*m);
        QCOMPARE(mFix.valve->sent, QStringList({"f:03"}));
    }

#endif

    // Replies that are not the model's own, or name another parameter than the step's, change
    // nothing.
    void foreignRepliesIgnored()
    {
        param(*mFix.valve, 0) = 3;
        Model m;
        m.onCommandReadFromController();
        int other = 0;
        mFix.p->readValveParam(0, &other, 0);
        mFix.valve->pumpAll();
        QCOMPARE(m.step(), int(Model::StepReadFirst));
        QCOMPARE(m.onCommandGetParamItem(0)->textValue(), QStringLiteral("0"));
        // A reply to this model naming row 1 while it reads row 0.
        mFix.p->readValveParam(1, m.onCommandGetParamItem(0)->parent(), 0);
        mFix.valve->pumpAll();
        QCOMPARE(m.step(), int(Model::StepReadFirst));
        mFix.valve->tick(m);
        QCOMPARE(m.step(), int(Model::StepReadFirst) + 1);
        QCOMPARE(m.onCommandGetParamItem(0)->textValue(), QStringLiteral("3"));
    }

    // Closing asks the provider for a reload; closed inside the parameter write it first closes
    // the bracket, with nobody to take the reply.
    void closing_data()
    {
        QTest::addColumn<QByteArray>("job");
        QTest::addColumn<int>("answered");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("ready") << QByteArray() << 0 << QStringList {"i:83"};
        QTest::newRow("write, before the start") << QByteArray("write") << 0 << QStringList {"a:9900", "i:83"};
        QTest::newRow("write, bracket open") << QByteArray("write") << 1 << QStringList {"a:9900", "i:83"};
        QTest::newRow("write, row written") << QByteArray("write") << 2 << QStringList {"a:9900", "i:83"};
        QTest::newRow("write, reading back") << QByteArray("write") << 3 << QStringList {"i:83"};
        QTest::newRow("reading") << QByteArray("read") << 5 << QStringList {"i:83"};
    }
    void closing()
    {
        QFETCH(QByteArray, job);
        QFETCH(int, answered);
        QFETCH(QStringList, sent);
        auto m = std::make_unique<Model>();
        m->onCommandGetParamItem(20)->editValue(1);
        if (job == "write")
            m->onCommandWriteToController();
        else if (job == "read")
            m->onCommandReadFromController();
        for (int i = 0; i < answered; ++i)
            mFix.valve->tick(*m);
        QStringList orphaned;
        QCOMPARE(commandsDuring(
                     mFix.p, [&] { m.reset(); }, &orphaned),
                 sent);
        QCOMPARE(orphaned, sent.filter("a:9900"));
    }

#ifdef VALVE_TEST_SEAMS
    // A whole table read first: at the test step period only.
    // The file holds rows 17 to 99 but 51 that are present and read, eight characters a line;
    // what it holds loads back as edits of the rows, each one brought into view, and nothing
    // goes to the valve. A file URL names the same file as its path.
    void fileRoundTrip()
    {
        for (int i = 0; i < Model::kParamCount; ++i)
            param(*mFix.valve, i) = i;
        param(*mFix.valve, 25) = -15;
        param(*mFix.valve, 20) = 26;
        auto m = readIn();
        QVERIFY(m);
        QSignalSpy procIdx(m.get(), &Model::signalEventProcIdx);
        const QString path = mDir.filePath("sub/dir/params.txt");
        m->onCommandWriteToFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m->errMsg2(), QString());
        const QList<QByteArray> lines = contentOf(path).split('\n');
        QCOMPARE(lines.size(), 83);
        QCOMPARE(lines.first(), QByteArray("17000011"));
        QCOMPARE(lines.at(3), QByteArray("2000001a"));
        QCOMPARE(lines.at(8), QByteArray("25-0000f"));
        QVERIFY(!contentOf(path).contains("\n51"));
        QCOMPARE(lines.last(), QByteArray());
        QList<int> saved;
        for (int i = 17; i < 100; ++i)
            if (i != 51)
                saved << i;
        QCOMPARE(procIndices(procIdx), saved);

        // Another table: a fresh read, then the file.
        for (int i = 0; i < Model::kParamCount; ++i)
            param(*mFix.valve, i) = 0;
        m->onCommandReadFromController();
        QVERIFY(finish(*m));
        mFix.valve->sent.clear();
        procIdx.clear();
        m->onCommandReadFromFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(procIndices(procIdx), saved);
        QVERIFY(m->isEdit());
        const ValveParamExItemModel *row25 = m->onCommandGetParamItem(25);
        QCOMPARE(row25->textValue(), QStringLiteral("-15"));
        QVERIFY(row25->isEdit());
        QVERIFY(!row25->isErr());
        QCOMPARE(m->onCommandGetParamItem(20)->textValue(), QStringLiteral("26"));
        QVERIFY(!m->onCommandGetParamItem(16)->isEdit());
        QCOMPARE(m->onCommandGetParamItem(51)->textValue(), QStringLiteral("0"));
        QVERIFY(mFix.valve->sent.isEmpty());
        // Written back, the row goes out as the file had it.
        m->onCommandWriteToController();
        QVERIFY(finish(*m));
        QVERIFY(mFix.valve->sent.contains("a:1025-0000f"));
        QCOMPARE(param(*mFix.valve, 25), qint64(-15));
    }

#endif

    // The reader takes what the writer writes, any row, even those the writer leaves out; a
    // malformed or empty line, or a value beyond the table's range, sets nothing.
    void fileLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Values>("loaded");
        QTest::newRow("writer's lines, CR LF")
            << QByteArray("2000001a\r\n25-0000f\r\n") << Values {{20, 26}, {25, -15}};
        QTest::newRow("rows the writer leaves out")
            << QByteArray("0100000a\n51-0012c\n") << Values {{1, 10}, {51, -300}};
        QTest::newRow("malformed lines")
            << QByteArray("\n2a00001a\n20zz001a\n20000-1a\n200x001a\n20 0001a\n201a\n200000001a\n+2000001a\n")
            << Values();
        QTest::newRow("beyond the range") << QByteArray("20100000\n") << Values();
        QTest::newRow("good among bad") << QByteArray("garbage\n30000001\n\n") << Values {{30, 1}};
    }
    void fileLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(Values, loaded);
        Model m;
        QSignalSpy procIdx(&m, &Model::signalEventProcIdx);
        m.onCommandReadFromFile(file("lines.txt", content));
        Values got;
        for (int i = 0; i < Model::kParamCount; ++i) {
            const ValveParamExItemModel *item = m.onCommandGetParamItem(i);
            if (item->isEdit())
                got.insert(i, item->value());
            else
                QCOMPARE(item->textValue(), QString());
        }
        QCOMPARE(got, loaded);
        QCOMPARE(procIndices(procIdx), loaded.keys());
        QCOMPARE(m.isEdit(), !loaded.isEmpty());
        QCOMPARE(m.errMsg(), QString());
    }

    // A file that cannot be read says so in mErrMsg and changes nothing.
    void fileOpenFails()
    {
        Model m;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[ValveParamExDlgModel\\]valve parameters not read"));
        m.onCommandReadFromFile(mDir.filePath("none.txt"));
        QCOMPARE(m.errMsg(), QStringLiteral("File open failed!"));
        QVERIFY(!m.isEdit());
        warnings().clear();
    }

#ifdef VALVE_TEST_SEAMS
    // A save that fails is reported in mErrMsg2 and leaves an existing file as it was (after a
    // whole table read: at the test step period only).
    void failedSave_data()
    {
        QTest::addColumn<bool>("openFails");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder cannot be made") << true << "File open failed!";
        QTest::newRow("write fails") << false << "File write failed!";
    }
    void failedSave()
    {
        QFETCH(bool, openFails);
        QFETCH(QString, text);
        for (int i = 0; i < Model::kParamCount; ++i)
            param(*mFix.valve, i) = 0x1000 + i;
        auto m = readIn();
        QVERIFY(m);
        const QByteArray before = "2000001a\n";
        const QString existing = file("keep.txt", before);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[ValveParamExDlgModel\\]valve parameters not saved"));
        QSignalSpy procIdx(m.get(), &Model::signalEventProcIdx);
        if (openFails) {
            m->onCommandWriteToFile(existing + "/params.txt");
        } else {
            const FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            m->onCommandWriteToFile(existing);
        }
        warnings().clear();
        QCOMPARE(m->errMsg2(), text);
        QCOMPARE(contentOf(existing), before);
        QCOMPARE(procIdx.count(), 0);
        QCOMPARE(QDir(mDir.path()).entryList(QDir::Files | QDir::Hidden).filter("keep").size(), 1);
    }
#endif
};

QTEST_MAIN(TestValveParamExDlg)
#include "tst_valveparamexdlg.moc"
