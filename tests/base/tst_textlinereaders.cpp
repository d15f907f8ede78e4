#include "base/TextLines.h"
#include "chart/RChartView.h"
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "mainwindow/GraphAnalyzeDlgModel.h"
#include "pressure/PressureCtrlLearnParamDlgModel.h"
#include "pressure/PressureCtrlLearnParamItemModel.h"
#include "record/RecordFileReader.h"
#include "support/AppLogCapture.h"
#include "support/FtpTestServer.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "update/FDownloadFirmware.h"
#include "update/FileServerSettings.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"
#include "valve/ValveParamExDlgModel.h"

#include <QtTest>

#include <functional>

// The readers of the program's text files: a line holding a control character is skipped and
// counted, never sent on, and never ends the reading; a file that cannot be read changes nothing.
namespace {
struct Loaded
{
    QString shown; // the dialog's message after the last load
    QStringList taken; // what the dialog holds from the files
};
// Loads the files in order into one dialog.
using Load = std::function<Loaded(const QStringList &paths)>;

// The literal with its NUL bytes.
template<int N> QByteArray raw(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

QString url(const QString &path)
{
    return QUrl::fromLocalFile(path).toString();
}

// A file that opens but cannot be read.
const QString kUnreadable = QStringLiteral("/proc/self/mem");

const QByteArray kRecordHeader = "Position resolution   : 1000\n"
                                 "Sensor full scale     : 1000 Torr\n"
                                 "pressure display unit : Torr\n"
                                 "Record data :\n"
                                 "timestamp(second)         actual_position\n";
} // namespace
Q_DECLARE_METATYPE(Load)

class TestTextLineReaders : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;

private slots:
    void initTestCase()
    {
        testProvider();
        mEnv.installConfig();
    }

    void splitRule_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("skipped");
        QTest::newRow("empty") << QByteArray() << QStringList() << 0;
        QTest::newRow("LF and CR LF end lines") << QByteArray("a\r\nb\nc") << QStringList({"a", "b", "c"}) << 0;
        QTest::newRow("a tab is text") << QByteArray("a\tb\n") << QStringList({"a\tb"}) << 0;
        QTest::newRow("NUL does not end the file") << raw("a\nb\0c\nd\n") << QStringList({"a", "d"}) << 1;
        QTest::newRow("CR inside a line") << QByteArray("a\rb\r\nc\n") << QStringList({"c"}) << 1;
        QTest::newRow("escape, DEL and C1") << QByteArray("\x1b[2J\nx\x7f\n\xc2\x85y\nz\xc3\xa9\n")
                                            << QStringList({QString::fromUtf8("z\xc3\xa9")}) << 3;
    }
    void splitRule()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, lines);
        QFETCH(int, skipped);
        int count = -1;
        QCOMPARE(TextLines::readable(content, &count), lines);
        QCOMPARE(count, skipped);
        for (const QByteArray &line : content.split('\n')) {
            const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
            QCOMPARE(TextLines::hasControl(text.constData(), text.size()),
                     TextLines::hasControl(QString::fromUtf8(text.constData(), text.size())));
        }
    }

    // Each reader on a file with two control lines among its good ones, and on a file that opens
    // but cannot be read after a good one.
    void readers_data()
    {
        QTest::addColumn<Load>("load");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("thenUnreadable");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("shown");

        const Load params = [](const QStringList &paths) {
            ValveParamExDlgModel m;
            QSignalSpy rows(&m, &ValveParamExDlgModel::signalEventProcIdx);
            for (const QString &path : paths)
                m.onCommandReadFromFile(url(path));
            QStringList taken;
            for (const QList<QVariant> &args : rows)
                taken << args.at(0).toString();
            return Loaded {m.errMsg(), taken};
        };
        const Load learned = [](const QStringList &paths) {
            PressureCtrlLearnParamDlgModel m;
            for (const QString &path : paths)
                m.onCommandReadFromFile(url(path));
            QStringList taken;
            // Entries the file did not give are flagged.
            for (int i = 0; i < m.onCommandItemCount(); ++i) {
                if (!m.onCommandGetParamItem(i)->err())
                    taken << m.onCommandGetParamItem(i)->valueText();
            }
            return Loaded {m.errMsg(), taken};
        };
        const Load trace = [](const QStringList &paths) {
            InterfaceTraceDlgModel m;
            for (const QString &path : paths)
                m.onCmdOpenFile(url(path));
            return Loaded {m.errMsg(), m.rows()};
        };
        const Load sequence = [](const QStringList &paths) {
            SequencerDlgModel m;
            for (const QString &path : paths)
                m.onCommandLoad(url(path));
            QStringList taken {QString::number(m.targetCycles())};
            for (const SeqTestItemModel *item : m.items())
                taken << item->command();
            return Loaded {m.errMsg(), taken};
        };
        const Load record = [](const QStringList &paths) {
            GraphAnalyzeDlgModel m;
            RChartView chart;
            QString shown;
            for (const QString &path : paths)
                shown = m.onCommandLoadFromFile(url(path), &chart);
            return Loaded {shown, {QString::number(RecordFileReader::readFile(paths.first()).rowCount())}};
        };
        // The firmware server's version list: the file as the server's "version.txt"; what the
        // downloader says goes to the log.
        const Load versions = [](const QStringList &paths) {
            QByteArray content;
            TextLines::readFile(paths.first(), &content);
            FtpTestServer ftp;
            ftp.writeFile(QStringLiteral("version.txt"), content);
            if (!ftp.start())
                return Loaded {QStringLiteral("<no file server>"), {}};
            FileServerSettings::setLoginForTest(&ftp.login());
            AppLogCapture log;
            Loaded loaded;
            {
                FDownloadFirmware d;
                QSignalSpy list(&d, &FDownloadFirmware::signalEventReadedVer);
                d.getVerList();
                if (list.wait(10000))
                    loaded.taken = list.at(0).at(0).toStringList();
            }
            FileServerSettings::setLoginForTest(nullptr);
            // Qt's FTP connection goes with a deferred delete, once the server has let it go.
            ftp.waitUntilIdle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QStringList said = log.linesContaining(QStringLiteral("[FDownloadFirmware] version list: "));
            if (!said.isEmpty())
                loaded.shown = said.first().section(QStringLiteral(": "), 1);
            return loaded;
        };

        const QString twoSkipped = QStringLiteral("2 lines with control characters skipped");
        const QByteArray paramFile = raw("2000001a\n30\0"
                                         "00001\n2500000f\n3100\r0002\n");
        QTest::newRow("valve parameters") << params << paramFile << false << QStringList({"20", "25"}) << twoSkipped;
        QTest::newRow("valve parameters, unreadable")
            << params << paramFile << true << QStringList({"20", "25"}) << "File open failed!";

        const QByteArray learnedFile = raw("001,00000111\n003,0000\0"
                                           "333\n002,00000222\n004,00\r000444\n");
        QTest::newRow("learned parameters")
            << learned << learnedFile << false << QStringList({"00100000111", "00200000222"}) << twoSkipped;
        QTest::newRow("learned parameters, unreadable")
            << learned << learnedFile << true << QStringList({"00100000111", "00200000222"}) << "File open failed!";

        const QByteArray traceFile = raw("1 TX a:00\n3 \0 x\n2\tRX b\r\n4 \r y\n");
        QTest::newRow("trace") << trace << traceFile << false << QStringList({"1 TX a:00", "2\tRX b"}) << twoSkipped;
        QTest::newRow("trace, unreadable")
            << trace << traceFile << true << QStringList({"1 TX a:00", "2\tRX b"}) << "File open failed.";

        const QByteArray sequenceFile = raw("7\na:01;100\nb:\0;100\nc:02;200\nd:\r;1\n");
        QTest::newRow("sequence") << sequence << sequenceFile << false << QStringList({"7", "a:01", "c:02"})
                                  << twoSkipped;
        QTest::newRow("sequence, first line skipped")
            << sequence << QByteArray("7\x1b\na:01;100\n") << false << QStringList({"0", "a:01"})
            << "1 line with a control character skipped";
        QTest::newRow("sequence, unreadable")
            << sequence << sequenceFile << true << QStringList({"7", "a:01", "c:02"}) << "File open failed!";

        const QByteArray recordFile =
            kRecordHeader + raw("0.000 1 2 3 4\n0.5\0 1 2 3 4\n1.000 1 2 3 4\n1.5 \r1 2 3 4\n");
        QTest::newRow("record") << record << recordFile << false << QStringList({"2"}) << twoSkipped;

        // Its entries keep their line ends' CR and the empty last one, for its owner trims them.
        const QByteArray versionFile = raw("R007\r\nR0\0"
                                           "06\nR005\nR0\r04\n");
        QTest::newRow("version list") << versions << versionFile << false << QStringList({"R007\r", "R005", ""})
                                      << twoSkipped;
    }
    void readers()
    {
        QFETCH(Load, load);
        QFETCH(QByteArray, content);
        QFETCH(bool, thenUnreadable);
        QFETCH(QStringList, taken);
        QFETCH(QString, shown);
        QStringList paths {mEnv.writeFile(QStringLiteral("in.txt"), content)};
        if (thenUnreadable)
            paths << kUnreadable;
        const Loaded loaded = load(paths);
        QCOMPARE(loaded.taken, taken);
        QCOMPARE(loaded.shown, shown);
    }
};

QTEST_MAIN(TestTextLineReaders)
#include "tst_textlinereaders.moc"
