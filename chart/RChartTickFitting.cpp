#include "chart/RChartTickFitting.h"

#include <QFontMetrics>

#include <cmath>
#include <limits>

void RChartTickSpaceUser::setTickSpace(const RChartTickSpace &space)
{
    if (space.font != mSpace.font)
        mLabelSizes.clear();
    mSpace = space;
}

QSize RChartTickSpaceUser::labelSize(const QString &text) const
{
    auto it = mLabelSizes.constFind(text);
    if (it != mLabelSizes.constEnd())
        return *it;
    if (mLabelSizes.size() > 512)
        mLabelSizes.clear();
    const QSize size = QFontMetrics(mSpace.font).boundingRect(0, 0, 0, 0, Qt::TextDontClip, text).size();
    mLabelSizes.insert(text, size);
    return size;
}

double RChartTickSpaceUser::labelCrowding(const QCPRange &range, const QVector<double> &ticks,
                                          const QVector<QString> &labels) const
{
    const int n = std::min(ticks.size(), labels.size());
    if (mSpace.length <= 0 || n < 2)
        return 0;
    const bool log = mSpace.logarithmic && range.lower > 0 && range.upper > range.lower;
    const double span = log ? std::log(range.upper / range.lower) : range.size();
    if (!(span > 0))
        return 0;
    auto pixel = [&](double tick) {
        const double along = log ? (tick > 0 ? std::log(tick / range.lower) : 0.0) : tick - range.lower;
        return along / span * mSpace.length;
    };
    const bool horizontal = mSpace.orientation == Qt::Horizontal;
    auto extent = [&](const QString &text) {
        const QSize box = labelSize(text);
        return double(horizontal ? box.width() : box.height());
    };
    const double gap = labelSize(QStringLiteral("0")).height() / (horizontal ? 2.0 : 4.0);

    double crowding = 0;
    double previousPixel = pixel(ticks.at(0));
    double previousHalf = extent(labels.at(0)) / 2.0;
    for (int i = 1; i < n; ++i) {
        const double p = pixel(ticks.at(i));
        const double half = extent(labels.at(i)) / 2.0;
        const double distance = std::abs(p - previousPixel);
        const double need = previousHalf + half + gap;
        crowding = std::max(crowding, distance > 0 ? need / distance : std::numeric_limits<double>::max());
        previousPixel = p;
        previousHalf = half;
    }
    return crowding;
}
