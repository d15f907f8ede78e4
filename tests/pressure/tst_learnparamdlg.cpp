#include "pressure/LearnParamFile.h"
#include "pressure/LearnTestModels.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The learned-parameter dialog's model: its reads, writes and reset against the simulated
// valve's table (answered one at a time at the provider's boundary), and its file.
namespace {

using Model = PressureCtrlLearnParamDlgModel;
using Texts = QMap<int, QString>;

QString indexText(int i)
{
    return QString::number(i).rightJustified(3, '0');
}

// A file line for every entry, its value i * 1000 (entry 102 the single 0.5), overridden by lines.
QByteArray fullFile(const Texts &lines = {}, const QByteArray &lineEnd = "\n")
{
    QByteArray bytes;
    for (int i = 0; i < Model::kEntryCount; ++i) {
        QString line = indexText(i) + "," +
            (i == Model::kTimeConstantIdx ? QStringLiteral("3F000000")
                                          : QString::number(i * 1000).rightJustified(8, '0'));
        if (lines.contains(i))
            line = lines.value(i);
        bytes += line.toUtf8() + lineEnd;
    }
    return bytes;
}

QList<int> erroneous(Model &m)
{
    QList<int> list;
    for (int i = 0; i < Model::kEntryCount; ++i) {
        if (m.onCommandGetParamItem(i)->err())
            list << i;
    }
    return list;
}

} // namespace

Q_DECLARE_METATYPE(Texts)

class TestLearnParamDlg : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> mValve;

    // Answers the model's requests until its job has ended.
    bool finish(Model &m, int limit = 1000)
    {
        for (int i = 0; i < limit; ++i) {
            if (!QTest::qWaitFor([&] { return mValve->pending() > 0 || m.step() == Model::StepReady; }, 5000))
                return false;
            if (mValve->pending() == 0)
                return true;
            mValve->pumpOne();
        }
        return false;
    }

    // Answers the model's requests until the oldest one waiting is command, which stays unanswered.
    bool answerUntil(const QString &command, int limit = 1000)
    {
        for (int i = 0; i < limit; ++i) {
            if (!QTest::qWaitFor([&] { return mValve->pending() > 0; }, 5000))
                return false;
            if (mValve->sent.at(mValve->sent.size() - mValve->pending()) == command)
                return true;
            mValve->pumpOne();
        }
        return false;
    }

    QStringList sentWith(const QString &head) const
    {
        QStringList list;
        for (const QString &c : mValve->sent) {
            if (c.startsWith(head))
                list << c;
        }
        return list;
    }

    QString file(const QString &name, const QByteArray &content) { return mEnv.writeFile(name, content); }

    // A model whose table was read from a file.
    void loadFile(Model &m, const QByteArray &content)
    {
        m.onCommandReadFromFile(QUrl::fromLocalFile(file("in.txt", content)).toString());
    }

private slots:
    void initTestCase()
    {
        registerValveResponseMetaTypes();
        p = ValveSProvider::getInstance();
    }

    void init() { mValve = std::make_unique<ScriptedValve>(p); }
    void cleanup() { mValve.reset(); }

    void startsEmptyAndReady()
    {
        Model m;
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(m.progress(), 100);
        QCOMPARE(m.timeConstant(), -1.0);
        QCOMPARE(m.onCommandItemCount(), 104);
        for (int i : {0, 103})
            QCOMPARE(m.onCommandGetParamItem(i)->idx(), i);
        QVERIFY(!m.onCommandGetParamItem(50)->isPresent());
        // Any other index gives the placeholder: index 0, no text, not present.
        PressureCtrlLearnParamItemModel *placeholder = m.onCommandGetParamItem(104);
        QVERIFY(placeholder != m.onCommandGetParamItem(0));
        QCOMPARE(m.onCommandGetParamItem(-1), placeholder);
        QCOMPARE(placeholder->idx(), 0);
        QCOMPARE(placeholder->valueText(), QString());
        QVERIFY(!placeholder->isPresent());
    }

    // The read asks for every entry in order with progress 50 to 99, ends ready, and leaves
    // valve data: it may be saved, not written back.
    void readFromController()
    {
        FastParamModel m;
        QSignalSpy progress(&m, &Model::signalEventChangedProgress);
        m.onCommandReadFromController();
        QCOMPARE(m.strStatus(), QStringLiteral("loading"));
        QVERIFY(finish(m));
        QStringList expected;
        for (int i = 0; i < Model::kEntryCount; ++i)
            expected << "u:" + indexText(i);
        QCOMPARE(mValve->sent, expected);
        QCOMPARE(progress.first().at(0).toInt(), 50);
        QCOMPARE(progress.at(progress.size() - 2).at(0).toInt(), 99);
        QCOMPARE(progress.last().at(0).toInt(), 100);
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QVERIFY(m.isControllerData());
        QVERIFY(!m.isFileData());
        QVERIFY(erroneous(m).isEmpty());
        const SimLearnState &learn = mValve->model.state().learn;
        for (int i = 0; i < Model::kEntryCount; ++i)
            QCOMPARE(m.onCommandGetParamItem(i)->valueText(), indexText(i) + QString::fromLatin1(learn.entries[i]));
        QCOMPARE(m.onCommandGetParamItem(100)->point(), QString::fromLatin1(learn.entries[100]).toInt());
        QCOMPARE(m.onCommandGetParamItem(102)->point(), 0);
        QVERIFY(qAbs(m.timeConstant() - 3500.0) < 0.01); // 0.35 s
    }

    // A refused entry is kept as erroneous without a value and the read goes on; a failed
    // exchange is asked again with its text shown.
    void readWithRefusalAndFailure()
    {
        FastParamModel m;
        mValve->model.state().config.refuseReads = {"u:007"};
        m.onCommandReadFromController();
        QVERIFY(answerUntil("u:008"));
        mValve->model.state().config.silentReads = {"u:008"};
        mValve->pumpOne();
        QCOMPARE(m.errMsg(), QStringLiteral("protocol error"));
        mValve->model.state().config.silentReads.clear();
        QVERIFY(finish(m));
        QCOMPARE(mValve->countSent("u:008"), 2);
        QCOMPARE(m.errMsg(), QString());
        QCOMPARE(erroneous(m), QList<int> {7});
        QCOMPARE(m.onCommandGetParamItem(7)->valueText(), QStringLiteral("00700000000"));
        QCOMPARE(m.onCommandGetParamItem(7)->point(), 0);
        QVERIFY(m.onCommandGetParamItem(7)->isPresent());
    }

    // What a learned-parameter file gives each entry.
    void fileTable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QList<int>>("errs");
        QTest::addColumn<double>("timeConstant");
        QList<int> all;
        for (int i = 0; i < Model::kEntryCount; ++i)
            all << i;
        QTest::newRow("whole file") << fullFile() << Texts {{42, "04200042000"}, {102, "1023F000000"}} << QList<int> {}
                                    << 5000.0;
        QTest::newRow("CR LF") << fullFile({}, "\r\n") << Texts {{42, "04200042000"}} << QList<int> {} << 5000.0;
        QTest::newRow("entry 42 and the time constant 1.0")
            << fullFile({{42, "042,00012345"}, {102, "102,3F800000"}})
            << Texts {{42, "04200012345"}, {102, "1023F800000"}} << QList<int> {} << 10000.0;
        QTest::newRow("any order, a later line wins") << QByteArray("005,00000009\n" + fullFile() + "005,00000007\n")
                                                      << Texts {{5, "00500000007"}} << QList<int> {} << 5000.0;
        QTest::newRow("short lines and foreign indices skipped")
            << QByteArray("\n1\n42\n104,00000001\n-01,00000001\n" + fullFile()) << Texts {{42, "04200042000"}}
            << QList<int> {} << 5000.0;
        QTest::newRow("five-character value")
            << fullFile({{42, "042,12345"}}) << Texts {{42, "04200012345"}} << QList<int> {42} << 5000.0;
        QTest::newRow("value not a number")
            << fullFile({{42, "042,12a45"}}) << Texts {{42, "04200000000"}} << QList<int> {42} << 5000.0;
        QTest::newRow("time constant of seven digits")
            << fullFile({{102, "102,3F80000"}}) << Texts {} << QList<int> {102} << -1.0;
        QTest::newRow("time constant not hexadecimal")
            << fullFile({{102, "102,3F80000G"}}) << Texts {} << QList<int> {} << -1.0;
        QTest::newRow("empty file") << QByteArray() << Texts {{0, "00000000000"}, {102, "10200000000"}} << all << -1.0;
        QByteArray some = "000,00000100\n001,00000200\n";
        QList<int> missing = all.mid(2);
        QTest::newRow("some entries only")
            << some << Texts {{1, "00100000200"}, {50, "05000000000"}} << missing << -1.0;
    }
    void fileTable()
    {
        QFETCH(QByteArray, content);
        QFETCH(Texts, texts);
        QFETCH(QList<int>, errs);
        QFETCH(double, timeConstant);
        Model m;
        QSignalSpy procIdx(&m, &Model::signalEventProcIdx);
        loadFile(m, content);
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(m.progress(), 100);
        QVERIFY(m.isFileData());
        QVERIFY(!m.isControllerData());
        QCOMPARE(m.errMsg(), QString());
        for (int i = 0; i < Model::kEntryCount; ++i)
            QVERIFY(m.onCommandGetParamItem(i)->isPresent());
        QCOMPARE(erroneous(m), errs);
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            QCOMPARE(m.onCommandGetParamItem(it.key())->valueText(), it.value());
            if (it.key() != Model::kTimeConstantIdx)
                QCOMPARE(m.onCommandGetParamItem(it.key())->point(), it.value().mid(3).toInt());
        }
        QCOMPARE(m.onCommandGetParamItem(102)->point(), 0);
        QCOMPARE(m.timeConstant(), timeConstant);
        QVERIFY(procIdx.count() >= Model::kEntryCount);
        QVERIFY(mValve->sent.isEmpty());
    }

    // A file read starts from an empty table: nothing from the valve survives, also when a read
    // from the valve had just begun, whose late reply then changes nothing.
    void fileReadStartsEmpty()
    {
        FastParamModel m;
        m.onCommandReadFromController();
        QVERIFY(finish(m));
        QVERIFY(m.timeConstant() > 0);
        m.onCommandReadFromController();
        QVERIFY(QTest::qWaitFor([&] { return mValve->pending() > 0; }));
        QCOMPARE(m.step(), int(Model::StepReadFirst));
        loadFile(m, "000,00000100\n");
        QCOMPARE(m.onCommandGetParamItem(0)->valueText(), QStringLiteral("00000000100"));
        QCOMPARE(m.onCommandGetParamItem(100)->valueText(), QStringLiteral("10000000000"));
        QCOMPARE(m.timeConstant(), -1.0);
        mValve->pumpAll();
        QCOMPARE(m.onCommandGetParamItem(0)->valueText(), QStringLiteral("00000000100"));
        QCOMPARE(m.step(), int(Model::StepReady));
    }

    void fileOpenFails()
    {
        Model m;
        loadFile(m, fullFile());
        m.onCommandReadFromFile(QUrl::fromLocalFile(mEnv.baseDir() + "/missing.txt").toString());
        QCOMPARE(m.errMsg(), QStringLiteral("File open failed!"));
        QVERIFY(m.isFileData());
        QCOMPARE(m.onCommandGetParamItem(42)->valueText(), QStringLiteral("04200042000"));
    }

    // A write sends every entry in index order and ends ready without reading back; a refused
    // entry does not stop it, and the first refusal is shown at its end.
    void writeToController_data()
    {
        QTest::addColumn<QString>("refused");
        QTest::newRow("all taken") << QString();
        QTest::newRow("entry 50 refused") << "d:050";
    }
    void writeToController()
    {
        QFETCH(QString, refused);
        FastParamModel m;
        loadFile(m, fullFile({{102, "102,3F800000"}}));
        const QByteArray before50 = mValve->model.state().learn.entries[50];
        const ValveSimModel::Handler store = mValve->model.handler("d:");
        mValve->model.addHandler("d:", [store, refused](SimValveState &s, const QByteArray &line) -> QByteArray {
            if (!refused.isEmpty() && line.startsWith(refused.toLatin1()))
                return "E:000044";
            return store(s, line);
        });
        QSignalSpy progress(&m, &Model::signalEventChangedProgress);
        m.onCommandWriteToController();
        QCOMPARE(m.strStatus(), QStringLiteral("writting"));
        QVERIFY(finish(m));
        QStringList expected;
        for (const QString &text : tableTexts(m))
            expected << "d:" + text;
        QCOMPARE(mValve->sent, expected);
        QCOMPARE(m.strStatus(), QStringLiteral("ready"));
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QCOMPARE(m.errMsg2(), refused.isEmpty() ? QString() : QStringLiteral("E:000044"));
        const SimLearnState &learn = mValve->model.state().learn;
        QCOMPARE(QString::fromLatin1(learn.entries[102]), QStringLiteral("3F800000"));
        QCOMPARE(learn.entries[50], refused.isEmpty() ? QByteArray("00050000") : before50);
        QCOMPARE(QString::fromLatin1(learn.entries[51]), QStringLiteral("00051000"));

        // The next job clears the refusal.
        m.onCommandWriteToController();
        QCOMPARE(m.errMsg2(), QString());
    }

    // A table with erroneous entries is not written: nothing is sent and the reason is shown.
    void incompleteTableNotWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("bad");
        QTest::newRow("some entries missing") << QByteArray("000,00000100\n001,00000200\n") << 102;
        QTest::newRow("one value too short") << fullFile({{17, "017,1234"}}) << 1;
    }
    void incompleteTableNotWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, bad);
        FastParamModel m;
        loadFile(m, content);
        m.onCommandWriteToController();
        QCOMPARE(m.step(), int(Model::StepReady));
        QVERIFY2(m.errMsg2().contains(QString::number(bad)), qPrintable(m.errMsg2()));
        m.onTimeout();
        QVERIFY(mValve->sent.isEmpty());
    }

    // "Reset" sends "f:02" and reads the whole table back; a refused reset stays visible
    // through the read-back, a failed exchange sends "f:02" again.
    void reset_data()
    {
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QString>("errMsg2");
        QTest::newRow("accepted") << QStringList {"f:02"} << QString();
        QTest::newRow("refused") << QStringList {"E:000040"} << "E:000040";
        QTest::newRow("failed, then accepted") << QStringList {"", "f:02"} << QString();
    }
    void reset()
    {
        QFETCH(QStringList, replies);
        QFETCH(QString, errMsg2);
        FastParamModel m;
        loadFile(m, fullFile());
        const ValveSimModel::Handler clear = mValve->model.handler("f:02");
        mValve->model.addHandler("f:02", [clear, replies](SimValveState &s, const QByteArray &line) mutable {
            const QByteArray reply = replies.takeFirst().toLatin1();
            return reply == "f:02" ? clear(s, line) : reply;
        });
        m.onCommandWriteReset();
        QCOMPARE(m.strStatus(), QStringLiteral("reset"));
        QCOMPARE(m.progress(), 50);
        QVERIFY(finish(m));
        QCOMPARE(mValve->countSent("f:02"), replies.size());
        QCOMPARE(sentWith("u:").size(), Model::kEntryCount);
        QCOMPARE(m.errMsg2(), errMsg2);
        QVERIFY(m.isControllerData());
        QVERIFY(!m.isFileData());
        // Read back as the valve holds it: cleared, or as it was after a refusal.
        QCOMPARE(m.onCommandGetParamItem(0)->valueText(),
                 "000" + QString::fromLatin1(mValve->model.state().learn.entries[0]));
        QCOMPARE(m.onCommandGetParamItem(0)->valueText() == "00000000000", errMsg2.isEmpty());
    }

    // Saved and loaded again, the table is the same, line by line as the file format says.
    void saveAndLoadGiveTheSameTable()
    {
        FastParamModel m;
        m.onCommandReadFromController();
        QVERIFY(finish(m));
        const QString path = mEnv.baseDir() + "/new/folder/learn.txt";
        m.onCommandWriteToLocalFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m.errMsg2(), QString());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), Model::kEntryCount + 1);
        QCOMPARE(lines.at(42), QByteArray("042,") + mValve->model.state().learn.entries[42]);
        QCOMPARE(lines.at(102), QByteArray("102,3EB33333"));
        QVERIFY(lines.last().isEmpty());

        Model loaded;
        loaded.onCommandReadFromFile(path);
        QCOMPARE(tableTexts(loaded), tableTexts(m));
        QCOMPARE(loaded.timeConstant(), m.timeConstant());
        QVERIFY(erroneous(loaded).isEmpty());
    }

    // A save that fails is reported and leaves an existing file as it was.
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
        Model m;
        loadFile(m, fullFile());
        const QByteArray before = "an earlier file\n";
        const QString existing = file("keep.txt", before);
        const QString path = openFails ? existing + "/learn.txt" : existing;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^\\[PressureCtrlLearnParamDlgModel\\]learned parameters not saved"));
        if (openFails) {
            m.onCommandWriteToLocalFile(path);
        } else {
            // The file system takes no more than a few bytes from this process for a moment.
            const FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            m.onCommandWriteToLocalFile(path);
        }
        QCOMPARE(m.errMsg2(), text);
        QFile f(existing);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(QDir(mEnv.baseDir()).entryList(QDir::Files | QDir::Hidden).filter("keep").size(), 1);
    }

    void learnParamFileFormat()
    {
        QCOMPARE(LearnParamFile::format({"04200012345", "1023F800000"}), QByteArray("042,00012345\n102,3F800000\n"));
        QCOMPARE(LearnParamFile::entryTexts("042,00012345\r\n1,0\n\n"), (QStringList {"04200012345", "10", ""}));
    }
};

QTEST_GUILESS_MAIN(TestLearnParamDlg)
#include "tst_learnparamdlg.moc"
