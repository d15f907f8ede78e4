#pragma once

// What a person needs from an axis's tick labels, checked on the axis's last drawing.

#include "chart/RChartAxis.h"
#include "chart/RChartAxisPainter.h"

#include <QLocale>
#include <QSet>
#include <QString>

#include <cmath>

namespace ChartLabelChecks {

// Empty when every tick of a number axis has its label drawn, reading as its tick in plain digits,
// unlike every other label and overlapping none; otherwise what is wrong.
inline QString unreadable(const RChartAxis *axis)
{
    const QVector<double> ticks = axis->tickVector();
    const QStringList labels = axis->tickVectorLabels().toList();
    const RChartAxisPainter *painter = axis->axisPainter();
    const QString all = labels.join(QLatin1Char(' '));
    if (labels.size() < 2)
        return QStringLiteral("fewer than two labels: ") + all;
    if (painter->lastDrawnLabels() != labels)
        return QStringLiteral("drawn ") + painter->lastDrawnLabels().join(QLatin1Char(' ')) + " of " + all;
    if (QSet<QString>(labels.begin(), labels.end()).size() != labels.size())
        return QStringLiteral("labels alike: ") + all;

    const bool log = axis->scaleType() == QCPAxis::stLogarithmic;
    const double step = std::abs(ticks.at(1) - ticks.at(0));
    for (int i = 0; i < labels.size(); ++i) {
        const QString &text = labels.at(i);
        bool ok = false;
        const double value = QLocale::c().toDouble(text, &ok);
        if (!ok || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
            return QStringLiteral("not plain digits: ") + text;
        if (value == 0 && text.startsWith(QLatin1Char('-')))
            return QStringLiteral("negative zero: ") + all;
        const double tolerance = (log ? std::abs(ticks.at(i)) : step) * 1e-6;
        if (std::abs(value - ticks.at(i)) > tolerance)
            return QStringLiteral("%1 labelled %2").arg(ticks.at(i), 0, 'g', 17).arg(text);
    }

    const QVector<QRectF> &boxes = painter->lastDrawnLabelBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        for (int j = i + 1; j < boxes.size(); ++j)
            if (boxes.at(i).intersects(boxes.at(j)))
                return QStringLiteral("%1 overlaps %2 in ").arg(labels.at(i), labels.at(j)) + all;
    return QString();
}

// Decimals of a fixed-point label.
inline int decimals(const QString &label)
{
    const int dot = label.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : label.size() - dot - 1;
}

} // namespace ChartLabelChecks
