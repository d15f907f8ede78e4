#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"
#include "command/ValveEnumDef.h"
#include "mainwindow/GraphAnalyzeDlgModel.h"
#include "qmlkit/QmlKitFixture.h"
#include "record/RecordFileReader.h"
#include "record/RecordFileWriter.h"
#include "support/RecordText.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// The graph analysis dialog as the main window opens it: its model reads record files into the
// dialog's own chart, steps through the autosave folder and saves the chart as a picture.
namespace {

enum Unit { Pa = 0, Bar = 1, Mbar = 2, Torr = 4 };

// An hour-long shape in a few rows: ramps with odd milliseconds and the full range.
RecordData record(qint64 resolution, int displayUnit, int rows)
{
    RecordData d;
    d.header.version = QStringLiteral("test");
    d.header.saveTime = QDateTime(QDate(2026, 12, 26), QTime(10, 0, 0));
    d.header.posResolution = resolution;
    d.header.fullScale = 1000.0;
    d.header.fullScaleUnit = Torr;
    d.header.pressureDpUnit = displayUnit;
    const qint64 t0 = QDateTime(QDate(2026, 12, 26), QTime(9, 0, 0)).toMSecsSinceEpoch();
    for (int i = 0; i < rows; ++i) {
        const qint64 t = i == rows - 1 ? 3599999 : qint64(i) * 1237;
        d.columns.append(t0 + t, (i * 9973) % 100001, 100000 - (i * 9973) % 100001, (i * 99991) % 1000001, 500000);
    }
    return d;
}

QByteArray validHeader(const QByteArray &unit = "Torr", const QByteArray &dpUnit = "mbar")
{
    return "RAVELTO - TIRB(test)\n"
           "Position resolution   : 1000\n"
           "Sensor full scale     : 1000 " +
        unit +
        "\n"
        "pressure display unit : " +
        dpUnit +
        "\n"
        " \n"
        "Record data :\n"
        "timestamp(second)         actual_position    target_position    actual_pressure    target_pressure\n";
}

} // namespace

class TestGraphAnalyzeDlg : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;

    // Creates the dialog the way the main window does and shows it.
    QObject *openDialog() { return QmlKit::openDialog(*mQml.engine, "GraphAnalyzeDlg", mHost); }

    static RChartView *chartOf(QObject *dialog) { return dialog->property("chart").value<RChartView *>(); }
    static GraphAnalyzeDlgModel *modelOf(QObject *dialog)
    {
        return dialog->property("model").value<GraphAnalyzeDlgModel *>();
    }
    static QString statusError(QObject *dialog) { return find(dialog, "errText")->property("text").toString(); }

    static void loadFile(QObject *dialog, const QString &path)
    {
        call(dialog, "loadFile", QUrl::fromLocalFile(path), true);
    }

    static QList<double> keys(RChartView *chart, int graph)
    {
        QList<double> out;
        for (const QCPGraphData &d : *chart->graph(graph)->data())
            out << d.key;
        return out;
    }

    QString write(const QString &relative, const QByteArray &content) { return mEnv.writeFile(relative, content); }

    QString writeRecord(const QString &relative, const RecordData &d)
    {
        const QString path = mEnv.baseDir() + "/" + relative;
        return RecordFileWriter::save(path, d) ? path : QString();
    }

    QStringList buttonTexts(QObject *dialog)
    {
        QStringList out;
        for (int k = 0; k < 4; ++k)
            out << findAny(dialog, QStringLiteral("autoRecordBtn%1").arg(k))->property("text").toString();
        return out;
    }

private slots:
    void initTestCase() { mQml.initTestCase(); }

    void init()
    {
        mQml.init();
        QDir(mEnv.baseDir() + "/autosave").removeRecursively();
    }

    void cleanup()
    {
        mHost.reset();
        mQml.cleanup();
    }

    // A file written by the recorder comes back with its axes, titles and every row, whole in view.
    void loadsWrittenRecord_data()
    {
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("pressureTitle");
        QTest::addColumn<double>("pressureMax");
        QTest::newRow("100, Torr") << qint64(100) << int(Torr) << "Pressure(Torr)" << 1000.0;
        QTest::newRow("1000, mbar") << qint64(1000) << int(Mbar) << "Pressure(mbar)" << 1333.22;
        QTest::newRow("10000, Pa") << qint64(10000) << int(Pa) << "Pressure(Pa)" << 133322.0;
    }
    void loadsWrittenRecord()
    {
        QFETCH(qint64, resolution);
        QFETCH(int, unit);
        QFETCH(QString, pressureTitle);
        QFETCH(double, pressureMax);
        const int n = 200;
        // a folder name that a file URL carries percent-encoded
        const QString path =
            writeRecord(QString::fromUtf8("records/Messung M\xc3\xa4rz #2/r.txt"), record(resolution, unit, n));
        QVERIFY(!path.isEmpty());

        QObject *dialog = openDialog();
        QVERIFY(dialog);
        RChartView *chart = chartOf(dialog);
        QVERIFY(chart && chart->plot());
        loadFile(dialog, path);

        QCOMPARE(dialog->property("errMsg").toString(), QString());
        QCOMPARE(chart->yAxis01Title(), QStringLiteral("Position"));
        QCOMPARE(chart->yAxis01Min(), 0.0);
        QCOMPARE(chart->yAxis01Max(), double(resolution));
        QCOMPARE(chart->yAxis02Title(), pressureTitle);
        QVERIFY2(qAbs(chart->yAxis02Max() - pressureMax) < pressureMax * 1e-4,
                 qPrintable(QString::number(chart->yAxis02Max())));
        QCOMPARE(chart->xRange(), 3599.999);

        // Every row reaches every curve, as the file holds it.
        const RecordFileReader::Result expected = RecordFileReader::readFile(path);
        QCOMPARE(expected.rowCount(), n);
        struct
        {
            int graph;
            const QVector<double> *values;
        } curves[] = {{RChartView::GraphY01, &expected.actualPositions},
                      {RChartView::GraphY01Dash, &expected.targetPositions},
                      {RChartView::GraphY02, &expected.actualPressures},
                      {RChartView::GraphY02Dash, &expected.targetPressures}};
        for (const auto &c : curves) {
            const QSharedPointer<QCPGraphDataContainer> data = chart->graph(c.graph)->data();
            QCOMPARE(data->size(), n);
            for (int i = 0; i < n; i += 37) {
                QCOMPARE(data->at(i)->key, expected.keys.at(i));
                QCOMPARE(data->at(i)->value, c.values->at(i));
            }
        }
        QVERIFY(expected.actualPositions.at(n - 2) > 0);
        QCOMPARE(keys(chart, RChartView::GraphY01).first(), 0.0);
        QVERIFY(!modelOf(dialog)->isAutoLoad());
        QCOMPARE(modelOf(dialog)->selAutoRecordFileIdx(), -1);
    }

    // A bad file shows its text in the status bar; the chart keeps what it showed unless the
    // file reached its data, and the dialog loads the next good file as usual.
    void rejectsMalformedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("rowsShown"); // -1: the previous chart stays

        const QByteArray header = validHeader();
        QTest::newRow("empty") << QByteArray() << RecordFileReader::kErrorHeaderNotFound << -1;
        QTest::newRow("truncated in the header") << header.left(60) << RecordFileReader::kErrorHeaderNotFound << -1;
        QTest::newRow("no header, rows only") << recordRows(5) << RecordFileReader::kErrorHeaderNotFound << -1;
        QTest::newRow("data before the keys")
            << QByteArray("Record data :\ntitles\n") + recordRows(3) << RecordFileReader::kErrorHeaderNotFound << -1;
        QTest::newRow("unknown full-scale unit")
            << validHeader("bananas") + recordRows(3) << RecordFileReader::kErrorFullScale << -1;
        QTest::newRow("unknown display unit")
            << validHeader("Torr", "furlong") + recordRows(3) << RecordFileReader::kErrorDisplayUnit << -1;
        QTest::newRow("two blanks before the unit")
            << QByteArray(header).replace("1000 Torr", "1000  Torr") + recordRows(3)
            << RecordFileReader::kErrorFullScale << -1;
        QTest::newRow("resolution with two colons")
            << QByteArray(header).replace(": 1000\n", ": 1000:5\n") + recordRows(3)
            << RecordFileReader::kErrorResolution << -1;
        QTest::newRow("four fields after 100 rows")
            << header + recordRows(100) + "100.000    1.0    2.0    3.0\n" + recordRows(3)
            << RecordFileReader::kErrorPointData << 100;
        QTest::newRow("six fields") << header + recordRows(7) + "7.0 1 2 3 4 5\n"
                                    << RecordFileReader::kErrorPointData << 7;
        QTest::newRow("truncated in a row")
            << header + recordRows(10) + "10.000    1.0" << RecordFileReader::kErrorPointData << 10;
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\xff\xfe\n\x89PNG\r\n", 11)
                                        << RecordFileReader::kErrorHeaderNotFound << -1;
        QTest::newRow("missing file") << QByteArray("<missing>") << RecordFileReader::kFileOpenFailed << -1;
    }
    void rejectsMalformedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QFETCH(int, rowsShown);

        QObject *dialog = openDialog();
        QVERIFY(dialog);
        RChartView *chart = chartOf(dialog);
        const QString good = writeRecord("records/good.txt", record(1000, Torr, 20));
        loadFile(dialog, good);
        QCOMPARE(statusError(dialog), QString());
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 20);
        chart->setYAxis01Title(QStringLiteral("before"));

        const QString bad =
            content == "<missing>" ? mEnv.baseDir() + "/records/none.txt" : write("records/bad.txt", content);
        loadFile(dialog, bad);
        QCOMPARE(statusError(dialog), error);
        if (rowsShown < 0) {
            QCOMPARE(chart->yAxis01Title(), QStringLiteral("before"));
            QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 20);
        } else {
            QCOMPARE(chart->yAxis01Title(), QStringLiteral("Position"));
            QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), rowsShown);
            QCOMPARE(chart->xRange(), double(rowsShown - 1));
        }

        // Still usable: the next good file loads and clears the error.
        loadFile(dialog, good);
        QCOMPARE(statusError(dialog), QString());
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 20);
        QCOMPARE(chart->yAxis01Title(), QStringLiteral("Position"));
    }

    // Rows are read as the file has them: any run of blanks or tabs, CR LF, header keys in any
    // order; a time that steps back keeps every row in the chart.
    void acceptsWhatTheWriterDoesNotProduce()
    {
        const QByteArray content = "RAVELTO - TIRB(test)\r\n"
                                   "pressure display unit : Torr\r\n"
                                   "\r\n"
                                   "Sensor full scale     : 1e+06 Pa\r\n"
                                   "Position resolution   : 100\r\n"
                                   "Record data :\r\n"
                                   "titles\r\n"
                                   "000000000000000010.000\t1\t2\t3\t4\r\n"
                                   "11.5     5  6      7 8\r\n"
                                   "12.0 9 10 11 12\r\n"
                                   "11.0 13 14 15 16\r\n"
                                   "13.25 17 18 19 20\r\n";
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        loadFile(dialog, write("records/odd.txt", content));
        QCOMPARE(statusError(dialog), QString());
        RChartView *chart = chartOf(dialog);
        QCOMPARE(chart->yAxis01Max(), 100.0);
        QCOMPARE(chart->yAxis02Title(), QStringLiteral("Pressure(Torr)"));
        QCOMPARE(chart->yAxis02Max(), 7501.0); // the unit table's Pa to Torr factor
        QCOMPARE(keys(chart, RChartView::GraphY01), (QList<double> {0.0, 1.5, 2.0, 2.0, 3.25}));
        QCOMPARE(chart->graph(RChartView::GraphY02Dash)->data()->at(4)->value, 20.0);
        QCOMPARE(chart->xRange(), 3.25);
    }

    // Loading one automatic record shows the folder's list around it; Pre and Next scroll the
    // four names without loading, never past either end; a name loads its record.
    void autosaveListWalksInOrder()
    {
        const QStringList names = {"2026-12-26-09-00-00.txt", "2026-12-26-10-00-00.txt", "2026-12-26-11-00-00.txt",
                                   "2026-12-26-12-00-00.txt", "2026-12-26-13-00-00.txt", "2026-12-26-14-00-00.txt"};
        // written out of order; the list is sorted by name
        for (int i : {3, 0, 5, 1, 4, 2})
            QVERIFY(!writeRecord("autosave/" + names.at(i), record(1000, Torr, 10 + i)).isEmpty());
        write("autosave/notes.csv", "x");
        QVERIFY(!writeRecord("autosave/old/2026-01-01-00-00-00.txt", record(100, Torr, 3)).isEmpty());

        QObject *dialog = openDialog();
        QVERIFY(dialog);
        GraphAnalyzeDlgModel *model = modelOf(dialog);
        RChartView *chart = chartOf(dialog);
        QObject *row = find(dialog, "autoRecordRow");
        QVERIFY(!row->property("visible").toBool());

        loadFile(dialog, GraphAnalyzeDlgModel::autosaveFolder() + "/" + names.at(1));
        QCOMPARE(statusError(dialog), QString());
        QVERIFY(model->isAutoLoad());
        QVERIFY(row->property("visible").toBool());
        QCOMPARE(model->autosaveList().names(), names);
        QCOMPARE(model->autoRecordFileIdx(), 1);
        QCOMPARE(model->selAutoRecordFileIdx(), 1);
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 11);
        QCOMPARE(buttonTexts(dialog), names.mid(1, 4));
        QCOMPARE(findAny(dialog, "autoRecordBtn0")->property("textColor").value<QColor>(), QColor("#24A7FF"));
        QCOMPARE(findAny(dialog, "autoRecordBtn1")->property("textColor").value<QColor>(), QColor("#000000"));

        QSignalSpy shown(model, &GraphAnalyzeDlgModel::signalEventChangedAutoRecordFileIdx);
        QList<int> walk;
        auto press = [&](const char *button) {
            click(find(dialog, button));
            walk << model->autoRecordFileIdx();
        };
        press("preBtn");
        press("preBtn");
        for (int i = 0; i < 6; ++i)
            press("nextBtn");
        press("preBtn");
        QCOMPARE(walk, QList<int>({0, 0, 1, 2, 3, 4, 5, 5, 4}));
        QCOMPARE(shown.count(), 7); // only real moves are announced
        QCOMPARE(buttonTexts(dialog), (QStringList {names.at(4), names.at(5), QString(), QString()}));
        QCOMPARE(model->selAutoRecordFileIdx(), 1); // scrolling loads nothing
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 11);

        click(findAny(dialog, "autoRecordBtn1"));
        QCOMPARE(model->selAutoRecordFileIdx(), 5);
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 15);
        QCOMPARE(findAny(dialog, "autoRecordBtn1")->property("textColor").value<QColor>(), QColor("#24A7FF"));
        click(findAny(dialog, "autoRecordBtn2")); // past the end: nothing
        QCOMPARE(model->selAutoRecordFileIdx(), 5);
        QCOMPARE(model->onCommandGetAutoRecordFileName(-1), QString());
        QCOMPARE(model->onCommandGetAutoRecordFileName(names.size()), QString());

        // A file from elsewhere: the list goes inactive but keeps its place.
        loadFile(dialog, writeRecord("records/other.txt", record(100, Bar, 4)));
        QVERIFY(!model->isAutoLoad());
        QCOMPARE(model->selAutoRecordFileIdx(), -1);
        QCOMPARE(model->autoRecordFileIdx(), 4);
        QVERIFY(!row->property("visible").toBool());
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 4);

        // A record in a subfolder of autosave is no list entry but still the file chosen.
        loadFile(dialog, GraphAnalyzeDlgModel::autosaveFolder() + "/old/2026-01-01-00-00-00.txt");
        QCOMPARE(statusError(dialog), QString());
        QVERIFY(!model->isAutoLoad());
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 3);
        QCOMPARE(chart->yAxis01Max(), 100.0);
    }

    // Files added to the folder appear when a file of the folder is loaded again.
    void autosaveListIsASnapshot()
    {
        GraphAnalyzeDlgModel model;
        RChartView chart;
        QVERIFY(!writeRecord("autosave/b.txt", record(1000, Torr, 5)).isEmpty());
        QCOMPARE(model.onCommandLoadFromFile(GraphAnalyzeDlgModel::autosaveFolder() + "/b.txt", &chart), QString());
        QCOMPARE(model.autosaveList().names(), QStringList {"b.txt"});
        QVERIFY(!writeRecord("autosave/a.txt", record(1000, Torr, 5)).isEmpty());
        model.onCommandNext();
        QCOMPARE(model.autosaveList().count(), 1);
        model.onCommandLoadAutoRecordFolder();
        QCOMPARE(model.autosaveList().names(), (QStringList {"a.txt", "b.txt"}));
        QCOMPARE(model.autoRecordFileIdx(), 0);
        QCOMPARE(model.selAutoRecordFileIdx(), -1);
        QVERIFY(model.isAutoLoad());
        QDir(GraphAnalyzeDlgModel::autosaveFolder()).removeRecursively();
        model.onCommandLoadAutoRecordFolder();
        QCOMPARE(model.autoRecordFileIdx(), -1);
        model.onCommandLoadAutoRecord(0, &chart); // nothing to load
        QCOMPARE(model.selAutoRecordFileIdx(), -1);
    }

    // The copy of the live chart ends its window at mXRange; no source changes nothing.
    void loadsFromTheLiveChart()
    {
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        RChartView live;
        live.setWidth(400);
        live.setHeight(200);
        live.onCommandInit("DejaVu Sans", 8, "#0000FF", "#ED1C24", false, false, true, false, true, true, true, true);
        live.setYAxis02Title(QStringLiteral("Pressure(Torr)"));
        for (int i = 0; i <= 40; ++i)
            live.onCommandAddPoint(1000 + i, i, i, i * 2, i * 2);

        call(dialog, "loadFromChart", QVariant::fromValue<QObject *>(nullptr), true);
        RChartView *chart = chartOf(dialog);
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 0);

        call(dialog, "loadFromChart", QVariant::fromValue<QObject *>(&live), true);
        QCOMPARE(statusError(dialog), QString());
        QCOMPARE(chart->yAxis02Title(), QStringLiteral("Pressure(Torr)"));
        const QList<double> k = keys(chart, RChartView::GraphY01);
        QCOMPARE(k.size(), 31);
        QCOMPARE(k.last(), 30.0);
    }

    // "save" writes the chart as a PNG; a place that cannot be written says so.
    void savesTheChartAsPicture()
    {
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        loadFile(dialog, writeRecord("records/r.txt", record(1000, Torr, 50)));
        RChartView *chart = chartOf(dialog);

        const QString png = mEnv.baseDir() + "/pictures/chart.png";
        QVERIFY(QDir().mkpath(mEnv.baseDir() + "/pictures"));
        call(dialog, "saveImage", QUrl::fromLocalFile(png), true);
        QCOMPARE(statusError(dialog), QString());
        QImage image(png);
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart->plot()->size());
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));

        call(dialog, "saveImage", QUrl::fromLocalFile(mEnv.baseDir() + "/no/such/folder/chart.png"), true);
        QCOMPARE(statusError(dialog), GraphAnalyzeDlgModel::kImageSaveFailed);
        // and the chart goes on
        loadFile(dialog, writeRecord("records/r2.txt", record(100, Torr, 7)));
        QCOMPARE(statusError(dialog), QString());
        QCOMPARE(chart->graph(RChartView::GraphY01)->data()->size(), 7);
    }

    // The chart buttons invert their chart property.
    void chartButtonsToggle_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("position actual") << "posActualBtn" << QByteArray("mY01Draw");
        QTest::newRow("position target") << "posTargetBtn" << QByteArray("mY01DashDraw");
        QTest::newRow("position autoscale") << "posAutoscaleBtn" << QByteArray("mYAxis01AutoScale");
        QTest::newRow("pressure actual") << "pressureActualBtn" << QByteArray("mY02Draw");
        QTest::newRow("pressure target") << "pressureTargetBtn" << QByteArray("mY02DashDraw");
        QTest::newRow("pressure log") << "pressureLogBtn" << QByteArray("mYAxis02Log");
        QTest::newRow("pressure autoscale") << "pressureAutoscaleBtn" << QByteArray("mYAxis02AutoScale");
    }
    void chartButtonsToggle()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, property);
        QObject *dialog = openDialog();
        QVERIFY(dialog);
        RChartView *chart = chartOf(dialog);
        const bool before = chart->property(property).toBool();
        click(find(dialog, button));
        QCOMPARE(chart->property(property).toBool(), !before);
        click(find(dialog, button));
        QCOMPARE(chart->property(property).toBool(), before);
    }
};

QTEST_MAIN(TestGraphAnalyzeDlg)
#include "tst_graphanalyzedlg.moc"
