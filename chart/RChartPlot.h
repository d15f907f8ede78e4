#pragma once

#include <qcustomplot.h>

class RChartAxis;
class RChartAxisRect;

// The chart's plot widget: its axis rect and four axes are the chart's own classes, numbers are
// written in the C locale, and nothing is drawn antialiased, whatever the antialiasing settings say.
class RChartPlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit RChartPlot(QWidget *parent = nullptr);

    RChartAxisRect *chartAxisRect() const;
    RChartAxis *chartAxis(QCPAxis::AxisType type) const;

    // Geometry and layout viewport at once: the widget is never shown, so it gets no resize event.
    void setPlotSize(int width, int height);

    // Draws what the last replot rendered, as the widget's own paint would; false (nothing drawn)
    // when there is no rendering of the current viewport yet.
    bool drawLastReplot(QPainter *painter);

protected:
    void draw(QCPPainter *painter) override;
    void updateLayout() override;

private:
    void dropAntialiasing();
    // paint buffers on images, made before the replot would make pixmaps
    void useImageBuffers();
};
