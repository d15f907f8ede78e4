#include "chart/RChartAxisTickerLog.h"

RChartAxisTickerLog::RChartAxisTickerLog()
{
    setTickCount(10);
}
