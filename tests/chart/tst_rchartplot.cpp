#include "chart/ChartLabelChecks.h"
#include "chart/RChartAxis.h"
#include "chart/RChartAxisPainter.h"
#include "chart/RChartAxisRect.h"
#include "chart/RChartAxisTicker.h"
#include "chart/RChartAxisTickerLog.h"
#include "chart/RChartAxisTickerTime.h"
#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"
#include "support/AppLogCapture.h"

#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<RChartPlot> makePlot(int width, int height)
{
    std::unique_ptr<RChartPlot> plot(new RChartPlot);
    plot->setPlotSize(width, height);
    return plot;
}

void sendMouse(QWidget *w, QEvent::Type type, QPointF pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// True when the image holds any colour other than the two given ones (antialiasing blends them).
bool hasBlendedPixels(const QImage &image, QRgb a, QRgb b)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) | 0xff000000u;
            if (p != a && p != b)
                return true;
        }
    return false;
}

} // namespace

class TestRChartPlot : public QObject
{
    Q_OBJECT
private slots:
    void nothingIsAntialiased_data();
    void nothingIsAntialiased();
    void axesDrawInTheOrderMade();
    void replotBuffersShowTheCurves_data();
    void replotBuffersShowTheCurves();
    void newAxisHasTenFixedPointTicks();
    void tickersStartWithTheirCounts();
    void timeTickerLabelsEpochKeysWithTimeOfDay();
    void leftAxisFloor_data();
    void leftAxisFloor();
    void labelModeShowsOnlyEdgeLabels_data();
    void labelModeShowsOnlyEdgeLabels();
    void tickLabelsAreReadable_data();
    void tickLabelsAreReadable();
    void tickCountFollowsAxisLength();
    void crowdedLabelsAreLeftOutButEdgesStay_data();
    void crowdedLabelsAreLeftOutButEdgesStay();
    void dragIsIncremental_data();
    void dragIsIncremental();
    void dragContinuesFromRangeSetMeanwhile();
    void dragKeepsLeftAxisFloor();
    void wheelOverLogAxisZoomsAndLogsOnce();
    void graphDataHelpers();
};

void TestRChartPlot::nothingIsAntialiased_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("chart plot") << true;
    // the same scene on the library's plot proves the check sees antialiasing at all
    QTest::newRow("stock plot (control)") << false;
}

void TestRChartPlot::nothingIsAntialiased()
{
    QFETCH(bool, ours);
    std::unique_ptr<QCustomPlot> plot(ours ? new RChartPlot : new QCustomPlot);
    plot->setGeometry(0, 0, 200, 200);
    plot->setViewport(QRect(0, 0, 200, 200));
    plot->setBackground(Qt::white);
    plot->setAntialiasedElements(QCP::aeAll);
    for (QCPAxis *axis : plot->axisRect()->axes()) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
    }
    plot->xAxis->setRange(0, 1);
    plot->yAxis->setRange(0, 1);
    QCPGraph *graph = plot->addGraph();
    graph->setAntialiased(true);
    graph->setPen(QPen(Qt::black, 1));
    graph->addData(0.0, 0.0);
    graph->addData(1.0, 0.37);

    const QImage image = plot->toPixmap(200, 200).toImage();
    QCOMPARE(hasBlendedPixels(image, qRgb(255, 255, 255), qRgb(0, 0, 0)), !ours);

    if (ours) {
        // the replot's own buffers, which the chart item paints from
        auto *chartPlot = static_cast<RChartPlot *>(plot.get());
        chartPlot->replot();
        QPixmap buffer(200, 200);
        buffer.fill(Qt::white);
        QCPPainter painter(&buffer);
        QVERIFY(chartPlot->drawLastReplot(&painter));
        painter.end();
        QVERIFY(!hasBlendedPixels(buffer.toImage(), qRgb(255, 255, 255), qRgb(0, 0, 0)));
    }
}

// Where axes or grids meet, the one drawn last colours the pixels: the same one in every run.
void TestRChartPlot::axesDrawInTheOrderMade()
{
    auto plot = makePlot(300, 200);
    const QList<QCPAxis *> made = {plot->xAxis, plot->yAxis, plot->xAxis2, plot->yAxis2};
    QList<QCPAxis *> axes;
    for (QCPLayerable *child : plot->layer(QStringLiteral("axes"))->children())
        axes << qobject_cast<QCPAxis *>(child);
    QCOMPARE(axes, made);
    QList<QCPGrid *> grids;
    for (QCPLayerable *child : plot->layer(QStringLiteral("grid"))->children())
        grids << qobject_cast<QCPGrid *>(child);
    QCOMPARE(grids, (QList<QCPGrid *> {made[0]->grid(), made[1]->grid(), made[2]->grid(), made[3]->grid()}));
}

void TestRChartPlot::replotBuffersShowTheCurves_data()
{
    // how the layers are set up for the second replot; each needs its own share of paint buffers
    QTest::addColumn<QString>("layers");
    QTest::newRow("as made") << "";
    QTest::newRow("curves' layer buffered") << "main buffered";
    QTest::newRow("last layer buffered") << "overlay buffered";
    QTest::newRow("buffered layer added on top") << "top buffered";
}

// The replot paints into buffers of the chart's own; drawn out they show what an export shows, for
// every way the layers share out buffers, also after the layers changed between replots.
void TestRChartPlot::replotBuffersShowTheCurves()
{
    QFETCH(QString, layers);
    auto plot = makePlot(300, 200);
    plot->setBackground(Qt::white);
    for (QCPAxis *axis : plot->axisRect()->axes()) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
    }
    plot->xAxis->setRange(0, 100);
    plot->yAxis->setRange(-1.2, 1.2);
    const QPen pens[] = {QPen(QColor(200, 0, 40), 2), QPen(QColor(0, 60, 200), 2, Qt::DotLine),
                         QPen(QColor(0, 120, 0), 1)};
    QVector<RChartGraph *> graphs;
    for (const QPen &pen : pens) {
        auto *graph = new RChartGraph(plot->xAxis, plot->yAxis);
        graph->setPen(pen);
        for (int k = 0; k <= 100; ++k)
            graph->addData(k, std::sin(k / (4.0 + graphs.size())));
        graphs << graph;
    }
    plot->replot();

    if (layers == "main buffered") {
        plot->layer(QStringLiteral("main"))->setMode(QCPLayer::lmBuffered);
    } else if (layers == "overlay buffered") {
        plot->layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmBuffered);
    } else if (layers == "top buffered") {
        QVERIFY(plot->addLayer(QStringLiteral("top")));
        plot->layer(QStringLiteral("top"))->setMode(QCPLayer::lmBuffered);
        graphs[1]->setLayer(QStringLiteral("top"));
    }
    plot->replot();

    QImage shown(300, 200, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    QVERIFY(plot->drawLastReplot(&painter));
    painter.end();
    const QImage exported = plot->toPixmap(300, 200).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), exported.size());
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differ += shown.pixel(x, y) != exported.pixel(x, y);
    QCOMPARE(differ, 0);
    for (const QPen &pen : pens) {
        int coloured = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                coloured += shown.pixel(x, y) == pen.color().rgba();
        QVERIFY2(coloured > 100, qPrintable(pen.color().name()));
    }
}

void TestRChartPlot::newAxisHasTenFixedPointTicks()
{
    auto plot = makePlot(600, 400);
    plot->yAxis->setRange(0, 1);
    plot->replot();
    QStringList expected;
    for (int i = 0; i <= 10; ++i)
        expected << QString::number(i / 10.0, 'f', 6);
    QCOMPARE(QStringList(plot->yAxis->tickVectorLabels().toList()), expected);
    QCOMPARE(plot->yAxis->numberFormat(), QStringLiteral("f"));
    QCOMPARE(plot->yAxis->numberPrecision(), 6);
}

void TestRChartPlot::tickersStartWithTheirCounts()
{
    QCOMPARE(RChartAxisTicker().tickCount(), 10);
    QCOMPARE(RChartAxisTickerLog().tickCount(), 10);
    QCOMPARE(RChartAxisTickerTime().tickCount(), 4); // the time ticker keeps its own count
}

void TestRChartPlot::timeTickerLabelsEpochKeysWithTimeOfDay()
{
    // live chart keys are seconds since the epoch; labels must read as the local time of day
    const QDateTime noon(QDate(2026, 12, 26), QTime(12, 0, 0), Qt::LocalTime);
    const double key = noon.toMSecsSinceEpoch() / 1000.0;
    auto plot = makePlot(600, 400);
    plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTickerTime));
    plot->xAxis->setRange(key - 30, key);
    plot->replot();
    const QVector<double> ticks = plot->xAxis->tickVector();
    const QVector<QString> labels = plot->xAxis->tickVectorLabels();
    QVERIFY(!ticks.isEmpty());
    for (int i = 0; i < ticks.size(); ++i) {
        const QTime expected = QDateTime::fromMSecsSinceEpoch(qRound64(ticks.at(i) * 1000)).time();
        QCOMPARE(labels.at(i), expected.toString(QStringLiteral("hh:mm:ss")));
    }
    QCOMPARE(labels.last(), QStringLiteral("12:00:00"));

    // keys of a window starting at 0 are shown as they are
    plot->xAxis->setRange(0, 30);
    plot->replot();
    QCOMPARE(plot->xAxis->tickVectorLabels().first(), QStringLiteral("00:00:00"));
}

void TestRChartPlot::leftAxisFloor_data()
{
    QTest::addColumn<QCPAxis::AxisType>("side");
    QTest::addColumn<QString>("form");
    QTest::addColumn<double>("lower");
    QTest::addColumn<bool>("applied");
    QTest::newRow("left, below floor") << QCPAxis::atLeft << "pair" << -1000001.0 << false;
    QTest::newRow("left, at floor") << QCPAxis::atLeft << "pair" << -1000000.0 << true;
    QTest::newRow("left, position and size") << QCPAxis::atLeft << "position" << -1000001.0 << false;
    QTest::newRow("left, range object") << QCPAxis::atLeft << "object" << -1000001.0 << true;
    QTest::newRow("right, below floor") << QCPAxis::atRight << "pair" << -1000001.0 << true;
    QTest::newRow("bottom, below floor") << QCPAxis::atBottom << "pair" << -1000001.0 << true;
}

void TestRChartPlot::leftAxisFloor()
{
    QFETCH(QCPAxis::AxisType, side);
    QFETCH(QString, form);
    QFETCH(double, lower);
    QFETCH(bool, applied);

    auto plot = makePlot(400, 300);
    RChartAxis *axis = plot->chartAxis(side);
    QVERIFY(axis);
    axis->setRange(QCPRange(1, 2));
    int emitted = 0;
    connect(axis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), [&emitted] { ++emitted; });

    if (form == "pair")
        axis->setRange(lower, 0.0);
    else if (form == "position")
        axis->setRange(lower, -lower, Qt::AlignLeft);
    else
        axis->setRange(QCPRange(lower, 0.0));

    if (applied) {
        QCOMPARE(axis->range().lower, lower);
        QCOMPARE(emitted, 1);
    } else {
        QCOMPARE(axis->range().lower, 1.0);
        QCOMPARE(axis->range().upper, 2.0);
        QCOMPARE(emitted, 0);
    }
}

void TestRChartPlot::labelModeShowsOnlyEdgeLabels_data()
{
    QTest::addColumn<bool>("labelMode");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("label mode") << true << QStringList {"0", "30"};
    QTest::newRow("normal") << false << QStringList {"0", "5", "10", "15", "20", "25", "30"};
}

void TestRChartPlot::labelModeShowsOnlyEdgeLabels()
{
    QFETCH(bool, labelMode);
    QFETCH(QStringList, labels);

    auto plot = makePlot(800, 300);
    auto *axis = plot->chartAxis(QCPAxis::atBottom);
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(5);
    axis->setTicker(ticker);
    axis->setNumberPrecision(0);
    axis->setRange(0, 30);
    axis->setLabelMode(labelMode);
    plot->replot();

    QCOMPARE(axis->axisPainter()->lastDrawnLabels(), labels);
    if (labelMode)
        QCOMPARE(axis->axisPainter()->lastTickMarkCount(), 0);
    else
        QVERIFY(axis->axisPainter()->lastTickMarkCount() >= 7);

    // the margin the axis claims is the same in both modes
    auto other = makePlot(800, 300);
    auto *otherAxis = other->chartAxis(QCPAxis::atBottom);
    otherAxis->setTicker(ticker);
    otherAxis->setNumberPrecision(0);
    otherAxis->setRange(0, 30);
    otherAxis->setLabelMode(!labelMode);
    other->replot();
    QCOMPARE(plot->axisRect()->margins().bottom(), other->axisRect()->margins().bottom());
}

void TestRChartPlot::tickLabelsAreReadable_data()
{
    QTest::addColumn<QCPAxis::AxisType>("side");
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("length"); // pixels of the plot along the axis
    QTest::addColumn<QStringList>("labels"); // exactly these, when given
    QTest::addColumn<int>("decimals"); // of every label, when not -1

    const QStringList tenths {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    QTest::newRow("pressure without a valve: 0 to 1 at no decimals")
        << QCPAxis::atRight << false << 0.0 << 1.0 << 0 << 500 << tenths << 1;
    QTest::newRow("position 0 to 100") << QCPAxis::atLeft << false << 0.0 << 100.0 << 0 << 500
                                       << QStringList {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}
                                       << 0;
    QTest::newRow("raw position 0 to 100000 in plain digits")
        << QCPAxis::atLeft << false << 0.0 << 100000.0 << 0 << 500
        << QStringList {"0", "10000", "20000", "30000", "40000", "50000", "60000", "70000", "80000", "90000", "100000"}
        << 0;
    QTest::newRow("steps of 0.25 take two decimals")
        << QCPAxis::atLeft << false << 0.0 << 2.5 << 1 << 500
        << QStringList {"0.00", "0.25", "0.50", "0.75", "1.00", "1.25", "1.50", "1.75", "2.00", "2.25", "2.50"} << 2;
    QTest::newRow("auto-scaled span around 5")
        << QCPAxis::atLeft << false << 4.2 << 5.8 << 0 << 500
        << QStringList {"4.2", "4.4", "4.6", "4.8", "5.0", "5.2", "5.4", "5.6"} << 1;
    QTest::newRow("auto-scaled 0 to 100 with margins")
        << QCPAxis::atLeft << false << -30.0 << 130.0 << 0 << 500
        << QStringList {"-20", "0", "20", "40", "60", "80", "100", "120"} << 0;
    QTest::newRow("precision kept where it suffices")
        << QCPAxis::atLeft << false << 0.0 << 1000.0 << 8 << 300 << QStringList() << 8;
    QTest::newRow("log decades below 1 at no decimals")
        << QCPAxis::atRight << true << 1e-5 << 1.0 << 0 << 500
        << QStringList {"0.00001", "0.0001", "0.001", "0.01", "0.1", "1"} << -1;
    QTest::newRow("log decades at eight decimals")
        << QCPAxis::atRight << true << 1.0 << 1000.0 << 8 << 500
        << QStringList {"1.00000000", "10.00000000", "100.00000000", "1000.00000000"} << 8;
    QTest::newRow("log on a short axis") << QCPAxis::atRight << true << 1e-8 << 1e3 << 0 << 150 << QStringList() << -1;
    QTest::newRow("ten-minute record on a short time axis")
        << QCPAxis::atBottom << false << 0.0 << 600.0 << 6 << 500 << QStringList() << 6;
    QTest::newRow("0 to 1 at six decimals on a narrow axis")
        << QCPAxis::atBottom << false << 0.0 << 1.0 << 6 << 300 << QStringList() << 6;
    QTest::newRow("0 to 1 on a low axis") << QCPAxis::atLeft << false << 0.0 << 1.0 << 0 << 130 << QStringList() << 1;
}

// Labels on one axis are distinct plain numbers at the axis's precision, with more decimals only
// where fewer would make them alike or wrong, and never overlap.
void TestRChartPlot::tickLabelsAreReadable()
{
    QFETCH(QCPAxis::AxisType, side);
    QFETCH(bool, log);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(int, precision);
    QFETCH(int, length);
    QFETCH(QStringList, labels);
    QFETCH(int, decimals);

    auto plot = side == QCPAxis::atBottom ? makePlot(length, 300) : makePlot(600, length);
    RChartAxis *axis = plot->chartAxis(side);
    axis->setVisible(true);
    axis->setNumberPrecision(precision);
    if (log) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTickerLog));
    }
    axis->setRange(lower, upper);
    plot->replot();

    const QStringList shown = axis->tickVectorLabels().toList();
    const QString fault = ChartLabelChecks::unreadable(axis);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (!labels.isEmpty())
        QVERIFY2(shown == labels, qPrintable(shown.join(" ")));
    if (decimals >= 0) {
        for (const QString &label : shown)
            QVERIFY2(ChartLabelChecks::decimals(label) == decimals, qPrintable(shown.join(' ')));
    }
}

// The count follows the length the axis has now, also right after a resize, and comes back.
void TestRChartPlot::tickCountFollowsAxisLength()
{
    auto plot = makePlot(1200, 300);
    RChartAxis *axis = plot->chartAxis(QCPAxis::atBottom);
    axis->setRange(0, 600);
    plot->replot();
    const int wide = axis->tickVector().size();
    QVERIFY2(ChartLabelChecks::unreadable(axis).isEmpty(), qPrintable(ChartLabelChecks::unreadable(axis)));

    plot->setPlotSize(350, 300);
    plot->replot();
    const int narrow = axis->tickVector().size();
    QVERIFY2(narrow < wide, qPrintable(QString("%1 ticks narrow, %2 wide").arg(narrow).arg(wide)));
    QVERIFY2(ChartLabelChecks::unreadable(axis).isEmpty(), qPrintable(ChartLabelChecks::unreadable(axis)));

    plot->setPlotSize(1200, 300);
    plot->replot();
    QCOMPARE(axis->tickVector().size(), wide);
    QCOMPARE(axis->ticker()->tickCount(), 10);
}

void TestRChartPlot::crowdedLabelsAreLeftOutButEdgesStay_data()
{
    QTest::addColumn<QCPAxis::AxisType>("side");
    QTest::addColumn<bool>("cached");
    QTest::newRow("bottom, cached labels") << QCPAxis::atBottom << true;
    QTest::newRow("bottom, drawn directly") << QCPAxis::atBottom << false;
    QTest::newRow("left, cached labels") << QCPAxis::atLeft << true;
    QTest::newRow("left, drawn directly") << QCPAxis::atLeft << false;
}

void TestRChartPlot::crowdedLabelsAreLeftOutButEdgesStay()
{
    QFETCH(QCPAxis::AxisType, side);
    QFETCH(bool, cached);

    // eleven labels of about 50 px on a short axis: neighbours of the edge labels overlap them (the
    // library's fixed ticker keeps its count, where the chart's own tickers would take fewer)
    const bool horizontal = side == QCPAxis::atBottom;
    auto plot = horizontal ? makePlot(300, 200) : makePlot(300, 130);
    RChartAxis *axis = plot->chartAxis(side);
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(0.1);
    axis->setTicker(ticker);
    axis->setRange(0, 1);
    plot->replot();
    if (!cached)
        plot->toPixmap(plot->width(), plot->height()); // no label cache on this path

    const QStringList drawn = axis->axisPainter()->lastDrawnLabels();
    QVERIFY2(drawn.contains("0.000000"), qPrintable(drawn.join(' ')));
    QVERIFY2(drawn.contains("1.000000"), qPrintable(drawn.join(' ')));
    QVERIFY2(!drawn.contains("0.100000"), qPrintable(drawn.join(' ')));
    QVERIFY2(!drawn.contains("0.900000"), qPrintable(drawn.join(' ')));
    QVERIFY2(drawn.contains("0.500000"), qPrintable(drawn.join(' ')));

    if (horizontal) {
        // the last label reaches past the widget's right border and is still drawn
        const int halfLabel = QFontMetrics(axis->tickLabelFont()).horizontalAdvance("1.000000") / 2;
        QVERIFY(axis->coordToPixel(1.0) + halfLabel > plot->width());
    }
}

void TestRChartPlot::dragIsIncremental_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("log");
    QTest::newRow("horizontal linear") << false << false;
    QTest::newRow("vertical linear") << true << false;
    QTest::newRow("vertical logarithmic") << true << true;
}

void TestRChartPlot::dragIsIncremental()
{
    QFETCH(bool, vertical);
    QFETCH(bool, log);

    auto setup = [&]() {
        auto plot = makePlot(400, 300);
        plot->setInteractions(QCP::iRangeDrag);
        plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
        plot->axisRect()->setRangeDragAxes(plot->xAxis, plot->yAxis);
        plot->xAxis->setRange(0, 100);
        if (log) {
            plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
            plot->yAxis->setRange(1, 1000);
        } else {
            plot->yAxis->setRange(0, 100);
        }
        plot->replot();
        return plot;
    };
    const QPointF start(200, 150);
    const QPointF step = vertical ? QPointF(0, 5) : QPointF(5, 0);
    QCPAxis *(*axisOf)(RChartPlot *) =
        vertical ? [](RChartPlot *p) { return p->yAxis; } : [](RChartPlot *p) { return p->xAxis; };

    auto twoMoves = setup();
    sendMouse(twoMoves.get(), QEvent::MouseButtonPress, start);
    sendMouse(twoMoves.get(), QEvent::MouseMove, start + step);
    sendMouse(twoMoves.get(), QEvent::MouseMove, start + 2 * step);
    sendMouse(twoMoves.get(), QEvent::MouseButtonRelease, start + 2 * step);

    auto oneMove = setup();
    const QCPRange before = axisOf(oneMove.get())->range();
    sendMouse(oneMove.get(), QEvent::MouseButtonPress, start);
    sendMouse(oneMove.get(), QEvent::MouseMove, start + 2 * step);
    sendMouse(oneMove.get(), QEvent::MouseButtonRelease, start + 2 * step);

    const QCPRange a = axisOf(twoMoves.get())->range();
    const QCPRange b = axisOf(oneMove.get())->range();
    QVERIFY(b.lower != before.lower); // the drag did move the axis
    QVERIFY2(qAbs(a.lower - b.lower) < 1e-9 * qMax(1.0, qAbs(b.lower)),
             qPrintable(QString("%1 vs %2").arg(a.lower).arg(b.lower)));
    QVERIFY2(qAbs(a.upper - b.upper) < 1e-9 * qMax(1.0, qAbs(b.upper)),
             qPrintable(QString("%1 vs %2").arg(a.upper).arg(b.upper)));
}

void TestRChartPlot::dragContinuesFromRangeSetMeanwhile()
{
    auto setup = [](double lower, double upper) {
        auto plot = makePlot(400, 300);
        plot->setInteractions(QCP::iRangeDrag);
        plot->axisRect()->setRangeDrag(Qt::Vertical);
        plot->axisRect()->setRangeDragAxes(plot->xAxis, plot->yAxis);
        plot->yAxis->setRange(lower, upper);
        plot->replot();
        return plot;
    };
    // a range set between two moves (the chart's range ticks) is not undone by the next move
    auto plot = setup(0, 100);
    sendMouse(plot.get(), QEvent::MouseButtonPress, QPointF(200, 150));
    sendMouse(plot.get(), QEvent::MouseMove, QPointF(200, 155));
    plot->yAxis->setRange(50, 150);
    sendMouse(plot.get(), QEvent::MouseMove, QPointF(200, 160));

    auto reference = setup(50, 150);
    sendMouse(reference.get(), QEvent::MouseButtonPress, QPointF(200, 155));
    sendMouse(reference.get(), QEvent::MouseMove, QPointF(200, 160));

    QVERIFY(plot->yAxis->range().lower > 50);
    QCOMPARE(plot->yAxis->range().lower, reference->yAxis->range().lower);
    QCOMPARE(plot->yAxis->range().upper, reference->yAxis->range().upper);
}

void TestRChartPlot::dragKeepsLeftAxisFloor()
{
    auto plot = makePlot(400, 300);
    plot->setInteractions(QCP::iRangeDrag);
    plot->axisRect()->setRangeDrag(Qt::Vertical);
    plot->axisRect()->setRangeDragAxes(plot->xAxis, plot->yAxis);
    plot->yAxis->setRange(-999999, 1);
    plot->replot();
    // dragging up moves the range to lower values, below the floor
    sendMouse(plot.get(), QEvent::MouseButtonPress, QPointF(200, 150));
    sendMouse(plot.get(), QEvent::MouseMove, QPointF(200, 100));
    QCOMPARE(plot->yAxis->range().lower, -999999.0);
    QCOMPARE(plot->yAxis->range().upper, 1.0);
}

void TestRChartPlot::wheelOverLogAxisZoomsAndLogsOnce()
{
    auto plot = makePlot(400, 300);
    plot->setInteractions(QCP::iRangeZoom);
    plot->axisRect()->setRangeZoom(Qt::Vertical);
    plot->axisRect()->setRangeZoomAxes(plot->xAxis, plot->yAxis);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTickerLog));
    plot->yAxis->setRange(1, 1000);
    plot->replot();

    // over the left axis's tick labels
    const QPointF pos(plot->axisRect()->left() - 20, plot->axisRect()->center().y());
    QCOMPARE(plot->yAxis->getPartAt(pos), QCPAxis::spTickLabels);
    AppLogCapture messages;
    QWheelEvent wheel(pos, plot->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(plot.get(), &wheel);

    QCOMPARE(messages.count("wheelEvent()"), 1);
    const QCPRange r = plot->yAxis->range();
    QVERIFY(r.lower > 0);
    QVERIFY(r.upper < 1000); // zoomed in, multiplicatively on a log axis
    QVERIFY(qAbs(std::log10(r.lower) - std::log10(1.0) - (3 - std::log10(r.upper))) < 0.05 * 3 + 1);
}

void TestRChartPlot::graphDataHelpers()
{
    auto plot = makePlot(400, 300);
    auto *graph = new RChartGraph(plot->xAxis, plot->yAxis);
    graph->addData(9, 1);
    graph->addData(10, 2);
    graph->addData(11, 3);
    graph->removeDataBefore(10);
    QCOMPARE(graph->data()->size(), 2);
    QCOMPARE(graph->data()->constBegin()->key, 10.0);
    graph->clearData();
    QVERIFY(graph->data()->isEmpty());
}

QTEST_MAIN(TestRChartPlot)
#include "tst_rchartplot.moc"
