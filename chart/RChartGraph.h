#pragma once

#include <qcustomplot.h>

// Graph of the chart with the two data helpers the chart trims its curves with.
class RChartGraph : public QCPGraph
{
    Q_OBJECT
public:
    RChartGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

    void clearData();
    // Removes the points whose key is less than key; a point at exactly key stays.
    void removeDataBefore(double key);

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    // Wide opaque pens on a raster painter: see the definition.
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;

private:
    bool drawThinSegments(QCPPainter *painter, const QVector<QPointF> &lines) const;
};
