#pragma once

#include "chart/RChartPointRing.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

// The properties of one value axis N (01 left, 02 right), with the draw flags of its two curves:
//   X(type, Name, getter, initial value, rule); rule Factor rebuilds the curves on a change.
#define RCHART_VALUE_AXIS(X, N) \
    X(QString, YAxis##N##Title, yAxis##N##Title, QString(), Plain) \
    X(double, YAxis##N##Min, yAxis##N##Min, 0.0, Plain) \
    X(double, YAxis##N##Max, yAxis##N##Max, 1.0, Plain) \
    X(int, YAxis##N##LogDecades, yAxis##N##LogDecades, 1, Plain) \
    X(double, YAxis##N##Factor, yAxis##N##Factor, 1.0, Factor) \
    X(int, YAxis##N##Precision, yAxis##N##Precision, 0, Plain) \
    X(bool, YAxis##N##AutoScale, yAxis##N##AutoScale, true, Plain) \
    X(bool, YAxis##N##Log, yAxis##N##Log, false, Plain) \
    X(bool, Y##N##Draw, y##N##Draw, true, Plain) \
    X(bool, Y##N##DashDraw, y##N##DashDraw, true, Plain)
#define RCHART_VALUE_AXES(X) RCHART_VALUE_AXIS(X, 01) RCHART_VALUE_AXIS(X, 02)

class QCPAbstractPlottable;
class QDateTime;
class QCPGraph;
class RChartAxis;
class RChartGraph;
class RChartPlot;

// Laid out by hand around its axis table.
// clang-format off

// The program's chart: a painted Qt Quick item over an off-screen plot widget. Up to four curves over
// time on two value axes; the samples of the visible window are kept in a fixed ring so the curves can
// be rebuilt (new factor, end of a pause, copy into another chart) without asking anyone for data.
// Keys must not decrease from one sample to the next (a key that steps back starts the window over).
class RChartView : public QQuickPaintedItem
{
    Q_OBJECT
#define RCV_PROPERTY(type, name, getter, init, rule) \
    Q_PROPERTY(type m##name READ getter WRITE set##name NOTIFY signalEventChanged##name)
    RCHART_VALUE_AXES(RCV_PROPERTY)
#undef RCV_PROPERTY
    Q_PROPERTY(double mAutoScaleMinMargin READ autoScaleMinMargin WRITE setAutoScaleMinMargin NOTIFY
                   signalEventChangedAutoScaleMinMargin)
    Q_PROPERTY(double mMiniumScale READ miniumScale WRITE setMiniumScale NOTIFY signalEventChangedMiniumScale)
    Q_PROPERTY(double mXRange READ xRange WRITE setXRange NOTIFY signalEventChangedXRange)
    Q_PROPERTY(bool mPause READ pause WRITE setPause NOTIFY signalEventChangedPause)
    Q_PROPERTY(bool mDebug READ debug WRITE setDebug NOTIFY signalEventChangedDebug)

public:
    // Graph order in the plot.
    enum GraphIndex { GraphY02 = 0, GraphY02Dash = 1, GraphY01 = 2, GraphY01Dash = 3, GraphCount = 4 };

    explicit RChartView(QQuickItem *parent = nullptr);
    ~RChartView() override;

#define RCV_GETTER(type, name, getter, init, rule) \
    type getter() const \
    { \
        return m##name; \
    }
    RCHART_VALUE_AXES(RCV_GETTER)
#undef RCV_GETTER
    double autoScaleMinMargin() const { return mAutoScaleMinMargin; }
    double miniumScale() const { return mMiniumScale; }
    double xRange() const { return mXRange; }
    bool pause() const { return mPause; }
    bool debug() const { return mDebug; }

#define RCV_SETTER(type, name, getter, init, rule) void set##name(const type &value);
    RCHART_VALUE_AXES(RCV_SETTER)
#undef RCV_SETTER
    void setAutoScaleMinMargin(double value);
    void setMiniumScale(double value);
    void setXRange(double value);
    void setPause(bool value);
    void setDebug(bool value);

    // Inspection from C++ (the graph analysis model, tests).
    // The key of a sample stamped with a local time of day (ms since midnight): seconds since the
    // epoch on the day within twelve hours of now, so a stamp taken before midnight and placed after
    // it stays on the day before.
    static double timeOfDayKey(qint64 msecOfDay, const QDateTime &now);

    const RChartPointRing &liveRing() const { return mLiveRing; }
    const RChartPointRing &pauseRing() const { return mPauseRing; }
    RChartPlot *plot() const { return mPlot.get(); }
    RChartGraph *graph(int index) const;
    bool isUpdateTimerActive() const { return mUpdateTimer.isActive(); }
    int updateCount() const { return mUpdateCount; }
    bool y01Enable() const { return mY01Enable; }
    bool y01DashEnable() const { return mY01DashEnable; }
    bool y02Enable() const { return mY02Enable; }
    bool y02DashEnable() const { return mY02DashEnable; }
    QMargins minMargins() const { return mMinMargins; }

    void paint(QPainter *painter) override;

    // Shows a whole series at once, as onCommandClearGraph, then onCommandAddPoint for each sample
    // with the window widened to that sample's key, would: keys start at 0 or more and never
    // decrease; the window ends as wide as the last key.
    void loadWholeSeries(const QVector<double> &keys, const QVector<double> &y01, const QVector<double> &y01Dash,
                         const QVector<double> &y02, const QVector<double> &y02Dash);

signals:
#define RCV_SIGNAL(type, name, getter, init, rule) void signalEventChanged##name(type value);
    RCHART_VALUE_AXES(RCV_SIGNAL)
#undef RCV_SIGNAL
    void signalEventChangedAutoScaleMinMargin(double value);
    void signalEventChangedMiniumScale(double value);
    void signalEventChangedXRange(double value);
    void signalEventChangedPause(bool value);
    void signalEventChangedDebug(bool value);

public slots:
    QString onCommandLoadFromChart(RChartView *srcChart);
    QString onCommandLoadFromFile(QString filePath);
    void onCommandClearGraph();
    void onCommandAddPoint(double key, double y01, double y01Dash, double y02, double y02Dash);
    // A sample stamped with the local time of day, placed on the running clock (timeOfDayKey).
    void onCommandAddTimeOfDayPoint(qlonglong msecOfDay, double y01, double y01Dash, double y02, double y02Dash);
    void onCommandInit(QString family, int fontSize, QString strYAxis01Color, QString strYAxis02Color, bool simpleXAxis,
                       bool zoomEnable, bool fmtTime, bool rtUpdate, bool y01Enable, bool y01DashEnable, bool y02Enable,
                       bool y02DashEnable);
    void onCommandUpdate();
    void graphClicked(QCPAbstractPlottable *plottable);
    void onCustomReplot();
    void updateCustomPlotSize();
    void onUpdateGraph();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct ValueAxisSetup
    {
        RChartAxis *axis;
        QCPGraph *solid;
        QCPGraph *dash;
        bool draw;
        bool dashDraw;
        bool enable;
        bool dashEnable;
        double min;
        double max;
        int logDecades;
        bool autoScale;
        bool log;
    };

    bool searchMinMax(QCPGraph *graph, bool continued, double &min, double &max);
    void procChangeFac();
    void applyPause();
    void clearCurves();
    void feedCurves(const RChartPointData &sample, bool trim);
    void updateValueRange(const ValueAxisSetup &setup);
    void postMouseEvent(QMouseEvent *event);
    static void syncScaleType(RChartAxis *axis, bool log);
    void markChanged();

#define RCV_MEMBER(type, name, getter, init, rule) type m##name = init;
    RCHART_VALUE_AXES(RCV_MEMBER)
#undef RCV_MEMBER
    double mAutoScaleMinMargin = 0.3;
    double mMiniumScale = -1.0;
    double mXRange = 30.0;
    bool mPause = false;
    bool mDebug = false;

    RChartPointRing mLiveRing;
    RChartPointRing mPauseRing;
    std::unique_ptr<RChartPlot> mPlot;
    RChartGraph *mGraphs[GraphCount] = {nullptr, nullptr, nullptr, nullptr};
    bool mY01Enable = true;
    bool mY01DashEnable = true;
    bool mY02Enable = true;
    bool mY02DashEnable = true;
    QMargins mMinMargins {10, 15, 10, 10};
    QTimer mUpdateTimer;
    int mUpdateCount = 0;
    // What the timer's ticks still owe since the last change: a range pass, a replot.
    bool mRangesStale = true;
    bool mPictureStale = true;
};
// clang-format on
