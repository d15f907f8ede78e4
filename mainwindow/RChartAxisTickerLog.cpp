#include "RChartAxisTickerLog.h"

RChartAxisTickerLog::RChartAxisTickerLog()
{
    setTickCount(10);
}
