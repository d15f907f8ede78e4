#include "record/AutosaveList.h"
#include "record/AutosavePeriod.h"
#include "record/RecordFileReader.h"
#include "record/RecordFileWriter.h"
#include "support/RecordText.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <charconv>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

enum Unit { Pa = 0, Bar = 1, Mbar = 2, Torr = 4 };

qint64 localMs(int h, int m, int s, int ms)
{
    return QDateTime(QDate(2026, 12, 26), QTime(h, m, s, ms)).toMSecsSinceEpoch();
}

// A small record with the corners that matter: zero, full scale, a value past it,
// a negative (test-mode) position, and times with whole and odd milliseconds.
RecordData sampleRecord(qint64 resolution, int displayUnit)
{
    RecordData d;
    RecordHeader &h = d.header;
    h.version = QStringLiteral("1.9.69");
    h.saveTime = QDateTime(QDate(2026, 12, 26), QTime(10, 20, 30));
    h.ctrlAlgo = 0;
    h.adaptive = {QStringLiteral("1.000"), QStringLiteral("0.500"), QStringLiteral("0.020"), QStringLiteral("2.50"), 0};
    h.posResolution = resolution;
    h.sensorOffset = 1234;
    h.fullScale = 1000.0;
    h.fullScaleUnit = Torr;
    h.pressureDpUnit = displayUnit;

    const qint64 t0 = localMs(10, 0, 0, 0);
    RecordColumns &c = d.columns;
    c.append(t0, 0, 0, 0, 0);
    c.append(t0 + 10, 12346, 50000, 123457, 500000);
    c.append(t0 + 12345, 100000, 100000, 1000000, 1000000);
    c.append(t0 + 61001, -5000, 0, 1200000, 250);
    c.append(t0 + 3599999, 99999, 1, 999999, 1);
    return d;
}

QByteArray golden(const QString &name)
{
    return readFile(QFINDTESTDATA(QStringLiteral("../data/") + name));
}

QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> l = bytes.split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

// The header of a valid file, with the keys as the writer puts them.
const QByteArray kHeader =
    "RAVELTO - TIRB(1.9.69)\n"
    "Position resolution   : 1000\n"
    "Sensor full scale     : 1000 Torr\n"
    "pressure display unit : mbar\n"
    "Record data :\n"
    "timestamp(second)         actual_position    target_position    actual_pressure    target_pressure\n";

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT
private slots:
    // The exact layout, byte for byte, for each position resolution and display unit.
    void goldenFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<bool>("empty");
        QTest::newRow("resolution 100") << "record_resolution_100_torr.txt" << qint64(100) << int(Torr) << false;
        QTest::newRow("resolution 10000") << "record_resolution_10000_torr.txt" << qint64(10000) << int(Torr) << false;
        QTest::newRow("resolution 100000")
            << "record_resolution_100000_torr.txt" << qint64(100000) << int(Torr) << false;
        QTest::newRow("display Pa") << "record_unit_pa_resolution_1000.txt" << qint64(1000) << int(Pa) << false;
        QTest::newRow("display bar") << "record_unit_bar_resolution_1000.txt" << qint64(1000) << int(Bar) << false;
        QTest::newRow("empty record") << "record_empty.txt" << qint64(1000) << int(Torr) << true;
    }
    void goldenFiles()
    {
        QFETCH(QString, file);
        QFETCH(qint64, resolution);
        QFETCH(int, displayUnit);
        QFETCH(bool, empty);
        RecordData d = sampleRecord(resolution, displayUnit);
        if (empty)
            d.columns.clear();
        const QByteArray expected = golden(file);
        QVERIFY2(!expected.isEmpty(), qPrintable(file));
        const QByteArray written = RecordFileWriter::format(d);
        if (written != expected) {
            const QList<QByteArray> w = lines(written), e = lines(expected);
            for (int i = 0; i < std::max(w.size(), e.size()); ++i)
                QCOMPARE(w.value(i), e.value(i));
        }
        QCOMPARE(written, expected);
    }

    // Lines 6 to 11 follow the controller algorithm; 2 is named "etc" yet shows fixed set 2.
    void controllerLines_data()
    {
        QTest::addColumn<int>("ctrlAlgo");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("adaptive, slope") << 0 << QStringList {"Pressure ctrl mode    : Adaptive",
                                                              "Adaptive Gain Factor  : g",
                                                              "Adaptive Delta Factor : d",
                                                              "Adaptive Sensor Delay : s",
                                                              "Adaptive Ramp Time    : r",
                                                              "Adaptive Ramp Mode    : constant slope"};
        QTest::newRow("fixed set 1") << 1
                                     << QStringList {"Pressure ctrl mode    : Fixed",
                                                     "Fixed P Gain          : p1",
                                                     "Fixed I Gain          : i1",
                                                     "Fixed Ramp Time       : r1",
                                                     "Fixed Ramp Mode       : constant time",
                                                     "Fixed Direction       : downstream"};
        QTest::newRow("fixed set 2") << 2
                                     << QStringList {"Pressure ctrl mode    : etc",
                                                     "Fixed P Gain          : p2",
                                                     "Fixed I Gain          : i2",
                                                     "Fixed Ramp Time       : r2",
                                                     "Fixed Ramp Mode       : constant slope",
                                                     "Fixed Direction       : upstream"};
        QTest::newRow("unknown")
            << 3 << QStringList {"Pressure ctrl mode    : etc", "Unknow", "Unknow", "Unknow", "Unknow", "Unknow"};
    }
    void controllerLines()
    {
        QFETCH(int, ctrlAlgo);
        QFETCH(QStringList, expected);
        RecordData d;
        d.header.ctrlAlgo = ctrlAlgo;
        d.header.adaptive = {"g", "d", "s", "r", 1};
        d.header.fixed1 = {"p1", "i1", "r1", 0, 0};
        d.header.fixed2 = {"p2", "i2", "r2", 1, 1};
        const QList<QByteArray> l = lines(RecordFileWriter::format(d));
        QCOMPARE(l.size(), 18);
        QStringList got;
        for (int i = 5; i < 11; ++i)
            got << QString::fromUtf8(l.at(i));
        QCOMPARE(got, expected);
    }

    // The header values as written, and what the reader makes of the full scale.
    void headerValues_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<QString>("offsetLine");
        QTest::addColumn<QString>("fullScaleLine");
        QTest::newRow("plain") << 1234 << 1000.0 << "Sensor offset         :      12.34 mv"
                               << "Sensor full scale     : 1000 Torr";
        QTest::newRow("negative offset, exponent") << -5 << 1e6 << "Sensor offset         :      -0.05 mv"
                                                   << "Sensor full scale     : 1e+06 Torr";
        QTest::newRow("six digits") << 0 << 123456789.0 << "Sensor offset         :       0.00 mv"
                                    << "Sensor full scale     : 1.23457e+08 Torr";
        QTest::newRow("fraction") << 100000000 << 0.1 << "Sensor offset         : 1000000.00 mv"
                                  << "Sensor full scale     : 0.1 Torr";
    }
    void headerValues()
    {
        QFETCH(int, offset);
        QFETCH(double, fullScale);
        QFETCH(QString, offsetLine);
        QFETCH(QString, fullScaleLine);
        RecordData d;
        d.header.sensorOffset = offset;
        d.header.fullScale = fullScale;
        const QByteArray bytes = RecordFileWriter::format(d);
        const QList<QByteArray> l = lines(bytes);
        QCOMPARE(QString::fromUtf8(l.at(12)), offsetLine);
        QCOMPARE(QString::fromUtf8(l.at(13)), fullScaleLine);
        const RecordFileReader::Result r = RecordFileReader::parse(bytes);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.fullScale, QString::number(fullScale, 'g', 6).toDouble());
    }

    // Decimals follow the resolution and the full scale in the display unit; fields are
    // padded to their width and written whole when wider.
    void rowFields_data()
    {
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("fullScaleUnit");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("pressure");
        QTest::addColumn<QByteArray>("row");
        // The types once here, so that each row reads as its values.
        const auto row = [](const char *name, qint64 resolution, double fullScale, int fullScaleUnit, int displayUnit,
                            qint64 elapsed, qint64 position, qint64 pressure, const char *text) {
            QTest::newRow(name) << resolution << fullScale << fullScaleUnit << displayUnit << elapsed << position
                                << pressure << QByteArray(text);
        };
        row("12.345 s, res 100, Torr", 100, 1000.0, Torr, Torr, 12345, 50000, 500000,
            "000000000000000012.345              50.00              50.00            500.000            500.000");
        row("res 10000: no decimals", 10000, 1000.0, Torr, Torr, 1, 12346, 0,
            "000000000000000000.001               1235               1235              0.000              0.000");
        row("res 100000: six decimals, full scale 0.1 mbar: seven", 100000, 0.1, Mbar, Mbar, 0, 1, 1000000,
            "000000000000000000.000           1.000000           1.000000          0.1000000          0.1000000");
        row("Torr shown in Pa: one decimal", 1000, 1000.0, Torr, Pa, 0, 0, 1000000,
            "000000000000000000.000                0.0                0.0           133320.0           133320.0");
        row("wider than the field", 100000, 1000.0, Torr, Torr, 0, 1000000000000LL, 0,
            "000000000000000000.000    1000000000000.000000    1000000000000.000000              0.000              0.000");
        row("clock stepped back: sign first", 100, 1000.0, Torr, Torr, -12345, 0, 0,
            "-00000000000000012.345               0.00               0.00              0.000              0.000");
    }
    void rowFields()
    {
        QFETCH(qint64, resolution);
        QFETCH(double, fullScale);
        QFETCH(int, fullScaleUnit);
        QFETCH(int, displayUnit);
        QFETCH(qint64, elapsed);
        QFETCH(qint64, position);
        QFETCH(qint64, pressure);
        QFETCH(QByteArray, row);
        RecordData d;
        d.header.posResolution = resolution;
        d.header.fullScale = fullScale;
        d.header.fullScaleUnit = fullScaleUnit;
        d.header.pressureDpUnit = displayUnit;
        const qint64 t0 = 1700000000000LL;
        d.columns.append(t0, 0, 0, 0, 0);
        d.columns.append(t0 + elapsed, position, position, pressure, pressure);
        const QList<QByteArray> l = lines(RecordFileWriter::format(d));
        QCOMPARE(l.size(), 20);
        QCOMPARE(l.at(19), row);
    }

    // Unit indices outside the nine (the voltage units, garbage) never index the table:
    // names stay empty, pressures unconverted, and the reader refuses the file.
    void unitOutsideTable_data()
    {
        QTest::addColumn<int>("fullScaleUnit");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<QString>("error");
        QTest::newRow("full scale in volts") << 9 << int(Torr) << "file format error(full scale)";
        QTest::newRow("display in millivolts") << int(Torr) << 10 << "file format error(dp unit)";
        QTest::newRow("negative") << -1 << -1 << "file format error(full scale)";
        QTest::newRow("far out") << 1000000 << int(Torr) << "file format error(full scale)";
    }
    void unitOutsideTable()
    {
        QFETCH(int, fullScaleUnit);
        QFETCH(int, displayUnit);
        QFETCH(QString, error);
        RecordData d;
        d.header.fullScaleUnit = fullScaleUnit;
        d.header.pressureDpUnit = displayUnit;
        d.columns.append(0, 0, 0, 500000, 500000);
        const QByteArray bytes = RecordFileWriter::format(d);
        const QList<QByteArray> l = lines(bytes);
        QCOMPARE(l.size(), 19);
        QVERIFY(l.at(19 - 1).endsWith("            500.000            500.000"));
        QCOMPARE(RecordFileReader::parse(bytes).error, error);
    }

    // Columns of unequal length give only the complete samples, never a read past an end.
    void unequalColumns()
    {
        RecordData d;
        d.columns.append(0, 1, 1, 1, 1);
        d.columns.append(10, 2, 2, 2, 2);
        d.columns.time.append(20);
        d.columns.currPressure.append(3);
        QCOMPARE(lines(RecordFileWriter::format(d)).size(), 18 + 2);
    }

    // What the writer saves, the reader reads back: axes, units and every row.
    void roundTrip_data()
    {
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<int>("displayUnit");
        for (qint64 res : {qint64(100), qint64(1000), qint64(10000), qint64(100000)}) {
            for (int unit : {int(Torr), int(Pa), int(Bar)}) {
                QTest::addRow("res %lld unit %d", res, unit) << res << unit;
            }
        }
    }
    void roundTrip()
    {
        QFETCH(qint64, resolution);
        QFETCH(int, displayUnit);
        TestEnvironment env;
        const RecordData d = sampleRecord(resolution, displayUnit);
        const QString path = env.baseDir() + QStringLiteral("/records/rec.txt");
        QVERIFY(RecordFileWriter::save(path, d));

        const RecordFileReader::Result r = RecordFileReader::readFile(path);
        QCOMPARE(r.error, QString());
        QVERIFY(r.chartPrepared);
        QCOMPARE(r.resolution, double(resolution));
        QCOMPARE(r.fullScale, 1000.0);
        QCOMPARE(r.fullScaleUnit, int(Torr));
        QCOMPARE(r.displayUnit, displayUnit);
        const double factor[] = {133.32, 0.0013332, 0, 0, 1.0};
        QCOMPARE(r.pressureAxisMax(), 1000.0 * factor[displayUnit]);
        const char *names[] = {"Pa", "bar", "", "", "Torr"};
        QCOMPARE(r.pressureAxisTitle(), QStringLiteral("Pressure(%1)").arg(names[displayUnit]));

        const RecordColumns &c = d.columns;
        QCOMPARE(r.rowCount(), c.size());
        const int dPos = int(std::lround(std::log10(double(resolution))));
        const double posTolerance = 4 - dPos < 0 ? 0.5e-6 : 0.5 * std::pow(10.0, dPos - 4);
        const double shownFullScale = 1000.0 * factor[displayUnit];
        const int dFs = int(std::lround(std::log10(shownFullScale)));
        const double pressTolerance = 0.5 * std::pow(10.0, -std::max(0, 6 - dFs));
        for (int i = 0; i < c.size(); ++i) {
            QCOMPARE(r.keys.at(i), (c.time.at(i) - c.time.at(0)) / 1000.0);
            const double posScale = resolution / 100000.0;
            const double pressScale = shownFullScale / 1000000.0;
            QVERIFY(std::abs(r.actualPositions.at(i) - c.currPosition.at(i) * posScale) <= posTolerance * 1.0001);
            QVERIFY(std::abs(r.targetPositions.at(i) - c.targetPosition.at(i) * posScale) <= posTolerance * 1.0001);
            QVERIFY(std::abs(r.actualPressures.at(i) - c.currPressure.at(i) * pressScale) <= pressTolerance * 1.0001);
            QVERIFY(std::abs(r.targetPressures.at(i) - c.targetPressure.at(i) * pressScale) <= pressTolerance * 1.0001);
        }
        QCOMPARE(r.keys.last(), 3599.999); // the chart's X range: the span of the record
    }

    // Each malformed file stops the read with its own text; rows before the fault stay.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<int>("rows");
        const QByteArray res = "Position resolution   : 1000\n";
        const QByteArray fs = "Sensor full scale     : 1000 Torr\n";
        const QByteArray dp = "pressure display unit : mbar\n";
        const QByteArray rec = "Record data :\ntitles\n";
        QTest::newRow("empty file") << QByteArray() << "file format error(can't found header)" << false << 0;
        QTest::newRow("cut off in the header")
            << kHeader.left(60) << "file format error(can't found header)" << false << 0;
        QTest::newRow("no record data line") << res + fs + dp << "file format error(can't found header)" << false << 0;
        QTest::newRow("binary") << QByteArray("\x00\xff\x10\n\x89PNG\r\n", 10)
                                << "file format error(can't found header)" << false << 0;
        QTest::newRow("record data before the keys")
            << rec + res + fs + dp << "file format error(can't found header)" << false << 0;
        QTest::newRow("no display unit") << res + fs + rec << "file format error(can't found header)" << false << 0;
        QTest::newRow("resolution without colon")
            << "Position resolution 1000\n" + fs + dp + rec << "file format error(resolution)" << false << 0;
        QTest::newRow("resolution, two colons")
            << "Position resolution : 1000 : 2\n" + fs + dp + rec << "file format error(resolution)" << false << 0;
        QTest::newRow("full scale, two blanks")
            << res + "Sensor full scale     : 1000  Torr\n" + dp + rec << "file format error(full scale)" << false << 0;
        QTest::newRow("full scale without unit")
            << res + "Sensor full scale     : 1000\n" + dp + rec << "file format error(full scale)" << false << 0;
        QTest::newRow("full scale, unknown unit")
            << res + "Sensor full scale     : 1000 PA\n" + dp + rec << "file format error(full scale)" << false << 0;
        QTest::newRow("full scale, voltage unit")
            << res + "Sensor full scale     : 10 V\n" + dp + rec << "file format error(full scale)" << false << 0;
        QTest::newRow("display unit unknown")
            << res + fs + "pressure display unit : kPa\n" + rec << "file format error(dp unit)" << false << 0;
        QTest::newRow("display unit empty")
            << res + fs + "pressure display unit : \n" + rec << "file format error(dp unit)" << false << 0;
        QTest::newRow("display unit, extra colon")
            << res + fs + "pressure display unit : Torr:x\n" + rec << "file format error(dp unit)" << false << 0;
        QTest::newRow("a good key, then a bad repetition")
            << res + fs + dp + "Position resolution\n" + rec << "file format error(resolution)" << false << 0;
        QTest::newRow("four fields after 100 rows") << kHeader + recordRows(100) + "1.0 2.0 3.0 4.0\n" + recordRows(3)
                                                    << "file format error(point data)" << true << 100;
        QTest::newRow("six fields") << kHeader + recordRows(2) + "1 2 3 4 5 6\n"
                                    << "file format error(point data)" << true << 2;
        QTest::newRow("blank line among rows")
            << kHeader + recordRows(2) + "\n" + recordRows(2) << "file format error(point data)" << true << 2;
        QTest::newRow("cut off in a row") << kHeader + recordRows(5) + "000000000000000005.000    12.5"
                                          << "file format error(point data)" << true << 5;
        QTest::newRow("endless line") << kHeader + recordRows(1) + QByteArray(3 << 20, '7')
                                      << "file format error(point data)" << true << 1;
    }
    void malformed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(bool, prepared);
        QFETCH(int, rows);
        TestEnvironment env;
        const RecordFileReader::Result r = RecordFileReader::readFile(env.writeFile("bad.txt", content));
        QCOMPARE(r.error, error);
        QCOMPARE(r.chartPrepared, prepared);
        QCOMPARE(r.rowCount(), rows);
        QCOMPARE(r.actualPositions.size(), rows);
        QCOMPARE(r.targetPressures.size(), rows);
    }

    // What the reader takes beyond what the writer writes.
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<double>("resolution");
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<int>("displayUnit");
        QTest::addColumn<QVector<double>>("keys");
        QTest::addColumn<QVector<double>>("actualPressures");
        const QByteArray rows = "000000000000000010.500    1    2    3.5    4\n"
                                "000000000000000012.000    1    2    7    4\n";
        QTest::newRow("as written") << kHeader + rows << 1000.0 << 1000.0 << int(Mbar) << QVector<double> {0, 1.5}
                                    << QVector<double> {3.5, 7};
        QByteArray crlf = kHeader + rows;
        crlf.replace("\n", "\r\n");
        QTest::newRow("CR LF") << crlf << 1000.0 << 1000.0 << int(Mbar) << QVector<double> {0, 1.5}
                               << QVector<double> {3.5, 7};
        QTest::newRow("no line end at the end") << kHeader + rows.chopped(1) << 1000.0 << 1000.0 << int(Mbar)
                                                << QVector<double> {0, 1.5} << QVector<double> {3.5, 7};
        QTest::newRow("byte-order mark, keys in another order, blank and extra lines")
            << QByteArray("\xEF\xBB\xBFpressure display unit : Pa\n\n  \nSensor full scale : 1e+06 mTorr\n"
                          "some note\nPosition resolution:100\nRecord data\nx\n1 0 0 0 0\n")
            << 100.0 << 1e6 << int(Pa) << QVector<double> {0} << QVector<double> {0};
        QTest::newRow("tabs and runs of blanks")
            << kHeader + "  5\t\t1 2  \t 9.25 4 \n6 1 2 1e1 4\n"
            << 1000.0 << 1000.0 << int(Mbar) << QVector<double> {0, 1} << QVector<double> {9.25, 10};
        QTest::newRow("later key wins") << "Position resolution : 100\n" + kHeader + rows << 1000.0 << 1000.0
                                        << int(Mbar) << QVector<double> {0, 1.5} << QVector<double> {3.5, 7};
        QTest::newRow("unit by prefix") << QByteArray("Position resolution : 1\nSensor full scale : 2 Torrs\n"
                                                      "pressure display unit : Pascal\nRecord data\n\n")
                                        << 1.0 << 2.0 << int(Pa) << QVector<double> {} << QVector<double> {};
    }
    void accepted()
    {
        QFETCH(QByteArray, content);
        QFETCH(double, resolution);
        QFETCH(double, fullScale);
        QFETCH(int, displayUnit);
        QFETCH(QVector<double>, keys);
        QFETCH(QVector<double>, actualPressures);
        const RecordFileReader::Result r = RecordFileReader::parse(content);
        QCOMPARE(r.error, QString());
        QVERIFY(r.chartPrepared);
        QCOMPARE(r.resolution, resolution);
        QCOMPARE(r.fullScale, fullScale);
        QCOMPARE(r.displayUnit, displayUnit);
        QCOMPARE(r.keys, keys);
        QCOMPARE(r.actualPressures, actualPressures);
    }

    // Numbers that do not parse (or overflow) count as 0, in the header and in rows.
    void numbersThatDoNotParse()
    {
        const RecordFileReader::Result r = RecordFileReader::parse(
            "Position resolution : many\nSensor full scale : x Torr\npressure display unit : Torr\n"
            "Record data\n\n7 -3e400 +2 +-1 1e400\n7.5 1,5 0x10 - 12abc\n");
        QCOMPARE(r.error, QString());
        QCOMPARE(r.resolution, 0.0);
        QCOMPARE(r.fullScale, 0.0);
        QCOMPARE(r.fullScaleUnit, int(Torr));
        QCOMPARE(r.keys, (QVector<double> {0, 0.5}));
        QCOMPARE(r.actualPositions, (QVector<double> {0, 0}));
        QCOMPARE(r.targetPositions, (QVector<double> {2, 0}));
        QCOMPARE(r.actualPressures, (QVector<double> {0, 0}));
        QCOMPARE(r.targetPressures, (QVector<double> {0, 0}));
    }

    // Each field is read as the nearest double to its decimal text, whatever its length or form:
    // long fractions, wide whole numbers, leading zeros and signs give what the general parser gives.
    void fieldsReadAsTheNearestDouble_data()
    {
        QTest::addColumn<QByteArray>("field");
        const char *fields[] = {"0",
                                "-0",
                                "000000000000000012.345",
                                "0.1",
                                "-0.30000000000000004",
                                "123456789012345",
                                "1234567890123456",
                                "999999999999999999",
                                "9999999999999999999",
                                "12345678901234567890123",
                                "9007199254740993",
                                "9007199254740993.0",
                                "900719925474099.3",
                                "0.000000000000000000001",
                                "0.0000000000000000000001234567",
                                "1.7976931348623157",
                                "2.2250738585072014",
                                "4503599627370497.5",
                                "98765.432109876543",
                                "1e3",
                                "-2.5E-3"};
        for (const char *f : fields)
            QTest::newRow(f) << QByteArray(f);
    }
    void fieldsReadAsTheNearestDouble()
    {
        QFETCH(QByteArray, field);
        const RecordFileReader::Result r = RecordFileReader::parse(kHeader + "0 " + field + " 2 3 4\n");
        QCOMPARE(r.error, QString());
        QCOMPARE(r.rowCount(), 1);
        double expected = 0;
        std::from_chars(field.constData(), field.constData() + field.size(), expected);
        QCOMPARE(QByteArray::number(r.actualPositions.at(0), 'g', 17), QByteArray::number(expected, 'g', 17));
        QCOMPARE(std::signbit(r.actualPositions.at(0)), std::signbit(expected));
    }

    // A file split into read chunks at any point gives the same result as the whole.
    void largeFileReadInChunks()
    {
        TestEnvironment env;
        RecordData d = sampleRecord(1000, Torr);
        d.columns.clear();
        for (int i = 0; i < 40000; ++i)
            d.columns.append(1700000000000LL + i * 10, i, i + 1, i * 3, i * 4);
        const QString path = env.baseDir() + QStringLiteral("/big.txt");
        QVERIFY(RecordFileWriter::save(path, d));
        QVERIFY(QFileInfo(path).size() > 2 * (1 << 20));
        const RecordFileReader::Result r = RecordFileReader::readFile(path);
        QCOMPARE(r.error, QString());
        QCOMPARE(r.rowCount(), 40000);
        QCOMPARE(r.keys.last(), 399.99);
        QCOMPARE(r.targetPositions.at(23456), 234.6); // one decimal at resolution 1000
    }

    void unreadablePaths()
    {
        TestEnvironment env;
        const RecordFileReader::Result missing = RecordFileReader::readFile(env.baseDir() + "/none.txt");
        QCOMPARE(missing.error, QStringLiteral("File open failed!"));
        QVERIFY(!missing.chartPrepared);
        QCOMPARE(RecordFileReader::readFile(env.baseDir()).error, QStringLiteral("File open failed!"));
    }

    // Saving creates the missing folders and replaces an older, longer file whole.
    void saveCreatesFoldersAndReplaces()
    {
        TestEnvironment env;
        RecordData d = sampleRecord(100, Torr);
        QVERIFY(RecordFileWriter::save(env.baseDir() + QStringLiteral("/new/deeper/rec.txt"), d));
        QVERIFY(QFileInfo::exists(env.baseDir() + QStringLiteral("/new/deeper/rec.txt")));

        const QString path = env.baseDir() + QStringLiteral("/a/b//c/rec.txt");
        env.writeFile("a/b/c/rec.txt", QByteArray(100000, 'x'));
        QVERIFY(RecordFileWriter::save(path, d));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), RecordFileWriter::format(d));
        QCOMPARE(entries(env.baseDir() + "/a/b/c"), QStringList {"rec.txt"});
    }

    // A save that cannot complete reports failure and leaves no file, partial or temporary.
    void saveFailureLeavesNoFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("folder cannot be made") << "file-as-folder";
        QTest::newRow("target is a folder") << "folder-as-target";
        QTest::newRow("folder not writable") << "read-only";
        QTest::newRow("disk full halfway") << "size-limit";
    }
    void saveFailureLeavesNoFile()
    {
        QFETCH(QString, setup);
        TestEnvironment env;
        QString path;
        QString watched;
        if (setup == "file-as-folder") {
            env.writeFile("blocker", "x");
            path = env.baseDir() + "/blocker/sub/rec.txt";
            watched = env.baseDir();
        } else if (setup == "folder-as-target") {
            QVERIFY(QDir().mkpath(env.baseDir() + "/out/rec.txt"));
            path = env.baseDir() + "/out/rec.txt";
            watched = env.baseDir() + "/out";
        } else if (setup == "read-only") {
            if (geteuid() == 0)
                QSKIP("file permissions do not bind root");
            env.writeFile("ro/rec.txt", "old content");
            QVERIFY(QFile::setPermissions(env.baseDir() + "/ro", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            path = env.baseDir() + "/ro/rec.txt";
            watched = env.baseDir() + "/ro";
        } else {
            env.writeFile("full/rec.txt", "old content");
            path = env.baseDir() + "/full/rec.txt";
            watched = env.baseDir() + "/full";
        }
        RecordData d = sampleRecord(100, Torr);
        for (int i = 0; i < 20000; ++i)
            d.columns.append(i * 10, i, i, i, i);

        const QStringList before = entries(watched);
        QString error;
        bool saved;
        if (setup == "size-limit") {
            // Files may grow to 64 KiB only: the write fails in the middle of the rows.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit old;
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &small);
            saved = RecordFileWriter::save(path, d, &error);
            setrlimit(RLIMIT_FSIZE, &old);
        } else {
            saved = RecordFileWriter::save(path, d, &error);
        }
        QVERIFY(!saved);
        QVERIFY(!error.isEmpty());
        QCOMPARE(entries(watched), before);
        if (setup == "read-only" || setup == "size-limit") {
            QFile old(path);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old content"));
            QFile::setPermissions(watched, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    void defaultFilePath()
    {
        QCOMPARE(RecordFileWriter::defaultFilePath("/base", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 678))),
                 QStringLiteral("/base/2026-01-02-03-04-05.txt"));
    }

    // The list walks its entries in name order and never steps past either end.
    void autosaveListWalk()
    {
        TestEnvironment env;
        const QString folder = AutosavePeriod::folder();
        QCOMPARE(folder, QDir::cleanPath(env.baseDir()) + "/autosave");
        for (const char *name : {"c.txt", "a.txt", "b.txt", "B.txt", "notes.log", "sub/d.txt"})
            env.writeFile(QStringLiteral("autosave/") + name, "x");

        AutosaveList list(folder);
        QCOMPARE(list.shownIndex(), 0);
        QCOMPARE(list.selectedIndex(), -1);
        QVERIFY(!list.isActive());
        list.next();
        QCOMPARE(list.shownIndex(), 0);

        QVERIFY(list.isInFolder(folder + "/b.txt"));
        QCOMPARE(list.selectPath(folder + "/b.txt"), 2);
        QCOMPARE(list.names(), (QStringList {"B.txt", "a.txt", "b.txt", "c.txt"}));
        QCOMPARE(list.shownIndex(), 2);
        QCOMPARE(list.selectedIndex(), 2);
        QVERIFY(list.isActive());
        QCOMPARE(list.filePath(2), folder + "/b.txt");

        const int expectedWalk[] = {1, 0, 0, 1, 2, 3, 3};
        const bool forward[] = {false, false, false, true, true, true, true};
        for (int i = 0; i < 7; ++i) {
            forward[i] ? list.next() : list.previous();
            QCOMPARE(list.shownIndex(), expectedWalk[i]);
        }
        QCOMPARE(list.selectedIndex(), 2); // scrolling loads nothing

        QCOMPARE(list.fileName(-1), QString());
        QCOMPARE(list.fileName(list.count()), QString());
        QCOMPARE(list.fileName(3), QStringLiteral("c.txt"));
        QVERIFY(!list.select(4));
        QCOMPARE(list.selectedIndex(), 2);
        QVERIFY(list.select(0));
        QCOMPARE(list.selectedIndex(), 0);

        list.deactivate();
        QVERIFY(!list.isActive());
        QCOMPARE(list.selectedIndex(), -1);
        QCOMPARE(list.shownIndex(), 3);
        QCOMPARE(list.count(), 4);

        // Inside the folder yet no entry: the list is rebuilt and nothing selected.
        QCOMPARE(list.selectPath(folder + "/sub/d.txt"), -1);
        QCOMPARE(list.selectPath(folder + "/notes.log"), -1);
        QCOMPARE(list.shownIndex(), 0);
        QCOMPARE(list.selectedIndex(), -1);
        QVERIFY(list.isActive());

        // A sibling folder whose name merely begins like it is not the autosave folder.
        QVERIFY(!list.isInFolder(folder + "2/a.txt"));
        QVERIFY(!list.isInFolder(folder));
    }

    void autosaveListMissingFolder()
    {
        TestEnvironment env;
        AutosaveList list(env.baseDir() + "/autosave");
        list.rebuild();
        QVERIFY(list.isActive());
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.shownIndex(), -1);
        list.next();
        list.previous();
        QCOMPARE(list.shownIndex(), -1);
        QVERIFY(!list.select(0));
    }

    // A period begun at 10:00:00.000 takes samples up to 10:59:59.999.
    void autosavePeriod_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("due");
        QTest::newRow("last ms of the hour") << localMs(10, 0, 0, 0) << localMs(10, 59, 59, 999) << false;
        QTest::newRow("full hour") << localMs(10, 0, 0, 0) << localMs(11, 0, 0, 0) << true;
        QTest::newRow("late sample") << localMs(10, 0, 0, 0) << localMs(11, 20, 0, 0) << true;
        QTest::newRow("clock stepped back") << localMs(10, 0, 0, 0) << localMs(9, 0, 0, 0) << false;
    }
    void autosavePeriod()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, now);
        QFETCH(bool, due);
        QCOMPARE(AutosavePeriod::isDue(start, now), due);
        QCOMPARE(AutosavePeriod::fileName(start), QStringLiteral("2026-12-26-10-00-00.txt"));
        QCOMPARE(AutosavePeriod::filePath("/b/autosave", start), QStringLiteral("/b/autosave/2026-12-26-10-00-00.txt"));
    }

    // Samples that failed saves give back join the record by time, whatever order they come back
    // in; the other columns travel with their time.
    void mergeInTimeOrder_data()
    {
        using Times = QVector<qint64>;
        QTest::addColumn<Times>("current");
        QTest::addColumn<QVector<Times>>("givenBack"); // in the order the results arrive
        QTest::addColumn<Times>("expected");
        QTest::newRow("one period before what came since")
            << Times {30, 31} << QVector<Times> {{10, 11}} << Times {10, 11, 30, 31};
        QTest::newRow("two periods, in order")
            << Times {30} << QVector<Times> {{10, 11}, {20, 21}} << Times {10, 11, 20, 21, 30};
        QTest::newRow("two periods, later one first")
            << Times {30} << QVector<Times> {{20, 21}, {10, 11}} << Times {10, 11, 20, 21, 30};
        QTest::newRow("nothing since") << Times {} << QVector<Times> {{20}, {10}} << Times {10, 20};
        QTest::newRow("equal times") << Times {20, 21} << QVector<Times> {{20}} << Times {20, 20, 21};
        QTest::newRow("empty period given back") << Times {5} << QVector<Times> {{}} << Times {5};
    }
    void mergeInTimeOrder()
    {
        using Times = QVector<qint64>;
        QFETCH(Times, current);
        QFETCH(QVector<Times>, givenBack);
        QFETCH(Times, expected);
        // Each sample's values are derived from its time and which block it came from.
        auto columns = [](const Times &times, qint64 block) {
            RecordColumns c;
            for (qint64 t : times)
                c.append(t, t * 10 + block, t * 100 + block, t * 1000 + block, t * 10000 + block);
            return c;
        };
        RecordColumns record = columns(current, 0);
        for (int b = 0; b < givenBack.size(); ++b)
            record.mergeInTimeOrder(columns(givenBack.at(b), b + 1));

        QCOMPARE(record.time, expected);
        for (int k = 0; k < record.size(); ++k) {
            const qint64 block = record.currPosition.at(k) - record.time.at(k) * 10;
            QVERIFY(block >= 0 && block <= givenBack.size());
            QCOMPARE(record.targetPosition.at(k), record.time.at(k) * 100 + block);
            QCOMPARE(record.currPressure.at(k), record.time.at(k) * 1000 + block);
            QCOMPARE(record.targetPressure.at(k), record.time.at(k) * 10000 + block);
        }
    }
};

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
