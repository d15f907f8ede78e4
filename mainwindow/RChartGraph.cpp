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
