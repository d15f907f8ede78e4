#pragma once

#include <qcustomplot.h>

// Logarithmic ticker with the chart's default of ten ticks.
class RChartAxisTickerLog : public QCPAxisTickerLog
{
public:
    RChartAxisTickerLog();
};
