#include "RChartGraph.h"

RChartGraph::RChartGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

void RChartGraph::clearData()
{
    data()->clear();
}

void RChartGraph::removeDataBefore(double key)
{
    data()->removeBefore(key);
}

void RChartGraph::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    QCPGraph::applyDefaultAntialiasingHint(painter);
    // The plot's paint buffers hand out painters with the old high-quality hint (0x08, deprecated in
    // Qt 5.15, hence the number), which sends every wide or dotted curve down the raster engine's slow
    // path even without antialiasing: about five times the cost of the whole redraw.
    painter->setRenderHint(QPainter::RenderHint(0x08), false);
}
