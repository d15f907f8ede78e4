#include "chart/RChartView.h"

#include "chart/RChartAxis.h"
#include "chart/RChartAxisRect.h"
#include "chart/RChartAxisTicker.h"
#include "chart/RChartAxisTickerLog.h"
#include "chart/RChartAxisTickerTime.h"
#include "chart/RChartGraph.h"
#include "chart/RChartPlot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

RChartView::RChartView(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(this, &QQuickItem::widthChanged, this, &RChartView::updateCustomPlotSize);
    connect(this, &QQuickItem::heightChanged, this, &RChartView::updateCustomPlotSize);
}

RChartView::~RChartView()
{
    mUpdateTimer.stop();
    mPlot.reset();
}

RChartGraph *RChartView::graph(int index) const
{
    return index >= 0 && index < GraphCount ? mGraphs[index] : nullptr;
}

// A new factor scales every kept sample, so the curves are rebuilt.
#define RCV_AFTER_Plain
#define RCV_AFTER_Factor procChangeFac();
#define RCV_SETTER(type, name, getter, init, rule) \
    void RChartView::set##name(const type &value) \
    { \
        if (m##name == value) \
            return; \
        m##name = value; \
        emit signalEventChanged##name(m##name); \
        markChanged(); \
        RCV_AFTER_##rule \
    }
RCHART_VALUE_AXES(RCV_SETTER)
#undef RCV_SETTER
#undef RCV_AFTER_Plain
#undef RCV_AFTER_Factor

void RChartView::setAutoScaleMinMargin(double value)
{
    if (mAutoScaleMinMargin == value)
        return;
    mAutoScaleMinMargin = value;
    emit signalEventChangedAutoScaleMinMargin(mAutoScaleMinMargin);
    markChanged();
}

void RChartView::setMiniumScale(double value)
{
    if (mMiniumScale == value)
        return;
    mMiniumScale = value;
    emit signalEventChangedMiniumScale(mMiniumScale);
    markChanged();
}

void RChartView::setXRange(double value)
{
    if (mXRange == value)
        return;
    mXRange = value;
    emit signalEventChangedXRange(mXRange);
    markChanged();
}

void RChartView::setPause(bool value)
{
    if (mPause == value)
        return;
    mPause = value;
    emit signalEventChangedPause(mPause);
    markChanged();
    applyPause();
}

void RChartView::setDebug(bool value)
{
    if (mDebug == value)
        return;
    mDebug = value;
    emit signalEventChangedDebug(mDebug);
}

void RChartView::applyPause()
{
    if (mPause) {
        mPauseRing.clear();
        return;
    }
    // replay what came in while paused; the pause ring keeps it until the next pause
    const int n = mPauseRing.count();
    for (int i = 0; i < n; ++i) {
        const RChartPointData &s = mPauseRing.at(i);
        onCommandAddPoint(s.key, s.y01, s.y01Dash, s.y02, s.y02Dash);
    }
}

void RChartView::markChanged()
{
    mRangesStale = true;
    mPictureStale = true;
}

void RChartView::clearCurves()
{
    markChanged();
    for (RChartGraph *g : mGraphs) {
        if (g)
            g->clearData();
    }
}

void RChartView::feedCurves(const RChartPointData &s, bool trim)
{
    struct Feed
    {
        bool enabled;
        int graph;
        double value;
    };
    const Feed feeds[] = {
        {mY01Enable, GraphY01, s.y01 * mYAxis01Factor},
        {mY01DashEnable, GraphY01Dash, s.y01Dash * mYAxis01Factor},
        {mY02Enable, GraphY02, s.y02 * mYAxis02Factor},
        {mY02DashEnable, GraphY02Dash, s.y02Dash * mYAxis02Factor},
    };
    markChanged();
    for (const Feed &f : feeds) {
        if (!f.enabled)
            continue;
        mGraphs[f.graph]->addData(s.key, f.value);
        if (trim)
            mGraphs[f.graph]->removeDataBefore(s.key - mXRange);
    }
}

QString RChartView::onCommandLoadFromChart(RChartView *srcChart)
{
    if (!srcChart)
        return QStringLiteral("src chart not ready");

    mY01Enable = srcChart->mY01Enable;
    mY01DashEnable = srcChart->mY01DashEnable;
    mY02Enable = srcChart->mY02Enable;
    mY02DashEnable = srcChart->mY02DashEnable;

    mLiveRing.clear();
    mPauseRing.clear();
    clearCurves();

    setYAxis01Title(srcChart->mYAxis01Title);
    setYAxis01Min(srcChart->mYAxis01Min);
    setYAxis01Max(srcChart->mYAxis01Max);
    setYAxis01Factor(srcChart->mYAxis01Factor);
    setYAxis02Title(srcChart->mYAxis02Title);
    setYAxis02Min(srcChart->mYAxis02Min);
    setYAxis02Max(srcChart->mYAxis02Max);
    setYAxis02Factor(srcChart->mYAxis02Factor);
    setXRange(srcChart->mXRange);
    setYAxis01AutoScale(srcChart->mYAxis01AutoScale);
    setYAxis01Log(srcChart->mYAxis01Log);
    setY01Draw(srcChart->mY01Draw);
    setY01DashDraw(srcChart->mY01DashDraw);
    setYAxis02AutoScale(srcChart->mYAxis02AutoScale);
    setYAxis02Log(srcChart->mYAxis02Log);
    setY02Draw(srcChart->mY02Draw);
    setY02DashDraw(srcChart->mY02DashDraw);

    if (!mPlot)
        return QStringLiteral("dst chart not ready");

    const RChartPointRing &src = srcChart->mLiveRing;
    const int n = src.count();
    if (mDebug)
        qDebug() << "[mivu_debug][onCommandLoadFromChart] srcPointCnt = " << n;
    if (n > 0) {
        // shift the copy so that its window ends at key mXRange
        const double offset = src.newest().key - srcChart->mXRange;
        for (int i = 0; i < n; ++i) {
            const RChartPointData &s = src.at(i);
            onCommandAddPoint(s.key - offset, s.y01, s.y01Dash, s.y02, s.y02Dash);
        }
    }
    return QString();
}

QString RChartView::onCommandLoadFromFile(QString filePath)
{
    Q_UNUSED(filePath)
    return QString();
}

void RChartView::onCommandClearGraph()
{
    mLiveRing.clear();
    mPauseRing.clear();
    clearCurves();
}

double RChartView::timeOfDayKey(qint64 msecOfDay, const QDateTime &now)
{
    constexpr qint64 kDay = 24 * 3600 * 1000;
    constexpr qint64 kHalfDay = kDay / 2;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(((msecOfDay % kDay) + kDay) % kDay));
    QDateTime at(now.date(), time, now.timeSpec());
    const qint64 ahead = now.msecsTo(at);
    if (ahead > kHalfDay)
        at = at.addDays(-1);
    else if (ahead < -kHalfDay)
        at = at.addDays(1);
    return double(at.toMSecsSinceEpoch()) / 1000.0;
}

void RChartView::onCommandAddTimeOfDayPoint(qlonglong msecOfDay, double y01, double y01Dash, double y02, double y02Dash)
{
    onCommandAddPoint(timeOfDayKey(msecOfDay, QDateTime::currentDateTime()), y01, y01Dash, y02, y02Dash);
}

void RChartView::onCommandAddPoint(double key, double y01, double y01Dash, double y02, double y02Dash)
{
    if (!mPlot)
        return;
    RChartPointRing &ring = mPause ? mPauseRing : mLiveRing;

    if (!ring.isEmpty() && key < ring.newest().key) {
        // A key that steps back (a clock that wrapped) would leave the older samples in the ring and the
        // curves for good, since trimming only drops keys below the newest minus the window.
        if (mDebug)
            qDebug() << "[mivu_debug][onCommandAddPoint] key stepped back, restart window: " << ring.newest().key
                     << "->" << key;
        ring.clear();
        if (!mPause)
            clearCurves();
    }

    while (!ring.isEmpty() && ring.oldest().key < key - mXRange)
        ring.dropOldest();
    const RChartPointData sample {key, y01, y01Dash, y02, y02Dash};
    ring.push(sample);
    if (mPause)
        return;
    feedCurves(sample, true);
}

void RChartView::loadWholeSeries(const QVector<double> &keys, const QVector<double> &y01,
                                 const QVector<double> &y01Dash, const QVector<double> &y02,
                                 const QVector<double> &y02Dash)
{
    onCommandClearGraph();
    const int n = std::min({keys.size(), y01.size(), y01Dash.size(), y02.size(), y02Dash.size()});
    if (!mPlot || n == 0)
        return;
    setXRange(keys.at(n - 1));
    if (mPause) {
        for (int i = 0; i < n; ++i)
            onCommandAddPoint(keys.at(i), y01.at(i), y01Dash.at(i), y02.at(i), y02Dash.at(i));
        return;
    }
    // the ring keeps the newest samples it has room for; the curves get every sample in one go
    for (int i = std::max(0, n - (RChartPointRing::kSlots - 1)); i < n; ++i)
        mLiveRing.push({keys.at(i), y01.at(i), y01Dash.at(i), y02.at(i), y02Dash.at(i)});
    struct Feed
    {
        bool enabled;
        int graph;
        const QVector<double> &values;
        double factor;
    };
    const Feed feeds[] = {
        {mY01Enable, GraphY01, y01, mYAxis01Factor},
        {mY01DashEnable, GraphY01Dash, y01Dash, mYAxis01Factor},
        {mY02Enable, GraphY02, y02, mYAxis02Factor},
        {mY02DashEnable, GraphY02Dash, y02Dash, mYAxis02Factor},
    };
    markChanged();
    QVector<QCPGraphData> points(n);
    for (const Feed &f : feeds) {
        if (!f.enabled)
            continue;
        for (int i = 0; i < n; ++i)
            points[i] = QCPGraphData(keys.at(i), f.values.at(i) * f.factor);
        mGraphs[f.graph]->data()->set(points, true);
    }
}

void RChartView::onCommandInit(QString family, int fontSize, QString strYAxis01Color, QString strYAxis02Color,
                               bool simpleXAxis, bool zoomEnable, bool fmtTime, bool rtUpdate, bool y01Enable,
                               bool y01DashEnable, bool y02Enable, bool y02DashEnable)
{
    if (mDebug)
        qDebug() << "[mivu_debug][onCommandInit]y01Enable = " << y01Enable << ", y01DashEnable = " << y01DashEnable
                 << ", y02Enable = " << y02Enable << ", y02DashEnable" << y02DashEnable;
    // one plot per item: a second call would drop the curves the callers rely on
    if (mPlot)
        return;

    const QFont labelFont(family, fontSize);
    QFont tickFont(labelFont);
    tickFont.setWeight(75);
    const QColor color01(strYAxis01Color);
    const QColor color02(strYAxis02Color);
    const QPen axisPen01(color01, 1, Qt::SolidLine);
    const QPen axisPen02(color02, 1, Qt::SolidLine);

    mY01Enable = y01Enable;
    mY01DashEnable = y01DashEnable;
    mY02Enable = y02Enable;
    mY02DashEnable = y02DashEnable;

    mPlot.reset(new RChartPlot);
    mPlot->setPlotSize(int(width()), int(height()));
    mPlot->setBackground(QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    // solid curves as single segments: the raster engine strokes a wide polyline of thousands of
    // points far slower than the same segments one by one
    mPlot->setPlottingHint(QCP::phFastPolylines, true);

    RChartAxis *xAxis = mPlot->chartAxis(QCPAxis::atBottom);
    RChartAxis *axis01 = mPlot->chartAxis(QCPAxis::atLeft);
    RChartAxis *axis02 = mPlot->chartAxis(QCPAxis::atRight);

    auto setupValueAxis = [&](RChartAxis *axis, bool shown, const QColor &color, const QPen &pen,
                              const QString &title) {
        axis->setVisible(shown);
        if (!shown)
            return;
        axis->setLabelFont(labelFont);
        axis->setLabelColor(color);
        axis->setLabel(title);
        axis->setTickLabelFont(tickFont);
        axis->setTickLabelColor(color);
        axis->setBasePen(pen);
        axis->setTickPen(pen);
        axis->setSubTickPen(pen);
        axis->grid()->setVisible(true);
    };
    const bool shown01 = y01Enable || y01DashEnable;
    const bool shown02 = y02Enable || y02DashEnable;
    setupValueAxis(axis01, shown01, color01, axisPen01, mYAxis01Title);
    mMinMargins.setLeft(shown01 ? 10 : 30);
    setupValueAxis(axis02, shown02, color02, axisPen02, mYAxis02Title);
    mMinMargins.setRight(shown02 ? 10 : 30);

    if (fmtTime)
        xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTickerTime));
    xAxis->setRange(0, mXRange, Qt::AlignRight);
    xAxis->setLabelMode(simpleXAxis);
    xAxis->setTickLength(0, 5);
    xAxis->setSubTickLength(0, 3);
    xAxis->setVisible(true);
    xAxis->grid()->setVisible(false);
    xAxis->setTickLabelFont(tickFont);

    mGraphs[GraphY02] = new RChartGraph(xAxis, axis02);
    mGraphs[GraphY02Dash] = new RChartGraph(xAxis, axis02);
    mGraphs[GraphY01] = new RChartGraph(xAxis, axis01);
    mGraphs[GraphY01Dash] = new RChartGraph(xAxis, axis01);
    mGraphs[GraphY02]->setPen(QPen(color02, 2, Qt::SolidLine));
    mGraphs[GraphY02Dash]->setPen(QPen(color02, 2, Qt::DotLine));
    mGraphs[GraphY01]->setPen(QPen(color01, 1, Qt::SolidLine));
    mGraphs[GraphY01Dash]->setPen(QPen(color01, 1, Qt::DotLine));

    if (zoomEnable) {
        mPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables);
        const QList<QCPAxis *> axes {axis02, axis01, xAxis};
        mPlot->axisRect()->setRangeDragAxes(axes);
        mPlot->axisRect()->setRangeZoomAxes(axes);
    } else {
        mPlot->setInteractions(QCP::iSelectPlottables);
    }

    connect(mPlot.get(), &QCustomPlot::plottableClick, this, &RChartView::graphClicked);
    connect(mPlot.get(), &QCustomPlot::afterReplot, this, &RChartView::onCustomReplot);

    if (rtUpdate) {
        mUpdateTimer.setInterval(100);
        connect(&mUpdateTimer, &QTimer::timeout, this, &RChartView::onUpdateGraph, Qt::UniqueConnection);
        mUpdateTimer.start();
    }
}

void RChartView::onCommandUpdate()
{
    onUpdateGraph();
}

void RChartView::graphClicked(QCPAbstractPlottable *plottable)
{
    Q_UNUSED(plottable)
}

void RChartView::onCustomReplot()
{
    if (!mPlot)
        return;
    mPlot->axisRect()->setMinimumMargins(mMinMargins);
    update();
}

void RChartView::updateCustomPlotSize()
{
    markChanged();
    if (mPlot)
        mPlot->setPlotSize(int(width()), int(height()));
}

bool RChartView::searchMinMax(QCPGraph *graph, bool continued, double &min, double &max)
{
    if (!graph->visible() || graph->data()->isEmpty())
        return false;
    auto it = graph->data()->constBegin();
    const auto end = graph->data()->constEnd();
    if (!continued) {
        min = it->value;
        max = it->value;
    }
    for (; it != end; ++it) {
        if (it->value > max)
            max = it->value;
        if (it->value < min)
            min = it->value;
    }
    if (mDebug)
        qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "] min = " << min << ", max = " << max;
    return true;
}

void RChartView::procChangeFac()
{
    if (!mPlot)
        return;
    if (mDebug)
        qDebug() << "[mivu_debug][" << Q_FUNC_INFO << "] mYAxis01Factor = " << mYAxis01Factor
                 << ", mYAxis02Factor = " << mYAxis02Factor;
    clearCurves();
    const int n = mLiveRing.count();
    for (int i = 0; i < n; ++i)
        feedCurves(mLiveRing.at(i), false);
}

void RChartView::updateValueRange(const ValueAxisSetup &a)
{
    double dataMin = a.min;
    double dataMax = a.max;
    bool found = false;
    if (a.draw && a.solid->visible() && !a.solid->data()->isEmpty())
        found = searchMinMax(a.solid, false, dataMin, dataMax);
    if (a.dashDraw)
        searchMinMax(a.dash, found, dataMin, dataMax);

    double lower;
    double upper;
    if (a.log) {
        const double e = a.max > 0 ? std::floor(std::log10(a.max) + 1e-9) : 0.0;
        lower = std::pow(10.0, e - a.logDecades);
        upper = a.max;
        if (a.autoScale && (a.draw || a.dashDraw) && lower < dataMax) {
            upper = std::pow(10.0, std::ceil(std::log10(dataMax) + 1e-9));
            if (dataMin >= 0) {
                const double floorDecade = dataMin == 0 ? 1.0 : std::pow(10.0, std::floor(std::log10(dataMin) + 1e-9));
                lower = std::max(lower, floorDecade);
            }
        }
    } else if (a.autoScale && (a.draw || a.dashDraw)) {
        const double minSpan = mMiniumScale < 0 ? a.max / 1000.0 : mMiniumScale;
        double span = dataMax - dataMin;
        if (span < minSpan) {
            const double centre = dataMax - span / 2.0;
            dataMax = centre + minSpan / 2.0;
            dataMin = centre - minSpan / 2.0;
            span = dataMax - dataMin;
        }
        const double margin = span * mAutoScaleMinMargin;
        lower = dataMin - margin;
        upper = dataMax + margin;
    } else {
        lower = a.min;
        upper = a.max;
    }
    if (a.enable || a.dashEnable)
        a.axis->setRange(lower, upper);
}

void RChartView::syncScaleType(RChartAxis *axis, bool log)
{
    if (axis->scaleType() == QCPAxis::stLogarithmic && !log) {
        axis->setScaleType(QCPAxis::stLinear);
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTicker));
    } else if (axis->scaleType() == QCPAxis::stLinear && log) {
        axis->setScaleType(QCPAxis::stLogarithmic);
        axis->setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTickerLog));
    }
}

void RChartView::onUpdateGraph()
{
    if (!mPlot)
        return;
    // an idle tick would draw the same picture again and keep the window drawing frames
    if (mUpdateTimer.isActive() && !mRangesStale && !mPictureStale)
        return;
    if (mDebug)
        qDebug() << "[mivu_debug][onUpdateGraph]";
    ++mUpdateCount;

    mGraphs[GraphY01]->setVisible(mY01Draw);
    mGraphs[GraphY01Dash]->setVisible(mY01DashDraw);
    mGraphs[GraphY02]->setVisible(mY02Draw);
    mGraphs[GraphY02Dash]->setVisible(mY02DashDraw);

    RChartAxis *axis01 = mPlot->chartAxis(QCPAxis::atLeft);
    RChartAxis *axis02 = mPlot->chartAxis(QCPAxis::atRight);

    // Ranges scan every point, so with the timer they are worked out on one tick in ten only.
    if (mUpdateCount % 10 == 1 || !mUpdateTimer.isActive()) {
        if (mDebug)
            qDebug() << "[mivu_debug][onUpdateGraph] update YAxis, 01Max = " << mYAxis01Max
                     << ", 02Max = " << mYAxis02Max;
        mUpdateCount = 1;
        mRangesStale = false;
        mPictureStale = true;
        updateValueRange({axis01, mGraphs[GraphY01], mGraphs[GraphY01Dash], mY01Draw, mY01DashDraw, mY01Enable,
                          mY01DashEnable, mYAxis01Min, mYAxis01Max, mYAxis01LogDecades, mYAxis01AutoScale,
                          mYAxis01Log});
        updateValueRange({axis02, mGraphs[GraphY02], mGraphs[GraphY02Dash], mY02Draw, mY02DashDraw, mY02Enable,
                          mY02DashEnable, mYAxis02Min, mYAxis02Max, mYAxis02LogDecades, mYAxis02AutoScale,
                          mYAxis02Log});
        if (mUpdateTimer.isActive())
            return;
    }

    if (mDebug)
        qDebug() << "[mivu_debug][onUpdateGraph] proc";
    axis01->setNumberPrecision(mYAxis01Precision);
    axis02->setNumberPrecision(mYAxis02Precision);
    syncScaleType(axis01, mYAxis01Log);
    syncScaleType(axis02, mYAxis02Log);
    axis01->setLabel(mYAxis01Title);
    axis02->setLabel(mYAxis02Title);

    const double newest = mLiveRing.isEmpty() ? 0.0 : mLiveRing.newest().key;
    mPlot->chartAxis(QCPAxis::atBottom)->setRange(newest, mXRange, Qt::AlignRight);

    mPlot->replot(QCustomPlot::rpRefreshHint);
    mPictureStale = false;
}

void RChartView::paint(QPainter *painter)
{
    if (!mPlot)
        return;
    const QSize size(qRound(width()), qRound(height()));
    if (size.isEmpty())
        return;
    // the tick's replot has just rendered the plot; render again only when that picture is missing
    if (mPlot->drawLastReplot(painter))
        return;
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QCPPainter plotPainter(&pixmap);
    mPlot->toPainter(&plotPainter, 0, 0);
    plotPainter.end();
    painter->drawPixmap(0, 0, pixmap);
}

void RChartView::postMouseEvent(QMouseEvent *event)
{
    event->accept();
    if (!mPlot)
        return;
    QCoreApplication::postEvent(
        mPlot.get(),
        new QMouseEvent(event->type(), event->localPos(), event->button(), event->buttons(), event->modifiers()));
}

void RChartView::mousePressEvent(QMouseEvent *event)
{
    postMouseEvent(event);
}

void RChartView::mouseMoveEvent(QMouseEvent *event)
{
    postMouseEvent(event);
}

void RChartView::mouseReleaseEvent(QMouseEvent *event)
{
    postMouseEvent(event);
}

void RChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    postMouseEvent(event);
}

void RChartView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (!mPlot)
        return;
    // Qt 5.15 works out the single-axis delta and orientation from the angle delta itself.
    QCoreApplication::postEvent(mPlot.get(),
                                new QWheelEvent(event->position(), event->globalPosition(), event->pixelDelta(),
                                                event->angleDelta(), event->buttons(), event->modifiers(),
                                                event->phase(), event->inverted(), event->source()));
}
