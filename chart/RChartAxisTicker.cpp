#include "chart/RChartAxisTicker.h"

RChartAxisTicker::RChartAxisTicker()
{
    setTickCount(10);
}
