#pragma once

#include "chart/RChartPointRing.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>

#include <memory>

class QCPAbstractPlottable;
class QDateTime;
class QCPGraph;
class RChartAxis;
class RChartGraph;
class RChartPlot;

// The program's chart: a painted Qt Quick item over an off-screen plot widget. Up to four curves over
// time on two value axes; the samples of the visible window are kept in a fixed ring so the curves can
// be rebuilt (new factor, end of a pause, copy into another chart) without asking anyone for data.
// Keys must not decrease from one sample to the next (a key that steps back starts the window over).
class RChartView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString mYAxis01Title READ yAxis01Title WRITE setYAxis01Title NOTIFY signalEventChangedYAxis01Title)
    Q_PROPERTY(double mYAxis01Min READ yAxis01Min WRITE setYAxis01Min NOTIFY signalEventChangedYAxis01Min)
    Q_PROPERTY(double mYAxis01Max READ yAxis01Max WRITE setYAxis01Max NOTIFY signalEventChangedYAxis01Max)
    Q_PROPERTY(int mYAxis01LogDecades READ yAxis01LogDecades WRITE setYAxis01LogDecades NOTIFY
                   signalEventChangedYAxis01LogDecades)
    Q_PROPERTY(double mYAxis01Factor READ yAxis01Factor WRITE setYAxis01Factor NOTIFY signalEventChangedYAxis01Factor)
    Q_PROPERTY(
        int mYAxis01Precision READ yAxis01Precision WRITE setYAxis01Precision NOTIFY signalEventChangedYAxis01Precision)
    Q_PROPERTY(bool mYAxis01AutoScale READ yAxis01AutoScale WRITE setYAxis01AutoScale NOTIFY
                   signalEventChangedYAxis01AutoScale)
    Q_PROPERTY(bool mYAxis01Log READ yAxis01Log WRITE setYAxis01Log NOTIFY signalEventChangedYAxis01Log)
    Q_PROPERTY(bool mY01Draw READ y01Draw WRITE setY01Draw NOTIFY signalEventChangedY01Draw)
    Q_PROPERTY(bool mY01DashDraw READ y01DashDraw WRITE setY01DashDraw NOTIFY signalEventChangedY01DashDraw)
    Q_PROPERTY(QString mYAxis02Title READ yAxis02Title WRITE setYAxis02Title NOTIFY signalEventChangedYAxis02Title)
    Q_PROPERTY(double mYAxis02Min READ yAxis02Min WRITE setYAxis02Min NOTIFY signalEventChangedYAxis02Min)
    Q_PROPERTY(double mYAxis02Max READ yAxis02Max WRITE setYAxis02Max NOTIFY signalEventChangedYAxis02Max)
    Q_PROPERTY(int mYAxis02LogDecades READ yAxis02LogDecades WRITE setYAxis02LogDecades NOTIFY
                   signalEventChangedYAxis02LogDecades)
    Q_PROPERTY(double mYAxis02Factor READ yAxis02Factor WRITE setYAxis02Factor NOTIFY signalEventChangedYAxis02Factor)
    Q_PROPERTY(
        int mYAxis02Precision READ yAxis02Precision WRITE setYAxis02Precision NOTIFY signalEventChangedYAxis02Precision)
    Q_PROPERTY(bool mYAxis02AutoScale READ yAxis02AutoScale WRITE setYAxis02AutoScale NOTIFY
                   signalEventChangedYAxis02AutoScale)
    Q_PROPERTY(bool mYAxis02Log READ yAxis02Log WRITE setYAxis02Log NOTIFY signalEventChangedYAxis02Log)
    Q_PROPERTY(bool mY02Draw READ y02Draw WRITE setY02Draw NOTIFY signalEventChangedY02Draw)
    Q_PROPERTY(bool mY02DashDraw READ y02DashDraw WRITE setY02DashDraw NOTIFY signalEventChangedY02DashDraw)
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

    QString yAxis01Title() const { return mYAxis01Title; }
    double yAxis01Min() const { return mYAxis01Min; }
    double yAxis01Max() const { return mYAxis01Max; }
    int yAxis01LogDecades() const { return mYAxis01LogDecades; }
    double yAxis01Factor() const { return mYAxis01Factor; }
    int yAxis01Precision() const { return mYAxis01Precision; }
    bool yAxis01AutoScale() const { return mYAxis01AutoScale; }
    bool yAxis01Log() const { return mYAxis01Log; }
    bool y01Draw() const { return mY01Draw; }
    bool y01DashDraw() const { return mY01DashDraw; }
    QString yAxis02Title() const { return mYAxis02Title; }
    double yAxis02Min() const { return mYAxis02Min; }
    double yAxis02Max() const { return mYAxis02Max; }
    int yAxis02LogDecades() const { return mYAxis02LogDecades; }
    double yAxis02Factor() const { return mYAxis02Factor; }
    int yAxis02Precision() const { return mYAxis02Precision; }
    bool yAxis02AutoScale() const { return mYAxis02AutoScale; }
    bool yAxis02Log() const { return mYAxis02Log; }
    bool y02Draw() const { return mY02Draw; }
    bool y02DashDraw() const { return mY02DashDraw; }
    double autoScaleMinMargin() const { return mAutoScaleMinMargin; }
    double miniumScale() const { return mMiniumScale; }
    double xRange() const { return mXRange; }
    bool pause() const { return mPause; }
    bool debug() const { return mDebug; }

    void setYAxis01Title(const QString &value);
    void setYAxis01Min(double value);
    void setYAxis01Max(double value);
    void setYAxis01LogDecades(int value);
    void setYAxis01Factor(double value);
    void setYAxis01Precision(int value);
    void setYAxis01AutoScale(bool value);
    void setYAxis01Log(bool value);
    void setY01Draw(bool value);
    void setY01DashDraw(bool value);
    void setYAxis02Title(const QString &value);
    void setYAxis02Min(double value);
    void setYAxis02Max(double value);
    void setYAxis02LogDecades(int value);
    void setYAxis02Factor(double value);
    void setYAxis02Precision(int value);
    void setYAxis02AutoScale(bool value);
    void setYAxis02Log(bool value);
    void setY02Draw(bool value);
    void setY02DashDraw(bool value);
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

signals:
    void signalEventChangedYAxis01Title(QString value);
    void signalEventChangedYAxis01Min(double value);
    void signalEventChangedYAxis01Max(double value);
    void signalEventChangedYAxis01LogDecades(int value);
    void signalEventChangedYAxis01Factor(double value);
    void signalEventChangedYAxis01Precision(int value);
    void signalEventChangedYAxis01AutoScale(bool value);
    void signalEventChangedYAxis01Log(bool value);
    void signalEventChangedY01Draw(bool value);
    void signalEventChangedY01DashDraw(bool value);
    void signalEventChangedYAxis02Title(QString value);
    void signalEventChangedYAxis02Min(double value);
    void signalEventChangedYAxis02Max(double value);
    void signalEventChangedYAxis02LogDecades(int value);
    void signalEventChangedYAxis02Factor(double value);
    void signalEventChangedYAxis02Precision(int value);
    void signalEventChangedYAxis02AutoScale(bool value);
    void signalEventChangedYAxis02Log(bool value);
    void signalEventChangedY02Draw(bool value);
    void signalEventChangedY02DashDraw(bool value);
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

    QString mYAxis01Title = QString();
    double mYAxis01Min = 0.0;
    double mYAxis01Max = 1.0;
    int mYAxis01LogDecades = 1;
    double mYAxis01Factor = 1.0;
    int mYAxis01Precision = 0;
    bool mYAxis01AutoScale = true;
    bool mYAxis01Log = false;
    bool mY01Draw = true;
    bool mY01DashDraw = true;
    QString mYAxis02Title = QString();
    double mYAxis02Min = 0.0;
    double mYAxis02Max = 1.0;
    int mYAxis02LogDecades = 1;
    double mYAxis02Factor = 1.0;
    int mYAxis02Precision = 0;
    bool mYAxis02AutoScale = true;
    bool mYAxis02Log = false;
    bool mY02Draw = true;
    bool mY02DashDraw = true;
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
};
