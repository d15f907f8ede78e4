#pragma once

#include <qcustomplot.h>

// Graph of the chart with the two data helpers the chart trims its curves with.
class RChartGraph : public QCPGraph
{
    Q_OBJECT
public:
    RChartGraph(QCPAxis* keyAxis, QCPAxis* valueAxis);

    void clearData();
    // Removes the points whose key is less than key; a point at exactly key stays.
    void removeDataBefore(double key);

    // The pieces a wide opaque pen draws of a polyline, as separate straight lines to be drawn with a
    // flat-capped solid pen: whole segments for a solid pen, the dashes of the pattern otherwise (the
    // pattern runs on across corners, as the painter's own dasher does). Square caps become extensions
    // of the first and last piece of each line or dash. False when the pen has no such form (round caps,
    // odd or empty dash pattern); then nothing is appended.
    static bool appendStrokePieces(const QPointF* points, int count, const QPen& pen, QVector<QLineF>* pieces);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override;
};
