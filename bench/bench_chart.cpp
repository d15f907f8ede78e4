// Cost of the live chart's tick as the main window pays it (the axis ranges, the replot and the item's
// paint) with four curves of 30 000 samples at 1200 x 400 px and the software rasteriser, beside plain
// QCustomPlot drawing the same data with the same pens in the same run, ten new samples before each tick; the cost of
// adding one sample to all four curves; and how far the curves' pictures are from the library's own drawing of them.
// Bounds: a tick of at most 4 ms at the stress size, and with 1-px pens no slower than plain QCustomPlot.
// Run by hand.

#include "chart/RChartAxis.h"
#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;
constexpr int kSamples = 30000;
constexpr double kStep = 0.01; // one sample per 10 ms, keys in seconds since the epoch
constexpr double kStart = 1.798e9;
constexpr double kRedrawPeriodMs = 100.0;
constexpr double kTickBoundMs = 4.0;
constexpr int kTicks = 60;
constexpr double kDifferenceBoundPercent = 5.0; // dash phase and corner joins; a fault shows far more

struct Values
{
    double pos, posTarget, pressure, pressureTarget;
};
using Signal = std::function<Values(int)>;

// A valve at work: set points that step every 20 s, actual values that follow with a lag, sensor noise.
Values typicalTrace(int i)
{
    static double pos = 0, pressure = 0;
    const int phase = (i / 2000) % 4;
    const double posTarget = 20.0 + 20.0 * phase;
    const double pressureTarget = 100.0 + 150.0 * ((phase + 1) % 4);
    pos += (posTarget - pos) * 0.01;
    pressure += (pressureTarget - pressure) * 0.004;
    const double noise = QRandomGenerator::global()->bounded(1.0) - 0.5;
    return {pos + 0.2 * noise, posTarget, pressure + 1.5 * noise, pressureTarget};
}

// Stress case: all four curves swing over most of their axis every six seconds.
Values denseSines(int i)
{
    const double t = i * kStep;
    return {50 + 40 * std::sin(t), 50 + 40 * std::sin(t + 0.3), 500 + 300 * std::cos(t * 0.7),
            500 + 300 * std::cos(t * 0.7 + 0.2)};
}

// Share of the curve's pixels that differ from the library's own drawing of the same data and pen
// (pixels painted by one of the two only, over the pixels painted by either).
double differenceFromLibrary(const RChartGraph *curve)
{
    QImage images[2];
    for (int ours = 0; ours < 2; ++ours) {
        RChartPlot plot;
        plot.setPlotSize(kWidth, kHeight);
        plot.xAxis->setRange(curve->keyAxis()->range());
        plot.yAxis->setRange(curve->valueAxis()->range());
        QCPGraph *graph = ours ? new RChartGraph(plot.xAxis, plot.yAxis) : new QCPGraph(plot.xAxis, plot.yAxis);
        graph->setPen(curve->pen());
        graph->setData(curve->data());
        images[ours] = plot.toPixmap(kWidth, kHeight).toImage().convertToFormat(QImage::Format_RGB32);
    }
    const QRgb colour = curve->pen().color().rgb();
    int either = 0, one = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool a = images[0].pixel(x, y) == colour;
            const bool b = images[1].pixel(x, y) == colour;
            either += a || b ? 1 : 0;
            one += a != b ? 1 : 0;
        }
    return either ? 100.0 * one / either : 0.0;
}

void addSample(RChartView &chart, const Signal &signal, int i)
{
    const Values v = signal(i);
    chart.onCommandAddPoint(kStart + i * kStep, v.pos, v.posTarget, v.pressure, v.pressureTarget);
}

struct Stats
{
    double min = 0, median = 0, max = 0;
};

Stats statsOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

// Pen widths of the four curves in graph order (Y02, Y02 dotted, Y01, Y01 dotted).
struct PenSet
{
    const char *name;
    int widths[RChartView::GraphCount];
};
const PenSet kPenSets[] = {
    {"window's pens (2 + 1 px)", {2, 2, 1, 1}},
    {"1-px pens", {1, 1, 1, 1}},
    {"2-px pens", {2, 2, 2, 2}},
};

void applyPens(RChartView &chart, const PenSet &pens)
{
    for (int g = 0; g < RChartView::GraphCount; ++g) {
        QPen pen = chart.graph(g)->pen();
        pen.setWidth(pens.widths[g]);
        chart.graph(g)->setPen(pen);
    }
}

// Plain QCustomPlot 2.1 drawing the chart's own data containers with its pens and axes, without
// antialiasing as the chart draws: a replot and the widget's own paint of what it rendered.
class PlainPlot
{
public:
    explicit PlainPlot(const RChartView &chart) : mChart(chart)
    {
        mPlot.setGeometry(0, 0, kWidth, kHeight);
        mPlot.setViewport(QRect(0, 0, kWidth, kHeight));
        mPlot.setBackground(QBrush(Qt::transparent));
        mPlot.setNotAntialiasedElements(QCP::aeAll);
        mPlot.setPlottingHint(QCP::phFastPolylines, true);
        QFont tickFont(QStringLiteral("Sans"), 8);
        tickFont.setWeight(75);
        QSharedPointer<QCPAxisTickerDateTime> time(new QCPAxisTickerDateTime);
        time->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
        mPlot.xAxis->setTicker(time);
        mPlot.xAxis->setTickLabelFont(tickFont);
        mPlot.xAxis->grid()->setVisible(false);
        mPlot.yAxis2->setVisible(true);
        mPlot.yAxis->setLabel(QStringLiteral("Position"));
        mPlot.yAxis2->setLabel(QStringLiteral("Pressure"));
        for (QCPAxis *axis : {mPlot.yAxis, mPlot.yAxis2}) {
            axis->setTickLabelFont(tickFont);
            axis->grid()->setVisible(true);
        }
        for (int g = 0; g < RChartView::GraphCount; ++g) {
            const bool left = g == RChartView::GraphY01 || g == RChartView::GraphY01Dash;
            mPlot.addGraph(mPlot.xAxis, left ? mPlot.yAxis : mPlot.yAxis2)->setData(chart.graph(g)->data());
        }
    }

    void tick(QImage &target)
    {
        const RChartPlot *ours = mChart.plot();
        mPlot.xAxis->setRange(ours->xAxis->range());
        mPlot.yAxis->setRange(ours->yAxis->range());
        mPlot.yAxis2->setRange(ours->yAxis2->range());
        for (int g = 0; g < RChartView::GraphCount; ++g)
            mPlot.graph(g)->setPen(mChart.graph(g)->pen());
        mPlot.replot(QCustomPlot::rpRefreshHint);
        mPlot.render(&target);
    }

private:
    const RChartView &mChart;
    QCustomPlot mPlot;
};

// The window's tick as the update timer runs it (the ranges on one tick in ten, a replot on the
// others) and the item's paint, with the ten samples of the 100 ms before each tick added first;
// plain QCustomPlot draws the same on each replotting tick, while its ticks take less than a few
// seconds in all (its wide pens take hundreds of ms a tick at the stress size).
struct Ticks
{
    std::vector<double> chart, plain, range;
};
Ticks measureTicks(RChartView &chart, const Signal &signal, int *next)
{
    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    PlainPlot plain(chart);
    auto paintOnce = [&]() {
        QPainter painter(&target);
        chart.paint(&painter);
    };
    for (int i = 0; i < 10; ++i) { // warm up: first range tick, label caches, fonts
        chart.onUpdateGraph();
        paintOnce();
    }
    plain.tick(target);
    Ticks t;
    double plainMs = 0;
    QElapsedTimer timer;
    for (int tick = 0; tick < kTicks; ++tick) {
        for (int i = 0; i < 10; ++i)
            addSample(chart, signal, (*next)++);
        const bool rangeTick = chart.updateCount() % 10 == 0; // the next tick makes it 1 modulo 10
        timer.start();
        chart.onUpdateGraph();
        if (rangeTick) {
            t.range.push_back(timer.nsecsElapsed() / 1e6);
            continue;
        }
        paintOnce();
        t.chart.push_back(timer.nsecsElapsed() / 1e6);
        if (t.plain.size() < 5 || plainMs < 3000) {
            timer.start();
            plain.tick(target);
            t.plain.push_back(timer.nsecsElapsed() / 1e6);
            plainMs += t.plain.back();
        }
    }
    return t;
}

void run(const char *name, const Signal &signal)
{
    RChartView chart;
    chart.setWidth(kWidth);
    chart.setHeight(kHeight);
    chart.setXRange(kSamples * kStep); // the whole run stays in the window
    chart.setYAxis01Precision(1);
    chart.setYAxis02Precision(1);
    chart.setYAxis01Title(QStringLiteral("Position"));
    chart.setYAxis02Title(QStringLiteral("Pressure"));
    // as the main window's chart panel: simple time axis, time labels, live updating, four curves
    chart.onCommandInit(QStringLiteral("Sans"), 8, QStringLiteral("#0000FF"), QStringLiteral("#ED1C24"), true, false,
                        true, true, true, true, true, true);
    for (int i = 0; i < kSamples; ++i)
        addSample(chart, signal, i);

    std::printf("%s: %d x %d px, 4 curves of %d samples\n", name, kWidth, kHeight,
                chart.graph(RChartView::GraphY01)->data()->size());
    std::printf("  tick (replot + paint) in ms   chart min / median / max    plain QCustomPlot "
                "min / median / max    chart / plain (median)   bound %.0f ms: chart / bound\n",
                kTickBoundMs);
    int next = kSamples;
    std::vector<double> rangeTicks;
    for (const PenSet &pens : kPenSets) {
        applyPens(chart, pens);
        const Ticks t = measureTicks(chart, signal, &next);
        rangeTicks.insert(rangeTicks.end(), t.range.begin(), t.range.end());
        const Stats ours = statsOf(t.chart);
        const Stats plain = statsOf(t.plain);
        const bool thin = pens.widths[0] == 1;
        const double vsPlain = ours.median / plain.median;
        std::printf("  %-26s %6.2f / %6.2f / %6.2f    %6.2f / %6.2f / %6.2f    %5.2f%s   %5.2f %s\n", pens.name,
                    ours.min, ours.median, ours.max, plain.min, plain.median, plain.max, vsPlain,
                    thin ? (vsPlain <= 1.0 ? " (<= 1: OK)  " : " (<= 1: OVER)") : "              ",
                    ours.median / kTickBoundMs, ours.median <= kTickBoundMs ? "OK" : "OVER");
    }
    applyPens(chart, kPenSets[0]);
    const Stats range = statsOf(rangeTicks);
    std::printf("  range tick (scans all curves, one tick in ten, no replot): %.2f / %.2f / %.2f ms\n", range.min,
                range.median, range.max);

    double worstDifference = 0;
    for (int g = 0; g < RChartView::GraphCount; ++g)
        worstDifference = std::max(worstDifference, differenceFromLibrary(chart.graph(g)));
    std::printf(
        "  pixels that differ from the library's own drawing, worst curve: %.1f %%   bound %.0f %%   ratio %.2f "
        "  %s\n",
        worstDifference, kDifferenceBoundPercent, worstDifference / kDifferenceBoundPercent,
        worstDifference < kDifferenceBoundPercent ? "OK" : "OVER");

    const int adds = 20000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < adds; ++i)
        addSample(chart, signal, next + i);
    const double addUs = timer.nsecsElapsed() / 1e3 / adds;
    std::printf("  add one sample to all four curves: %.2f us   redraw period %.0f ms   ratio %.6f\n", addUs,
                kRedrawPeriodMs, addUs / 1000.0 / kRedrawPeriodMs);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    std::printf("software rasteriser (%s)\n", qPrintable(QGuiApplication::platformName()));
    run("typical valve trace", typicalTrace);
    run("stress: dense sine waves", denseSines);
    return 0;
}
