#pragma once

#include <qcustomplot.h>

// Plain ticker of the chart's axes: ten ticks by default (the library starts with five).
class RChartAxisTicker : public QCPAxisTicker
{
public:
    RChartAxisTicker();
};
