#pragma once

#include <qcustomplot.h>

#include <QFont>
#include <QHash>

#include <algorithm>

// The room an axis gives its tick labels: handed to its ticker by the axis rect before each
// tick generation.
struct RChartTickSpace
{
    Qt::Orientation orientation = Qt::Horizontal;
    double length = 0; // pixels along the axis; 0 while the axis is not laid out
    bool logarithmic = false;
    QFont font; // the tick labels' font
};

// A ticker that takes the room of its axis.
class RChartTickSpaceUser
{
public:
    virtual ~RChartTickSpaceUser() = default;

    void setTickSpace(const RChartTickSpace &space);
    const RChartTickSpace &tickSpace() const { return mSpace; }

    // How much closer than they need neighbouring labels would stand at their ticks: above 1 when
    // two of them would touch or overlap (numbers side by side keep half a line apart, lines of
    // numbers a quarter).
    double labelCrowding(const QCPRange &range, const QVector<double> &ticks, const QVector<QString> &labels) const;

private:
    QSize labelSize(const QString &text) const;

    RChartTickSpace mSpace;
    // label sizes in the current font: the live chart asks for the same few labels ten times a second
    mutable QHash<QString, QSize> mLabelSizes;
};

// A library ticker whose tick count follows the axis length and the label width: it starts from its
// own count and takes fewer ticks until no two neighbouring labels overlap. The count itself stays.
template<class Base> class RChartTickFitting : public Base, public RChartTickSpaceUser
{
public:
    void generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision, QVector<double> &ticks,
                  QVector<double> *subTicks, QVector<QString> *tickLabels) override
    {
        Base::generate(range, locale, formatChar, precision, ticks, subTicks, tickLabels);
        if (!tickLabels)
            return;
        const int preferred = this->mTickCount;
        for (int count = preferred - 1; count >= 1 && labelCrowding(range, ticks, *tickLabels) > 1.0; --count) {
            this->mTickCount = count;
            QVector<double> fewer;
            QVector<double> fewerSub;
            QVector<QString> fewerLabels;
            Base::generate(range, locale, formatChar, precision, fewer, subTicks ? &fewerSub : nullptr, &fewerLabels);
            if (fewer.size() < 2)
                break; // keep two labels at least; the painter keeps the edge ones
            ticks.swap(fewer);
            if (subTicks)
                subTicks->swap(fewerSub);
            tickLabels->swap(fewerLabels);
        }
        this->mTickCount = preferred;
    }
};
