// Redraw cost of the live chart: four curves of 30 000 samples at 1200 x 400 px with the software
// rasteriser, and the cost of adding one sample to all four curves; and how far the curves' pictures
// are from the library's own drawing of them. Run by hand.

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

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 400;
constexpr int kSamples = 30000;
constexpr double kStep = 0.01; // one sample per 10 ms, keys in seconds since the epoch
constexpr double kStart = 1.798e9;
constexpr double kRedrawPeriodMs = 100.0;
constexpr double kRedrawGoalMs = 10.0;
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

void run(const char *name, const Signal &signal)
{
    RChartView chart;
    chart.setWidth(kWidth);
    chart.setHeight(kHeight);
    chart.setXRange(kSamples * kStep); // the whole run stays in the window
    chart.setYAxis01Precision(1);
    chart.setYAxis02Precision(1);
    // as the main window's chart panel: simple time axis, time labels, live updating, four curves
    chart.onCommandInit(QStringLiteral("Sans"), 8, QStringLiteral("#0000FF"), QStringLiteral("#ED1C24"), true, false,
                        true, true, true, true, true, true);
    for (int i = 0; i < kSamples; ++i)
        addSample(chart, signal, i);

    QImage target(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto paintOnce = [&]() {
        QPainter painter(&target);
        chart.paint(&painter);
    };
    // warm up: first range tick, label caches, fonts
    for (int i = 0; i < 10; ++i) {
        chart.onUpdateGraph();
        paintOnce();
    }

    double rangeMs = 0, replotMs = 0, paintMs = 0;
    int rangeTicks = 0, redrawTicks = 0;
    QElapsedTimer timer;
    for (int tick = 0; tick < 50; ++tick) {
        const bool rangeTick = chart.updateCount() % 10 == 0; // the next tick makes it 1 modulo 10
        timer.start();
        chart.onUpdateGraph();
        const double tickMs = timer.nsecsElapsed() / 1e6;
        if (rangeTick) {
            rangeMs += tickMs;
            ++rangeTicks;
            continue;
        }
        replotMs += tickMs;
        timer.start();
        paintOnce();
        paintMs += timer.nsecsElapsed() / 1e6;
        ++redrawTicks;
    }
    const double replotAvg = replotMs / redrawTicks;
    const double paintAvg = paintMs / redrawTicks;
    const double redrawAvg = replotAvg + paintAvg;

    double worstDifference = 0;
    for (int g = 0; g < RChartView::GraphCount; ++g)
        worstDifference = std::max(worstDifference, differenceFromLibrary(chart.graph(g)));

    const int adds = 20000;
    timer.start();
    for (int i = 0; i < adds; ++i)
        addSample(chart, signal, kSamples + i);
    const double addUs = timer.nsecsElapsed() / 1e3 / adds;
    const int points = chart.graph(RChartView::GraphY01)->data()->size();

    std::printf("%s: %d x %d px, 4 curves of %d samples\n", name, kWidth, kHeight, points);
    std::printf(
        "  full redraw (replot %.2f ms + paint %.2f ms): %.2f ms   goal < %.0f ms, redraw period %.0f ms   %s\n",
        replotAvg, paintAvg, redrawAvg, kRedrawGoalMs, kRedrawPeriodMs, redrawAvg < kRedrawGoalMs ? "OK" : "OVER");
    std::printf("  range tick (scans all curves, one tick in ten): %.2f ms   redraw period %.0f ms\n",
                rangeMs / rangeTicks, kRedrawPeriodMs);
    std::printf("  pixels that differ from the library's own drawing, worst curve: %.1f %%   bound %.0f %%   %s\n",
                worstDifference, kDifferenceBoundPercent, worstDifference < kDifferenceBoundPercent ? "OK" : "OVER");
    std::printf("  add one sample to all four curves: %.2f us   redraw period %.0f ms\n", addUs, kRedrawPeriodMs);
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
