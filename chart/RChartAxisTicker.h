#pragma once

#include "chart/RChartTickFitting.h"

// Plain ticker of the chart's axes: ten ticks by default (the library starts with five), fewer where
// the labels would overlap; fixed-point labels that read as their ticks.
class RChartAxisTicker : public RChartTickFitting<QCPAxisTicker>
{
public:
    RChartAxisTicker();

protected:
    QVector<QString> createLabelVector(const QVector<double> &ticks, const QLocale &locale, QChar formatChar,
                                       int precision) override;
};
