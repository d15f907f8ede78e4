#pragma once

#include "chart/RChartTickFitting.h"

// Logarithmic ticker with the chart's default of ten ticks, fewer where the labels would overlap;
// fixed-point labels that read as their ticks.
class RChartAxisTickerLog : public RChartTickFitting<QCPAxisTickerLog>
{
public:
    RChartAxisTickerLog();

protected:
    QVector<QString> createLabelVector(const QVector<double> &ticks, const QLocale &locale, QChar formatChar,
                                       int precision) override;
};
