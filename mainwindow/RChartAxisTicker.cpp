#include "RChartAxisTicker.h"

RChartAxisTicker::RChartAxisTicker()
{
    setTickCount(10);
}
