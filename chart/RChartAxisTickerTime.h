#pragma once

#include "chart/RChartTickFitting.h"

// Time ticker of the live chart. Keys that are seconds since the epoch (the live chart's keys grow
// monotonically and never wrap at midnight) are labelled with the local time of day; smaller keys
// (seconds of a day, or windows that start at 0) are labelled as they are. Four ticks as the library
// has it, fewer where the labels would overlap.
class RChartAxisTickerTime : public RChartTickFitting<QCPAxisTickerTime>
{
public:
    // Keys at or above this are taken as seconds since the epoch (about 1973 onwards).
    static constexpr double kEpochKeyThreshold = 1.0e8;

    static double secondsOfLocalDay(double epochSeconds);

protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision) override;
};
