#include "chart/RChartAxisTickerTime.h"

#include <QDateTime>

#include <cmath>

double RChartAxisTickerTime::secondsOfLocalDay(double epochSeconds)
{
    const double whole = std::floor(epochSeconds);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(qint64(whole)).toLocalTime();
    const QTime t = local.time();
    return t.hour() * 3600.0 + t.minute() * 60.0 + t.second() + (epochSeconds - whole);
}

QString RChartAxisTickerTime::getTickLabel(double tick, const QLocale &locale, QChar formatChar, int precision)
{
    if (tick >= kEpochKeyThreshold)
        tick = secondsOfLocalDay(tick);
    return QCPAxisTickerTime::getTickLabel(tick, locale, formatChar, precision);
}
