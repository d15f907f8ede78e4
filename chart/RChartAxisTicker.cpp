#include "chart/RChartAxisTicker.h"

#include "chart/RChartTickLabels.h"

RChartAxisTicker::RChartAxisTicker()
{
    setTickCount(10);
}

QVector<QString> RChartAxisTicker::createLabelVector(const QVector<double> &ticks, const QLocale &locale,
                                                     QChar formatChar, int precision)
{
    if (formatChar != QLatin1Char('f'))
        return QCPAxisTicker::createLabelVector(ticks, locale, formatChar, precision);
    return RChartTickLabels::linear(ticks, locale, precision);
}
