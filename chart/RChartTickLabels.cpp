#include "chart/RChartTickLabels.h"

#include <algorithm>
#include <cmath>

namespace RChartTickLabels {

int decimalsFor(double value, int minDecimals, double tolerance)
{
    int decimals = std::max(0, minDecimals);
    for (; decimals < kMaxDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(std::round(value * scale) / scale - value) <= tolerance)
            break;
    }
    return decimals;
}

QVector<QString> linear(const QVector<double> &ticks, const QLocale &locale, int precision)
{
    double step = 0;
    for (int i = 1; i < ticks.size(); ++i) {
        const double gap = std::abs(ticks.at(i) - ticks.at(i - 1));
        if (gap > 0 && (step == 0 || gap < step))
            step = gap;
    }
    QVector<double> values = ticks;
    int decimals = std::max(0, precision);
    for (double &v : values) {
        // a tick that should be zero but came out of the step arithmetic as -1e-17 reads "-0.0"
        if (step > 0 && std::abs(v) < step * 1e-9)
            v = 0;
        const double tolerance = step > 0 ? step * 1e-6 : std::max(std::abs(v), 1.0) * 1e-9;
        decimals = std::max(decimals, decimalsFor(v, precision, tolerance));
    }
    QVector<QString> labels;
    labels.reserve(values.size());
    for (double v : values)
        labels.append(locale.toString(v, 'f', decimals));
    return labels;
}

QVector<QString> logarithmic(const QVector<double> &ticks, const QLocale &locale, int precision)
{
    QVector<QString> labels;
    labels.reserve(ticks.size());
    for (double v : ticks)
        labels.append(locale.toString(v, 'f', decimalsFor(v, precision, std::abs(v) * 1e-6)));
    return labels;
}

} // namespace RChartTickLabels
