#pragma once

#include <qcustomplot.h>

class RChartAxisPainter;

// Axis of the chart: ten ticks and fixed-point labels by default, a label mode that shows only the
// first and the last tick label, and a floor for the lower bound of left axes.
//
// The library's two-number setRange is not virtual: the floor holds for calls made through this
// class (the chart, the axis rect's dragging and this axis's own dragging all call it so).
class RChartAxis : public QCPAxis
{
    Q_OBJECT
public:
    static constexpr double kLeftLowerFloor = -1000000.0;

    RChartAxis(QCPAxisRect *parent, AxisType type);

    bool labelMode() const { return mLabelMode; }
    // Stored only; the next draw uses it.
    void setLabelMode(bool mode);

    using QCPAxis::setRange;
    void setRange(double lower, double upper);
    void setRange(double position, double size, Qt::AlignmentFlag alignment);
    void setScaleRatio(const QCPAxis *otherAxis, double ratio = 1.0);

    RChartAxisPainter *axisPainter() const;

    // The two-number setRange of any axis, through the floor when it is one of ours.
    static void setAxisRange(QCPAxis *axis, double lower, double upper);

protected:
    int calculateMargin() override;
    void draw(QCPPainter *painter) override;
    void mouseMoveEvent(QMouseEvent *event, const QPointF &startPos) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool mLabelMode = false;
};
