#pragma once

#include <qcustomplot.h>

// Axis rect of the chart. Range dragging moves linear axes and vertical logarithmic axes step by step
// from their current range, following the mouse, so a range set by someone else during a drag is
// kept by the next move. Its default axes are RChartAxis. Before the ticks are made, it tells each
// axis's ticker how much room the axis has, so tickers that take it fit their count to it.
class RChartAxisRect : public QCPAxisRect
{
    Q_OBJECT
public:
    explicit RChartAxisRect(QCustomPlot *parentPlot, bool setupDefaultAxes = true);

    double mouseLastX() const { return mMouseLastX; }
    double mouseLastY() const { return mMouseLastY; }

    void update(UpdatePhase phase) override;

protected:
    void mousePressEvent(QMouseEvent *event, const QVariant &details) override;
    void mouseMoveEvent(QMouseEvent *event, const QPointF &startPos) override;

private:
    void dragLinear(QCPAxis *axis, double diffPixel);

    double mMouseLastX = 0;
    double mMouseLastY = 0;
};
