#include "chart/ChartLabelChecks.h"
#include "chart/RChartAxis.h"
#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"
#include "support/AppLogCapture.h"

#include <QtTest>

#include <memory>

namespace {

struct InitArgs
{
    bool rtUpdate = false;
    bool zoomEnable = false;
    bool y01Enable = true;
    bool y01DashEnable = true;
    bool y02Enable = true;
    bool y02DashEnable = true;
};

std::unique_ptr<RChartView> makeChart(const InitArgs &args = InitArgs())
{
    std::unique_ptr<RChartView> chart(new RChartView);
    chart->setWidth(600);
    chart->setHeight(300);
    chart->onCommandInit(QStringLiteral("Sans"), 8, QStringLiteral("#0000FF"), QStringLiteral("#ED1C24"), false,
                         args.zoomEnable, false, args.rtUpdate, args.y01Enable, args.y01DashEnable, args.y02Enable,
                         args.y02DashEnable);
    return chart;
}

QVector<double> ringKeys(const RChartPointRing &ring)
{
    QVector<double> keys;
    for (int i = 0; i < ring.count(); ++i)
        keys << ring.at(i).key;
    return keys;
}

QVector<double> graphKeys(const QCPGraph *graph)
{
    QVector<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

QVector<double> graphValues(const QCPGraph *graph)
{
    QVector<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values << it->value;
    return values;
}

QVector<double> sequence(double from, double to)
{
    QVector<double> v;
    for (double k = from; k <= to; k += 1)
        v << k;
    return v;
}

QCPRange axisRange(RChartView *chart, QCPAxis::AxisType side)
{
    return chart->plot()->chartAxis(side)->range();
}

} // namespace

class TestRChartView : public QObject
{
    Q_OBJECT
private slots:
    void samplesBeforeInitAreDropped();
    void ringKeepsTheWindow_data();
    void ringKeepsTheWindow();
    void ringKeepsNewest29999();
    void keyThatStepsBackRestartsTheWindow();
    void wholeSeriesAsSampleBySample_data();
    void wholeSeriesAsSampleBySample();
    void timeOfDayRunsOnAcrossMidnight_data();
    void timeOfDayRunsOnAcrossMidnight();
    void pauseCollectsAndReplays();
    void factorChangeRebuildsCurves_data();
    void factorChangeRebuildsCurves();
    void linearAutoScale_data();
    void linearAutoScale();
    void logarithmicScale_data();
    void logarithmicScale();
    void hiddenAxisIsNeverRanged();
    void rangesOnlyOnRangeTicks_data();
    void rangesOnlyOnRangeTicks();
    void idleTicksDrawNothing_data();
    void idleTicksDrawNothing();
    void copyFromChart();
    void copyFromMissingOrIntoUnbuiltChart_data();
    void copyFromMissingOrIntoUnbuiltChart();
    void debugLinesOnlyWhileDebugIsSet_data();
    void debugLinesOnlyWhileDebugIsSet();
    void paintsThePlot_data();
    void paintsThePlot();
    void dragOnItemReachesThePlot();
    void axesAreReadable_data();
    void axesAreReadable();
};

void TestRChartView::samplesBeforeInitAreDropped()
{
    RChartView chart;
    chart.setWidth(600);
    chart.setHeight(300);
    chart.onCommandAddPoint(1, 1, 1, 1, 1);
    chart.onUpdateGraph(); // no plot yet: nothing happens
    chart.onCommandInit("Sans", 8, "#0000FF", "#ED1C24", false, false, false, false, true, true, true, true);
    QVERIFY(chart.liveRing().isEmpty());
    chart.onCommandUpdate();
    QCOMPARE(axisRange(&chart, QCPAxis::atBottom).lower, -30.0);
    QCOMPARE(axisRange(&chart, QCPAxis::atBottom).upper, 0.0);
}

void TestRChartView::ringKeepsTheWindow_data()
{
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("lastKey");
    QTest::addColumn<QVector<double>>("keys");
    // the sample exactly one window behind the newest stays
    QTest::newRow("keys 0..40, window 30") << 30.0 << 40.0 << sequence(10, 40);
    QTest::newRow("keys 0..40, window 5") << 5.0 << 40.0 << sequence(35, 40);
    QTest::newRow("keys 0..20, window 30") << 30.0 << 20.0 << sequence(0, 20);
}

void TestRChartView::ringKeepsTheWindow()
{
    QFETCH(double, xRange);
    QFETCH(double, lastKey);
    QFETCH(QVector<double>, keys);
    auto chart = makeChart();
    chart->setXRange(xRange);
    for (double k = 0; k <= lastKey; k += 1)
        chart->onCommandAddPoint(k, k, k, k, k);
    QCOMPARE(ringKeys(chart->liveRing()), keys);
    for (int g = 0; g < RChartView::GraphCount; ++g)
        QCOMPARE(graphKeys(chart->graph(g)), keys);
}

void TestRChartView::ringKeepsNewest29999()
{
    auto chart = makeChart();
    chart->setXRange(1e9);
    for (int i = 0; i < 30000; ++i)
        chart->onCommandAddPoint(i, i, 0, 0, 0);
    QCOMPARE(chart->liveRing().count(), 29999);
    QCOMPARE(chart->liveRing().oldest().key, 1.0);
    QCOMPARE(chart->liveRing().newest().key, 29999.0);
    QCOMPARE(chart->liveRing().newest().y01, 29999.0);
}

void TestRChartView::wholeSeriesAsSampleBySample_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("y02DashEnable");
    QTest::addColumn<double>("factor");
    QTest::newRow("one sample") << 1 << true << 1.0;
    QTest::newRow("more than the ring holds, one curve off, a factor") << 30010 << false << 2.5;
}

// A whole series at once leaves the chart as adding its samples one by one, each with the window
// widened to its key, does: the ring, every curve and the window.
void TestRChartView::wholeSeriesAsSampleBySample()
{
    QFETCH(int, count);
    QFETCH(bool, y02DashEnable);
    QFETCH(double, factor);
    InitArgs args;
    args.y02DashEnable = y02DashEnable;
    QVector<double> keys, y01, y01Dash, y02, y02Dash;
    for (int i = 0; i < count; ++i) {
        keys << i / 3 * 0.01; // repeated keys, as whole-second times give
        y01 << i % 97;
        y01Dash << -i;
        y02 << i * 0.5;
        y02Dash << 7;
    }
    auto one = makeChart(args);
    auto whole = makeChart(args);
    for (RChartView *chart : {one.get(), whole.get()}) {
        chart->onCommandAddPoint(5, 5, 5, 5, 5); // what was there before goes
        chart->setYAxis01Factor(factor);
    }
    one->onCommandClearGraph();
    for (int i = 0; i < count; ++i) {
        one->setXRange(keys.at(i));
        one->onCommandAddPoint(keys.at(i), y01.at(i), y01Dash.at(i), y02.at(i), y02Dash.at(i));
    }
    whole->loadWholeSeries(keys, y01, y01Dash, y02, y02Dash);

    QCOMPARE(whole->xRange(), one->xRange());
    QCOMPARE(ringKeys(whole->liveRing()), ringKeys(one->liveRing()));
    QCOMPARE(whole->liveRing().newest().y02, one->liveRing().newest().y02);
    for (int g = 0; g < RChartView::GraphCount; ++g) {
        QCOMPARE(graphKeys(whole->graph(g)), graphKeys(one->graph(g)));
        QCOMPARE(graphValues(whole->graph(g)), graphValues(one->graph(g)));
    }
}

void TestRChartView::timeOfDayRunsOnAcrossMidnight_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("stamp");
    QTest::addColumn<QDateTime>("placed");
    const QDate day(2026, 12, 29);
    const QDate next = day.addDays(1);
    QTest::newRow("same day") << QDateTime(day, QTime(12, 0, 0, 300)) << QTime(12, 0, 0, 250)
                              << QDateTime(day, QTime(12, 0, 0, 250));
    QTest::newRow("stamped before midnight, placed after")
        << QDateTime(next, QTime(0, 0, 0, 200)) << QTime(23, 59, 59, 900) << QDateTime(day, QTime(23, 59, 59, 900));
    QTest::newRow("stamped after midnight, placed before")
        << QDateTime(day, QTime(23, 59, 59, 990)) << QTime(0, 0, 0, 10) << QDateTime(next, QTime(0, 0, 0, 10));
    QTest::newRow("midnight") << QDateTime(next, QTime(0, 0, 1)) << QTime(0, 0) << QDateTime(next, QTime(0, 0));
}

void TestRChartView::timeOfDayRunsOnAcrossMidnight()
{
    // samples stamped with the time of day keep growing when the day turns, so the trace goes on
    QFETCH(QDateTime, now);
    QFETCH(QTime, stamp);
    QFETCH(QDateTime, placed);
    QCOMPARE(RChartView::timeOfDayKey(stamp.msecsSinceStartOfDay(), now), placed.toMSecsSinceEpoch() / 1000.0);
}

void TestRChartView::keyThatStepsBackRestartsTheWindow()
{
    // a clock that wraps (time of day at midnight) must not leave the old day's samples behind
    auto chart = makeChart();
    chart->onCommandAddPoint(86398.0, 1, 1, 1, 1);
    chart->onCommandAddPoint(86399.5, 2, 2, 2, 2);
    chart->onCommandAddPoint(0.5, 3, 3, 3, 3);
    QCOMPARE(ringKeys(chart->liveRing()), QVector<double>({0.5}));
    for (int g = 0; g < RChartView::GraphCount; ++g)
        QCOMPARE(graphKeys(chart->graph(g)), QVector<double>({0.5}));

    // monotonic epoch keys (seconds since the epoch, 10 ms apart) are trimmed to the window as usual
    auto live = makeChart();
    const double start = 1.798e9;
    for (int i = 0; i <= 4000; ++i)
        live->onCommandAddPoint(start + i * 0.01, i, 0, 0, 0);
    QCOMPARE(live->liveRing().count(), 3001);
    QCOMPARE(live->graph(RChartView::GraphY01)->data()->size(), 3001);
    live->onCommandUpdate();
    QCOMPARE(axisRange(live.get(), QCPAxis::atBottom).upper, start + 40.0);
}

void TestRChartView::pauseCollectsAndReplays()
{
    auto chart = makeChart();
    for (int k = 0; k < 3; ++k)
        chart->onCommandAddPoint(k, k, 0, 0, 0);
    QSignalSpy pauseSpy(chart.get(), &RChartView::signalEventChangedPause);
    chart->setPause(true);
    for (int k = 3; k < 8; ++k)
        chart->onCommandAddPoint(k, k, 0, 0, 0);
    QCOMPARE(ringKeys(chart->liveRing()), sequence(0, 2));
    QCOMPARE(graphKeys(chart->graph(RChartView::GraphY01)), sequence(0, 2));
    QCOMPARE(ringKeys(chart->pauseRing()), sequence(3, 7));

    chart->setPause(false);
    QCOMPARE(pauseSpy.count(), 2);
    QCOMPARE(ringKeys(chart->liveRing()), sequence(0, 7));
    QCOMPARE(graphKeys(chart->graph(RChartView::GraphY01)), sequence(0, 7));
    QCOMPARE(graphValues(chart->graph(RChartView::GraphY01)), sequence(0, 7));
    QCOMPARE(chart->pauseRing().count(), 5); // kept until the next pause

    chart->setPause(true);
    QVERIFY(chart->pauseRing().isEmpty());
}

void TestRChartView::factorChangeRebuildsCurves_data()
{
    QTest::addColumn<int>("axis");
    QTest::newRow("first axis") << 1;
    QTest::newRow("second axis") << 2;
}

void TestRChartView::factorChangeRebuildsCurves()
{
    QFETCH(int, axis);
    auto chart = makeChart();
    for (int k = 0; k < 4; ++k)
        chart->onCommandAddPoint(k, k, 10 + k, 20 + k, 30 + k);

    const int solid = axis == 1 ? RChartView::GraphY01 : RChartView::GraphY02;
    const int dash = axis == 1 ? RChartView::GraphY01Dash : RChartView::GraphY02Dash;
    const int otherSolid = axis == 1 ? RChartView::GraphY02 : RChartView::GraphY01;
    const QVector<double> otherBefore = graphValues(chart->graph(otherSolid));
    QSignalSpy spy(chart.get(),
                   axis == 1 ? &RChartView::signalEventChangedYAxis01Factor
                             : &RChartView::signalEventChangedYAxis02Factor);
    auto setFactor = [&](double f) { axis == 1 ? chart->setYAxis01Factor(f) : chart->setYAxis02Factor(f); };

    setFactor(2.0);
    QCOMPARE(spy.count(), 1);
    const double base = axis == 1 ? 0 : 20;
    QCOMPARE(graphValues(chart->graph(solid)),
             QVector<double>({2 * base, 2 * (base + 1), 2 * (base + 2), 2 * (base + 3)}));
    QCOMPARE(graphValues(chart->graph(dash)).first(), 2 * (base + 10));
    QCOMPARE(graphValues(chart->graph(otherSolid)), otherBefore);
    QCOMPARE(axis == 1 ? chart->liveRing().at(1).y01 : chart->liveRing().at(1).y02, base + 1); // raw in the ring

    // new samples come in with the new factor; an equal write changes nothing
    chart->onCommandAddPoint(4, 4, 14, 24, 34);
    const QVector<double> after = graphValues(chart->graph(solid));
    QCOMPARE(after.last(), 2 * (base + 4));
    setFactor(2.0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(graphValues(chart->graph(solid)), after);
}

void TestRChartView::linearAutoScale_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("draw");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("flat 5, minimum span max/1000") << 1 << QVector<double>({5, 5, 5}) << 1000.0 << true << 4.2 << 5.8;
    QTest::newRow("0 to 100") << 1 << QVector<double>({0, 40, 100}) << 1.0 << true << -30.0 << 130.0;
    QTest::newRow("no points: min to max") << 1 << QVector<double>() << 1.0 << true << -0.3 << 1.3;
    QTest::newRow("curves not drawn: min to max") << 1 << QVector<double>({0, 100}) << 8.0 << false << 0.0 << 8.0;
    QTest::newRow("second axis, 0 to 100") << 2 << QVector<double>({0, 100}) << 1.0 << true << -30.0 << 130.0;
}

void TestRChartView::linearAutoScale()
{
    QFETCH(int, axis);
    QFETCH(QVector<double>, values);
    QFETCH(double, max);
    QFETCH(bool, draw);
    QFETCH(double, lower);
    QFETCH(double, upper);

    auto chart = makeChart();
    if (axis == 1) {
        chart->setYAxis01Max(max);
        chart->setY01Draw(draw);
        chart->setY01DashDraw(draw);
    } else {
        chart->setYAxis02Max(max);
        chart->setY02Draw(draw);
        chart->setY02DashDraw(draw);
    }
    for (int i = 0; i < values.size(); ++i) {
        const double v = values.at(i);
        chart->onCommandAddPoint(i, v, v, v, v);
    }
    chart->onCommandUpdate();
    const QCPRange r = axisRange(chart.get(), axis == 1 ? QCPAxis::atLeft : QCPAxis::atRight);
    QVERIFY2(qAbs(r.lower - lower) < 1e-9 && qAbs(r.upper - upper) < 1e-9,
             qPrintable(QString("%1 .. %2").arg(r.lower).arg(r.upper)));
}

void TestRChartView::logarithmicScale_data()
{
    QTest::addColumn<int>("decades");
    QTest::addColumn<bool>("autoScale");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::newRow("fixed: three decades under 1000") << 3 << false << QVector<double>({0.5, 20}) << 1.0 << 1000.0;
    QTest::newRow("auto: lower stays above data floor") << 3 << true << QVector<double>({0.5, 20}) << 1.0 << 100.0;
    QTest::newRow("auto: exact decade pushes up") << 3 << true << QVector<double>({0.5, 100}) << 1.0 << 1000.0;
    QTest::newRow("auto: data floor raises lower") << 5 << true << QVector<double>({0.5, 20}) << 0.1 << 100.0;
    QTest::newRow("auto: zero minimum gives 1") << 5 << true << QVector<double>({0, 20}) << 1.0 << 100.0;
    QTest::newRow("auto: negative minimum keeps decades") << 5 << true << QVector<double>({-5, 20}) << 0.01 << 100.0;
}

void TestRChartView::logarithmicScale()
{
    QFETCH(int, decades);
    QFETCH(bool, autoScale);
    QFETCH(QVector<double>, values);
    QFETCH(double, lower);
    QFETCH(double, upper);

    auto chart = makeChart();
    chart->setYAxis01Log(true);
    chart->setYAxis01Max(1000);
    chart->setYAxis01LogDecades(decades);
    chart->setYAxis01AutoScale(autoScale);
    for (int i = 0; i < values.size(); ++i)
        chart->onCommandAddPoint(i, values.at(i), values.at(i), 0, 0);
    chart->onCommandUpdate(); // the scale type follows on this redraw
    chart->onCommandUpdate();
    RChartAxis *axis = chart->plot()->chartAxis(QCPAxis::atLeft);
    QCOMPARE(axis->scaleType(), QCPAxis::stLogarithmic);
    QVERIFY2(qAbs(axis->range().lower / lower - 1) < 1e-9 && qAbs(axis->range().upper / upper - 1) < 1e-9,
             qPrintable(QString("%1 .. %2").arg(axis->range().lower).arg(axis->range().upper)));

    // back to linear with a plain ticker
    chart->setYAxis01Log(false);
    chart->onCommandUpdate();
    QCOMPARE(axis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(axis->ticker()->tickCount(), 10);
}

void TestRChartView::hiddenAxisIsNeverRanged()
{
    InitArgs args;
    args.y01Enable = false;
    args.y01DashEnable = false;
    auto chart = makeChart(args);
    RChartAxis *left = chart->plot()->chartAxis(QCPAxis::atLeft);
    const QCPRange before = left->range();
    chart->onCommandAddPoint(0, 50, 60, 1, 2);
    chart->onCommandAddPoint(1, 70, 80, 3, 4);
    chart->onCommandUpdate();

    QVERIFY(!left->visible());
    QCOMPARE(chart->minMargins().left(), 30);
    QCOMPARE(chart->minMargins().right(), 10);
    QCOMPARE(left->range().lower, before.lower);
    QCOMPARE(left->range().upper, before.upper);
    QVERIFY(chart->graph(RChartView::GraphY01)->data()->isEmpty());
    QVERIFY(chart->graph(RChartView::GraphY01Dash)->data()->isEmpty());
    QCOMPARE(chart->graph(RChartView::GraphY02)->data()->size(), 2);
    QCOMPARE(chart->liveRing().at(1).y01Dash, 80.0); // the ring keeps every value
    QCOMPARE(chart->plot()->axisRect()->minimumMargins(), QMargins(30, 15, 10, 10));
}

void TestRChartView::rangesOnlyOnRangeTicks_data()
{
    QTest::addColumn<bool>("rtUpdate");
    QTest::newRow("timer running: one range tick in ten") << true;
    QTest::newRow("no timer: every call does both") << false;
}

void TestRChartView::rangesOnlyOnRangeTicks()
{
    QFETCH(bool, rtUpdate);
    InitArgs args;
    args.rtUpdate = rtUpdate;
    auto chart = makeChart(args);
    QCOMPARE(chart->isUpdateTimerActive(), rtUpdate);
    QSignalSpy replots(chart->plot(), &QCustomPlot::afterReplot);

    // growing data, so every range computation gives a new range
    for (int tick = 1; tick <= 21; ++tick) {
        chart->onCommandAddPoint(tick, 0, tick * 10.0, 0, 0);
        const QCPRange before = axisRange(chart.get(), QCPAxis::atLeft);
        const int replotsBefore = replots.count();
        chart->onUpdateGraph();
        const bool rangeTick = !rtUpdate || tick % 10 == 1;
        const bool changed = axisRange(chart.get(), QCPAxis::atLeft) != before;
        QVERIFY2(changed == rangeTick, qPrintable(QString("tick %1").arg(tick)));
        const bool redrawn = replots.count() > replotsBefore;
        QVERIFY2(redrawn == (!rtUpdate || !rangeTick), qPrintable(QString("tick %1").arg(tick)));
    }
}

// Once the ticks have ranged and drawn what changed, further ticks draw nothing until the data,
// a setting or the size changes; a change still gets its range pass and its picture.
void TestRChartView::idleTicksDrawNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("new sample") << "sample";
    QTest::newRow("clear") << "clear";
    QTest::newRow("setting") << "setting";
    QTest::newRow("resize") << "resize";
}

void TestRChartView::idleTicksDrawNothing()
{
    QFETCH(QString, change);
    InitArgs args;
    args.rtUpdate = true;
    auto chart = makeChart(args);
    QVERIFY(chart->isUpdateTimerActive());
    QSignalSpy replots(chart->plot(), &QCustomPlot::afterReplot);
    chart->onCommandAddPoint(1, 0, 10, 0, 0);
    auto tick = [&](int n) {
        for (int i = 0; i < n; ++i)
            chart->onUpdateGraph();
    };
    tick(20);
    const int settled = replots.count();
    QVERIFY(settled > 0);
    tick(20);
    QCOMPARE(replots.count(), settled);

    if (change == "sample")
        chart->onCommandAddPoint(2, 0, 500, 0, 0);
    else if (change == "clear")
        chart->onCommandClearGraph();
    else if (change == "setting")
        chart->setYAxis01AutoScale(false);
    else
        chart->setWidth(chart->width() + 40);
    const QCPRange before = axisRange(chart.get(), QCPAxis::atLeft);
    tick(20);
    QVERIFY(replots.count() > settled);
    if (change == "sample" || change == "setting")
        QVERIFY(axisRange(chart.get(), QCPAxis::atLeft) != before);
    const int again = replots.count();
    tick(20);
    QCOMPARE(replots.count(), again);
}

void TestRChartView::copyFromChart()
{
    auto src = makeChart();
    src->setXRange(100);
    for (int k = 900; k <= 1000; ++k)
        src->onCommandAddPoint(k, k, k + 0.5, -k, -k - 0.5);
    src->setXRange(30); // the source still holds samples older than its window
    src->setYAxis01Title("position");
    src->setYAxis01Factor(2.0);
    src->setYAxis02Log(true);
    src->setYAxis01Precision(3); // not copied

    auto dst = makeChart();
    dst->onCommandAddPoint(5, 1, 1, 1, 1);
    QSignalSpy titleSpy(dst.get(), &RChartView::signalEventChangedYAxis01Title);
    QCOMPARE(dst->onCommandLoadFromChart(src.get()), QString());

    QCOMPARE(titleSpy.count(), 1);
    QCOMPARE(dst->yAxis01Title(), QStringLiteral("position"));
    QCOMPARE(dst->yAxis01Factor(), 2.0);
    QCOMPARE(dst->xRange(), 30.0);
    QVERIFY(dst->yAxis02Log());
    QCOMPARE(dst->yAxis01Precision(), 0);
    // keys shifted so the window ends at 30, and trimmed by the copy's own window
    QCOMPARE(ringKeys(dst->liveRing()), sequence(0, 30));
    QCOMPARE(dst->liveRing().newest().y01, 1000.0);
    QCOMPARE(graphKeys(dst->graph(RChartView::GraphY01)), sequence(0, 30));
    QCOMPARE(graphValues(dst->graph(RChartView::GraphY01)).last(), 2000.0);
    QCOMPARE(graphValues(dst->graph(RChartView::GraphY02Dash)).last(), -1000.5);
}

void TestRChartView::copyFromMissingOrIntoUnbuiltChart_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<QString>("result");
    QTest::newRow("no source") << false << "src chart not ready";
    QTest::newRow("destination without plot") << true << "dst chart not ready";
}

void TestRChartView::copyFromMissingOrIntoUnbuiltChart()
{
    QFETCH(bool, withSource);
    QFETCH(QString, result);

    InitArgs srcArgs;
    srcArgs.y02DashEnable = false;
    auto src = makeChart(srcArgs);
    src->onCommandAddPoint(1, 1, 1, 1, 1);
    src->setYAxis01Max(500);

    RChartView dst; // no onCommandInit: no plot
    QCOMPARE(dst.onCommandLoadFromChart(withSource ? src.get() : nullptr), result);
    QVERIFY(dst.liveRing().isEmpty());
    if (withSource) {
        // the switches and properties are taken over nevertheless
        QCOMPARE(dst.yAxis01Max(), 500.0);
        QVERIFY(!dst.y02DashEnable());
    } else {
        QCOMPARE(dst.yAxis01Max(), 1.0);
        QVERIFY(dst.y02DashEnable());
    }
    QCOMPARE(src->liveRing().count(), 1); // the source is left alone
}

void TestRChartView::debugLinesOnlyWhileDebugIsSet_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("debug on") << true;
    QTest::newRow("debug off") << false;
}

void TestRChartView::debugLinesOnlyWhileDebugIsSet()
{
    QFETCH(bool, debug);
    RChartView chart;
    chart.setWidth(400);
    chart.setHeight(200);
    chart.setDebug(debug);
    AppLogCapture messages;
    chart.onCommandInit("Sans", 8, "#0000FF", "#ED1C24", false, false, false, false, true, true, true, true);
    chart.onCommandAddPoint(0, 1, 2, 3, 4);
    chart.onCommandUpdate();

    if (!debug) {
        QCOMPARE(messages.countStartingWith("[mivu_debug]"), 0);
        return;
    }
    QCOMPARE(messages.countStartingWith("[mivu_debug][onCommandInit]y01Enable =  true"), 1);
    QCOMPARE(messages.lines().count("[mivu_debug][onUpdateGraph]"), 1);
    QCOMPARE(messages.countStartingWith("[mivu_debug][onUpdateGraph] update YAxis, 01Max =  1 , 02Max =  1"), 1);
    QCOMPARE(messages.countStartingWith("[mivu_debug][onUpdateGraph] proc"), 1);
    int searchLines = 0;
    for (const QString &l : messages.lines())
        searchLines += l.contains("searchMinMax") && l.contains("] min = ") ? 1 : 0;
    QCOMPARE(searchLines, 4); // one per graph searched
}

void TestRChartView::paintsThePlot_data()
{
    QTest::addColumn<bool>("redrawFirst");
    QTest::newRow("after a redraw tick") << true;
    QTest::newRow("before any redraw") << false;
}

void TestRChartView::paintsThePlot()
{
    QFETCH(bool, redrawFirst);
    auto chart = makeChart();
    for (int k = 0; k < 30; ++k)
        chart->onCommandAddPoint(k, k % 7, 3, 0.5, 0.2);
    if (redrawFirst)
        chart->onCommandUpdate();
    QImage image(600, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart->paint(&painter);
    painter.end();

    // the first axis's colour is on the picture
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blue += image.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    QVERIFY(blue > 100);
}

void TestRChartView::dragOnItemReachesThePlot()
{
    InitArgs args;
    args.zoomEnable = true;
    auto chart = makeChart(args);
    chart->setYAxis01AutoScale(false);
    chart->setYAxis01Max(100);
    chart->onCommandUpdate();
    const QCPRange before = axisRange(chart.get(), QCPAxis::atLeft);

    auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(chart.get(), &e);
        QVERIFY(e.isAccepted());
    };
    send(QEvent::MouseButtonPress, QPointF(300, 150), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPointF(300, 170), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPointF(300, 170), Qt::LeftButton, Qt::NoButton);
    // the events are posted to the plot widget
    QTRY_VERIFY(axisRange(chart.get(), QCPAxis::atLeft).lower > before.lower);
}

void TestRChartView::axesAreReadable_data()
{
    QTest::addColumn<bool>("analysis");
    QTest::addColumn<QStringList>("pressureLabels"); // exactly these, when given
    QTest::newRow("live chart without a valve")
        << false << QStringList {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    QTest::newRow("analysis of a ten-minute record") << true << QStringList();
}

// The two charts as their windows set them up: the live chart before any valve answered (pressure
// axis 0 to 1 at no decimals) and the analysis dialog showing a ten-minute record (eight decimals,
// plain time axis of 600 s).
void TestRChartView::axesAreReadable()
{
    QFETCH(bool, analysis);
    QFETCH(QStringList, pressureLabels);

    std::unique_ptr<RChartView> chart(new RChartView);
    chart->setWidth(700);
    chart->setHeight(analysis ? 400 : 500);
    if (analysis) {
        chart->setYAxis01Precision(8);
        chart->setYAxis02Precision(8);
    }
    chart->setYAxis01Title(QStringLiteral("Position"));
    chart->setYAxis01Max(100);
    chart->setYAxis01AutoScale(false);
    chart->setYAxis02Title(QStringLiteral("Pressure (Torr)"));
    chart->setYAxis02Max(analysis ? 1000 : 1);
    chart->setYAxis02AutoScale(false);
    chart->onCommandInit(QStringLiteral("Sans"), 8, QStringLiteral("#0000FF"), QStringLiteral("#ED1C24"), !analysis,
                         analysis, !analysis, false, true, true, true, true);
    if (analysis) {
        for (int t = 0; t <= 600; ++t)
            chart->onCommandAddPoint(t, t % 100, 50, t, 500);
        chart->setXRange(600);
    }
    chart->onCommandUpdate();

    QList<QCPAxis::AxisType> sides {QCPAxis::atLeft, QCPAxis::atRight};
    if (analysis)
        sides << QCPAxis::atBottom;
    for (QCPAxis::AxisType side : sides) {
        const QString fault = ChartLabelChecks::unreadable(chart->plot()->chartAxis(side));
        QVERIFY2(fault.isEmpty(), qPrintable(QString("axis %1: ").arg(int(side)) + fault));
    }
    if (!pressureLabels.isEmpty())
        QCOMPARE(chart->plot()->chartAxis(QCPAxis::atRight)->tickVectorLabels().toList(), pressureLabels);
}

QTEST_MAIN(TestRChartView)
#include "tst_rchartview.moc"
