#include "command/ValveSProvider.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

// The trace model at the provider's boundary: its rows, hold, search, record time and file.
class TestInterfaceTraceDlg : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    qint64 mNow = 1000000;

    std::unique_ptr<InterfaceTraceDlgModel> makeModel()
    {
        auto m = std::make_unique<InterfaceTraceDlgModel>();
        m->setClock([this] { return mNow; });
        return m;
    }

    // A recording model holding `lines` as its rows, in order.
    std::unique_ptr<InterfaceTraceDlgModel> recordingWith(const QStringList &lines)
    {
        auto m = makeModel();
        m->onCmdRecord(true);
        for (const QString &line : lines)
            m->onValveRecevedTraceData(line);
        return m;
    }

    static QStringList numbered(int n, const QList<int> &hits = {})
    {
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("%1 %2 TX").arg(i).arg(hits.contains(i) ? "HIT" : "rx");
        return lines;
    }

    static QList<int> indices(const QSignalSpy &spy)
    {
        QList<int> out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).toInt();
        return out;
    }

private slots:
    void initTestCase()
    {
        p = testProvider();
        mEnv.installConfig();
    }

    void rowSplit_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("three fields") << "12:00:00.125 20 RX TX" << QStringList({"12:00:00.125", "20", "RX", "TX"});
        QTest::newRow("one field") << "12:00:00.125 20" << QStringList({"12:00:00.125", "20", "", ""});
        QTest::newRow("two blanks") << "12:00:00.125 20  TX" << QStringList({"12:00:00.125", "20", "", "TX"});
        QTest::newRow("fifth field") << "12:00:00.125 20 RX TX more" << QStringList({"12:00:00.125", "20", "RX", "TX"});
        QTest::newRow("time only") << "12:00:00.125" << QStringList({"12:00:00.125", "", "", ""});
    }
    void rowSplit()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, columns);
        auto m = makeModel();
        QSignalSpy received(m.get(), &InterfaceTraceDlgModel::signalEventReceived);
        m->emitTraceRow(7, row);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.at(0).at(0).toInt(), 7);
        QStringList got;
        for (int i = 1; i <= 4; ++i)
            got << received.at(0).at(i).toString();
        QCOMPARE(got, columns);
    }

    // Lines are stamped and kept only while recording, with every CR LF pair removed.
    void receivingFollowsRecording()
    {
        auto m = makeModel();
        m->onValveRecevedTraceData("20 RX TX");
        QVERIFY(m->rows().isEmpty());
        m->onCmdRecord(true);
        m->onValveRecevedTraceData("20 R\r\nX TX\r\n");
        QCOMPARE(m->rows().size(), 1);
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} 20 RX TX$").match(m->rows().at(0)).hasMatch(),
                 qPrintable(m->rows().at(0)));
    }

    void holdAndRelease()
    {
        auto m = recordingWith(numbered(10));
        QSignalSpy received(m.get(), &InterfaceTraceDlgModel::signalEventReceived);
        m->onCmdHold(true);
        for (const QString &line : numbered(3))
            m->onValveRecevedTraceData(line);
        QCOMPARE(received.count(), 0);
        m->onCmdHold(false);
        QCOMPARE(indices(received), QList<int>({10, 11, 12}));
        QCOMPARE(received.at(0).at(2).toString(), QStringLiteral("0"));
        QCOMPARE(received.at(2).at(2).toString(), QStringLiteral("2"));
        QCOMPARE(m->rows().size(), 13);

        // A clear while held drops the held rows too.
        m->onCmdHold(true);
        m->onValveRecevedTraceData("1 RX TX");
        m->onCmdClear();
        received.clear();
        m->onCmdHold(false);
        QCOMPARE(received.count(), 0);
        QVERIFY(m->rows().isEmpty());
    }

    // Stopping while held shows the held rows first, then switches trace mode off.
    void stopWhileHeldReleasesFirst()
    {
        auto m = recordingWith(numbered(2));
        m->onCmdHold(true);
        m->onValveRecevedTraceData("5 RX TX");
        QStringList events;
        connect(m.get(), &InterfaceTraceDlgModel::signalEventReceived, this,
                [&](int idx) { events << QStringLiteral("row %1").arg(idx); });
        connect(p, &ValveSProvider::signalCommandSetTraceMode, this,
                [&](bool on, const ValveRequestDto &dto) { events << (on ? "on " : "off ") + dto.mCommand; });
        m->onCmdRecord(false);
        disconnect(p, &ValveSProvider::signalCommandSetTraceMode, this, nullptr);
        QCOMPARE(events, QStringList({"row 2", "off a:8000"}));
        QVERIFY(!m->isHold() && !m->isRecord());
    }

    void search_data()
    {
        QTest::addColumn<int>("sortMode");
        QTest::addColumn<QString>("steps"); // S new search, N next, P pre: each with the index after it
        QTest::newRow("newest first") << 0 << "S9 N7 N3 N3 P7 P9 P9";
        QTest::newRow("newest last") << 1 << "S3 N7 N9 N9 P7 P3 P3";
    }
    void search()
    {
        QFETCH(int, sortMode);
        QFETCH(QString, steps);
        auto m = recordingWith(numbered(10, {3, 7, 9}));
        for (const QString &step : steps.split(' ')) {
            if (step[0] == 'S')
                m->onCmdSearch(sortMode, "HIT");
            else if (step[0] == 'N')
                m->onCmdSearchNext(sortMode, "HIT");
            else
                m->onCmdSearchPre(sortMode, "HIT");
            QVERIFY2(m->foundIdx() == step.mid(1).toInt(), qPrintable(step));
            QCOMPARE(m->foundCount(), 3);
        }
        m->onCmdSearch(sortMode, QString());
        QCOMPARE(m->foundIdx(), -1);
        QCOMPARE(m->foundCount(), 0);
        m->onCmdSearchNext(sortMode, "HIT");
        QCOMPARE(m->foundIdx(), -1);
    }

    // With 600 rows only rows 100 to 599 are searched.
    void searchCoversNewestRowsOnly()
    {
        QList<int> early;
        for (int i = 0; i < 100; ++i)
            early << i;
        auto m = recordingWith(numbered(600, early));
        for (int sortMode : {0, 1}) {
            m->onCmdSearch(sortMode, "HIT");
            QCOMPARE(m->foundIdx(), -1);
            QCOMPARE(m->foundCount(), 0);
        }
        m->onCmdSearch(1, "100 rx");
        QCOMPARE(m->foundIdx(), 100);
        m->onCmdSearchPre(1, "rx");
        QCOMPARE(m->foundIdx(), 100);
    }

    // A new order clears the window and sends the newest rows with their indices, then the mode.
    void sortModeResendsNewestRows()
    {
        auto m = recordingWith(numbered(600, {598}));
        m->onCmdSearch(0, "HIT");
        QCOMPARE(m->foundIdx(), 598);
        QStringList events;
        QList<int> sent;
        connect(m.get(), &InterfaceTraceDlgModel::signalEventClear, this, [&] { events << "clear"; });
        connect(m.get(), &InterfaceTraceDlgModel::signalEventReceived, this, [&](int idx) {
            if (sent.isEmpty())
                events << "rows";
            sent << idx;
        });
        connect(m.get(), &InterfaceTraceDlgModel::signalEventChangedSortMode, this, [&] { events << "mode"; });
        m->onCmdSetSortMode(0);
        QVERIFY(events.isEmpty());
        m->onCmdSetSortMode(1);
        QCOMPARE(events, QStringList({"clear", "rows", "mode"}));
        QCOMPARE(sent.size(), 500);
        QCOMPARE(sent.first(), 100);
        QCOMPARE(sent.last(), 599);
        QCOMPARE(m->foundIdx(), -1);
        QCOMPARE(m->rows().size(), 600);
    }

    void recordTime_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << qint64(0) << "00:00:00";
        QTest::newRow("59 s") << qint64(59) << "00:00:59";
        QTest::newRow("1 h 1 min 1 s") << qint64(3661) << "01:01:01";
        QTest::newRow("100 h") << qint64(360000) << "100:00:00";
    }
    void recordTime()
    {
        QFETCH(qint64, elapsed);
        QFETCH(QString, text);
        auto m = makeModel();
        m->onTimeout();
        QCOMPARE(m->recordTime(), QString());
        m->onCmdRecord(true);
        mNow += elapsed;
        m->onTimeout();
        QCOMPARE(m->recordTime(), text);
        // Held, the text stands still; released, it jumps to the full time.
        m->onCmdHold(true);
        mNow += 5;
        m->onTimeout();
        QCOMPARE(m->recordTime(), text);
        m->onCmdHold(false);
        m->onTimeout();
        QCOMPARE(m->recordTime(), InterfaceTraceDlgModel::formatRecordTime(elapsed + 5));
    }

    // Recording again clears the rows and starts the time over; trace mode is asked both times.
    void recordTwiceRestarts()
    {
        QSignalSpy switches(p, &ValveSProvider::signalCommandSetTraceMode);
        auto m = recordingWith(numbered(3));
        mNow += 59;
        m->onTimeout();
        QCOMPARE(m->recordTime(), QStringLiteral("00:00:59"));
        m->onCmdRecord(true);
        QVERIFY(m->rows().isEmpty());
        QCOMPARE(m->recordTime(), QString());
        m->onTimeout();
        QCOMPARE(m->recordTime(), QStringLiteral("00:00:00"));
        QCOMPARE(switches.count(), 2);
        QCOMPARE(switches.at(1).at(0).toBool(), true);
    }

    void traceFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("trace.txt");
        auto m = recordingWith({"20 RX TX", "30 \u00e4\u00f6 TX", "40  TX"});
        m->onCmdHold(true);
        m->onValveRecevedTraceData("held RX TX");
        m->onCmdSaveFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(m->errMsg(), QString());

        auto back = makeModel();
        QSignalSpy received(back.get(), &InterfaceTraceDlgModel::signalEventReceived);
        back->onCmdOpenFile(QUrl::fromLocalFile(path).toString());
        QCOMPARE(back->rows(), m->rows());
        QCOMPARE(indices(received), QList<int>({0, 1, 2}));
        QCOMPARE(received.at(1).at(3).toString(), QString("\u00e4\u00f6"));
    }

    void traceFileReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("CR LF") << QByteArray("a 1\r\nb 2\r\n") << QStringList({"a 1", "b 2"});
        QTest::newRow("no last line end") << QByteArray("a 1\nb 2") << QStringList({"a 1", "b 2"});
        QTest::newRow("empty lines") << QByteArray("a 1\n\nb 2\n") << QStringList({"a 1", "", "b 2"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("not UTF-8") << QByteArray("a \xff\xfe\n") << QStringList({QString("a \ufffd\ufffd")});
    }
    void traceFileReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        QFile file(dir.filePath("t.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        auto m = makeModel();
        m->onCmdOpenFile(file.fileName());
        QCOMPARE(m->rows(), rows);
    }

    // A file that cannot be opened or written loses no rows and says so.
    void traceFileFailures()
    {
        QTemporaryDir dir;
        auto m = recordingWith(numbered(4));
        const QStringList rows = m->rows();
        QSignalSpy cleared(m.get(), &InterfaceTraceDlgModel::signalEventClear);
        m->onCmdOpenFile(QUrl::fromLocalFile(dir.filePath("missing.txt")).toString());
        QCOMPARE(m->errMsg(), QStringLiteral("File open failed."));
        QCOMPARE(m->rows(), rows);
        QCOMPARE(cleared.count(), 0);

        m->onCmdSaveFile(QUrl::fromLocalFile(dir.filePath("no/such/dir/t.txt")).toString());
        QCOMPARE(m->errMsg(), QStringLiteral("File save failed."));
        QCOMPARE(m->rows(), rows);
    }

    // Opening while recording keeps recording; new rows follow the loaded ones.
    void openWhileRecording()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("t.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a 1\nb 2\n");
        file.close();
        auto m = recordingWith(numbered(5));
        m->onCmdOpenFile(file.fileName());
        QSignalSpy received(m.get(), &InterfaceTraceDlgModel::signalEventReceived);
        m->onValveRecevedTraceData("9 RX TX");
        QVERIFY(m->isRecord());
        QCOMPARE(indices(received), QList<int>({2}));
    }

    void destructionSwitchesTraceModeOffWhileRecording()
    {
        QSignalSpy switches(p, &ValveSProvider::signalCommandSetTraceMode);
        makeModel().reset();
        QCOMPARE(switches.count(), 0);
        auto m = makeModel();
        m->onCmdRecord(true);
        m.reset();
        QCOMPARE(switches.count(), 2);
        QCOMPARE(switches.at(1).at(0).toBool(), false);
    }
};

QTEST_MAIN(TestInterfaceTraceDlg)
#include "tst_interfacetracedlg.moc"
