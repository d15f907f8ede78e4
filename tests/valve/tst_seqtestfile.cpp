#include "base/LocalSettingSProvider.h"
#include "base/QmlEnumDef.h"
#include "command/ValveSProvider.h"
#include "support/AppLogCapture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QtTest>

#include <memory>

// The sequence file through the sequencer's model: what a file's lines become, what a save
// writes, and that neither a failed load nor a failed save loses or misreports the user's list.
namespace {

using E = QmlEnumDef;

// One step as "command|delay|type|percent".
QString describe(const SeqTestItemModel *s)
{
    const double pct = s->itemType() == E::SEQ_TYPE_PRESSURE ? s->pressurePct() : s->positionPct();
    return QStringLiteral("%1|%2|%3|%4").arg(s->command()).arg(s->delayMSec()).arg(s->itemType()).arg(pct);
}

QStringList describe(const SequencerDlgModel &m)
{
    QStringList rows;
    for (const SeqTestItemModel *s : m.items())
        rows << describe(s);
    return rows;
}

const QByteArray kExample = "100\nO:;1000;0\nR:050000;2000;2\nC:;1000;1\n";

} // namespace

class TestSeqTestFile : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;

    // A model holding the dialog's first step and an edit.
    std::unique_ptr<SequencerDlgModel> editedModel()
    {
        auto m = std::make_unique<SequencerDlgModel>();
        m->onCommandInsertItem(0, E::SEQ_TYPE_OPEN);
        m->onCommandInsertItem(1, E::SEQ_TYPE_POSITION);
        m->items().at(1)->onCommandSetPositionPct(25);
        m->onCommandSetTargetCycles(7);
        m->onCommandSetIsEdit(true);
        return m;
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        mEnv.installConfig();
        LocalSettingSProvider::getInstance()->start();
    }

    void loadLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("example") << kExample << 100
                                 << QStringList({"O:|1000|0|0", "R:050000|2000|2|50", "C:|1000|1|0"});
        QTest::newRow("CR LF") << QByteArray("100\r\nO:;1000;0\r\nC:;1000;1\r\n") << 100
                               << QStringList({"O:|1000|0|0", "C:|1000|1|0"});
        QTest::newRow("no number first") << QByteArray("abc\nX;250\n") << 0 << QStringList({"X|250|3|0"});
        QTest::newRow("first line out of range")
            << QByteArray("4294967296\nX;250\n") << 0 << QStringList({"X|250|3|0"});
        QTest::newRow("line without ;") << QByteArray("3\nO:\nC:;10;1\n") << 3 << QStringList({"C:|10|1|0"});
        QTest::newRow("empty lines") << QByteArray("3\n\n\nC:;10;1\n\n") << 3 << QStringList({"C:|10|1|0"});
        QTest::newRow("position shorter than six")
            << QByteArray("1\nR:50000;500;2\n") << 1 << QStringList({"R:050000|500|2|50"});
        QTest::newRow("pressure 7") << QByteArray("1\nS:7;100;4\n") << 1 << QStringList({"S:00000007|100|4|0.0007"});
        QTest::newRow("position not a number")
            << QByteArray("1\nR:abc;100;2\n") << 1 << QStringList({"R:000000|100|2|0"});
        QTest::newRow("open keeps its own command")
            << QByteArray("1\nwhatever;100;0\n") << 1 << QStringList({"O:|100|0|0"});
        QTest::newRow("unknown type") << QByteArray("1\nZ:1;300;7\n") << 1 << QStringList({"|300|7|0"});
        QTest::newRow("numbers that are none") << QByteArray("1\nX;abc;def\n") << 1 << QStringList({"O:|0|0|0"});
        QTest::newRow("further fields ignored") << QByteArray("1\nX;5;3;extra;more\n") << 1 << QStringList({"X|5|3|0"});
        QTest::newRow("empty custom command kept") << QByteArray("1\n;5;3\n") << 1 << QStringList({"|5|3|0"});
    }
    void loadLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, target);
        QFETCH(QStringList, steps);
        const QString path = mEnv.writeFile("load.txt", text);
        auto m = editedModel();
        m->onCommandLoad(path);
        QCOMPARE(m->targetCycles(), qlonglong(target));
        QCOMPARE(describe(*m), steps);
    }

    // A file that opens but holds no step keeps its target and gives one close step.
    void loadWithoutSteps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("target");
        QTest::newRow("empty file") << QByteArray() << 0;
        QTest::newRow("target only") << QByteArray("42\n") << 42;
        QTest::newRow("only malformed lines") << QByteArray("9\nO:\nC:\n") << 9;
    }
    void loadWithoutSteps()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, target);
        const QString path = mEnv.writeFile("nosteps.txt", text);
        auto m = editedModel();
        AppLogCapture log;
        m->onCommandLoad(path);
        QCOMPARE(m->targetCycles(), qlonglong(target));
        QCOMPARE(describe(*m), QStringList({"C:|1000|1|0"}));
        QCOMPARE(log.count("can not parsing = " + path), 1);
    }

    // The view learns of the load as "emptied", then each step at its index, in order; the old
    // steps go.
    void loadReplacesTheList()
    {
        auto m = editedModel();
        QPointer<SeqTestItemModel> old = m->items().first();
        QStringList events;
        connect(m.get(), &SequencerDlgModel::signalEventClearedItems, m.get(), [&] { events << "cleared"; });
        connect(m.get(), &SequencerDlgModel::signalEventInsertedItem, m.get(), [&](int idx, SeqTestItemModel *item) {
            events << QStringLiteral("%1 %2").arg(idx).arg(item->command());
        });
        // A file dialog's URL, with a space in the name.
        const QString spaced = mEnv.writeFile("my list.txt", kExample);
        m->onCommandLoad(QUrl::fromLocalFile(spaced).toString());
        QCOMPARE(events, QStringList({"cleared", "0 O:", "1 R:050000", "2 C:"}));
        QTRY_VERIFY(old.isNull());
        QCOMPARE(m->actualIndex(), -1);
        QCOMPARE(m->actualCycles(), 0LL);
    }

    // A missing file changes nothing but the error text.
    void loadOfAMissingFileKeepsTheList()
    {
        auto m = editedModel();
        const QStringList before = describe(*m);
        QSignalSpy cleared(m.get(), &SequencerDlgModel::signalEventClearedItems);
        QSignalSpy inserted(m.get(), &SequencerDlgModel::signalEventInsertedItem);
        const QString path = mEnv.baseDir() + "/no such file.txt";
        AppLogCapture log;
        m->onCommandLoad(path);
        QCOMPARE(describe(*m), before);
        QCOMPARE(m->targetCycles(), 7LL);
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(m->errMsg(), QString("File open failed!"));
        QCOMPARE(log.count("File open failed! path = " + path), 1);
        QVERIFY(m->isEdit());
    }

    // Saving writes the lines a load reads back; steps without a command are left out.
    void saveThenLoad()
    {
        const QString loaded = mEnv.writeFile("in.txt", QByteArray(kExample) + "Z:1;300;7\n;20;3\n");
        auto m = editedModel();
        m->onCommandLoad(loaded);
        QCOMPARE(m->items().size(), 5);
        m->onCommandSetIsEdit(true);
        const QString saved = mEnv.baseDir() + "/new folder/deeper/out.txt";
        m->onCommandSaveSeqTestList(QUrl::fromLocalFile(saved).toString());
        QVERIFY(!m->isEdit());
        QCOMPARE(m->errMsg(), QString());
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kExample);

        auto again = std::make_unique<SequencerDlgModel>();
        again->onCommandLoad(saved);
        QCOMPARE(describe(*again), QStringList({"O:|1000|0|0", "R:050000|2000|2|50", "C:|1000|1|0"}));
        QCOMPARE(again->targetCycles(), 100LL);
    }

    // A save that cannot be written is reported and keeps the edit mark.
    void failedSaveKeepsTheEdit()
    {
        auto m = editedModel();
        const QString blocker = mEnv.writeFile("plain.txt", "not a folder\n");
        AppLogCapture log;
        m->onCommandSaveSeqTestList(blocker + "/list.txt");
        QCOMPARE(m->errMsg(), QString("File save failed."));
        QVERIFY(m->isEdit());
        QCOMPARE(log.linesContaining("onCommandSaveSeqTestList").size(), 1);
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a folder\n"));
    }
};

QTEST_MAIN(TestSeqTestFile)
#include "tst_seqtestfile.moc"
