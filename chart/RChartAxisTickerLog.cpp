#include "chart/RChartAxisTickerLog.h"

#include "chart/RChartTickLabels.h"

RChartAxisTickerLog::RChartAxisTickerLog()
{
    setTickCount(10);
}

QVector<QString> RChartAxisTickerLog::createLabelVector(const QVector<double> &ticks, const QLocale &locale,
                                                        QChar formatChar, int precision)
{
    if (formatChar != QLatin1Char('f'))
        return QCPAxisTickerLog::createLabelVector(ticks, locale, formatChar, precision);
    return RChartTickLabels::logarithmic(ticks, locale, precision);
}
