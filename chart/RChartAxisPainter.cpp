#include "chart/RChartAxisPainter.h"

RChartAxisPainter::RChartAxisPainter(QCustomPlot *parentPlot) : QCPAxisPainterPrivate(parentPlot) { }

void RChartAxisPainter::drawMarks(QCPPainter *painter, const QVector<double> &positions, const QPoint &origin,
                                  double xCor, double yCor, int lengthIn, int lengthOut, const QPen &pen)
{
    if (positions.isEmpty())
        return;
    painter->setPen(pen);
    // "inward" points right for a left axis and up for a bottom axis
    const int dir = (type == QCPAxis::atBottom || type == QCPAxis::atRight) ? -1 : 1;
    const bool horizontal = QCPAxis::orientation(type) == Qt::Horizontal;
    for (double pos : positions) {
        if (horizontal)
            painter->drawLine(QLineF(pos + xCor, origin.y() - lengthOut * dir + yCor, pos + xCor,
                                     origin.y() + lengthIn * dir + yCor));
        else
            painter->drawLine(QLineF(origin.x() - lengthOut * dir + xCor, pos + yCor,
                                     origin.x() + lengthIn * dir + xCor, pos + yCor));
    }
    mLastTickMarkCount += positions.size();
}

void RChartAxisPainter::draw(QCPPainter *painter)
{
    const QByteArray hash = generateLabelParameterHash();
    if (hash != mLabelParameterHash) {
        mLabelCache.clear();
        mLabelParameterHash = hash;
    }
    mLastDrawnLabels.clear();
    mLastDrawnLabelBoxes.clear();
    mLastTickMarkCount = 0;

    const bool horizontal = QCPAxis::orientation(type) == Qt::Horizontal;
    const bool outside = tickLabelSide == QCPAxis::lsOutside;
    QPoint origin;
    switch (type) {
    case QCPAxis::atLeft: origin = axisRect.bottomLeft() + QPoint(-offset, 0); break;
    case QCPAxis::atRight: origin = axisRect.bottomRight() + QPoint(offset, 0); break;
    case QCPAxis::atTop: origin = axisRect.topLeft() + QPoint(0, -offset); break;
    case QCPAxis::atBottom: origin = axisRect.bottomLeft() + QPoint(0, offset); break;
    }
    // top and right axes sit one pixel further out so that they meet the axis rect's edge exactly
    const double xCor = type == QCPAxis::atRight ? 1 : 0;
    const double yCor = type == QCPAxis::atTop ? -1 : 0;

    QLineF baseLine = horizontal
        ? QLineF(origin + QPointF(xCor, yCor), origin + QPointF(axisRect.width() + xCor, yCor))
        : QLineF(origin + QPointF(xCor, yCor), origin + QPointF(xCor, -axisRect.height() + yCor));
    if (reversedEndings)
        baseLine = QLineF(baseLine.p2(), baseLine.p1());
    painter->setPen(basePen);
    painter->drawLine(baseLine);

    if (!mLabelMode) {
        drawMarks(painter, tickPositions, origin, xCor, yCor, tickLengthIn, tickLengthOut, tickPen);
        drawMarks(painter, subTickPositions, origin, xCor, yCor, subTickLengthIn, subTickLengthOut, subTickPen);
    }
    // the outward tick space counts even when no marks are drawn, so labels keep their distance
    int margin = qMax(0, qMax(tickLengthOut, subTickLengthOut));

    if (lowerEnding.style() != QCPLineEnding::esNone || upperEnding.style() != QCPLineEnding::esNone) {
        const bool antialiasing = painter->antialiasing();
        painter->setAntialiasing(false);
        painter->setBrush(QBrush(basePen.color()));
        const QCPVector2D baseDir(baseLine.dx(), baseLine.dy());
        if (lowerEnding.style() != QCPLineEnding::esNone)
            lowerEnding.draw(painter,
                             QCPVector2D(baseLine.p1()) -
                                 baseDir.normalized() * lowerEnding.realLength() * (lowerEnding.inverted() ? -1 : 1),
                             -baseDir);
        if (upperEnding.style() != QCPLineEnding::esNone)
            upperEnding.draw(painter,
                             QCPVector2D(baseLine.p2()) +
                                 baseDir.normalized() * upperEnding.realLength() * (upperEnding.inverted() ? -1 : 1),
                             baseDir);
        painter->setAntialiasing(antialiasing);
    }

    QRect oldClipRect;
    if (!outside) {
        oldClipRect = painter->clipRegion().boundingRect();
        painter->setClipRect(axisRect);
    }
    QSize tickLabelsSize(0, 0);
    if (!tickLabels.isEmpty()) {
        if (outside)
            margin += tickLabelPadding;
        painter->setFont(tickLabelFont);
        painter->setPen(QPen(tickLabelColor));
        const int labelCount = qMin(tickPositions.size(), tickLabels.size());
        const int distanceToAxis = outside ? margin : -(qMax(tickLengthIn, subTickLengthIn) + tickLabelPadding);
        if (labelCount > 0) {
            const double first = tickPositions.at(0);
            const double last = tickPositions.at(labelCount - 1);
            if (mLabelMode) {
                placeTickLabelInRange(painter, first, distanceToAxis, tickLabels.at(0), &tickLabelsSize, true, first,
                                      last);
                if (labelCount > 1)
                    placeTickLabelInRange(painter, last, distanceToAxis, tickLabels.at(labelCount - 1), &tickLabelsSize,
                                          true, first, last);
            } else {
                for (int i = 0; i < labelCount; ++i)
                    placeTickLabelInRange(painter, tickPositions.at(i), distanceToAxis, tickLabels.at(i),
                                          &tickLabelsSize, i == 0 || i == labelCount - 1, first, last);
            }
        }
        if (outside)
            margin += horizontal ? tickLabelsSize.height() : tickLabelsSize.width();
    }
    if (!outside)
        painter->setClipRect(oldClipRect);

    QRect labelBounds;
    if (!label.isEmpty()) {
        margin += labelPadding;
        painter->setFont(labelFont);
        painter->setPen(QPen(labelColor));
        labelBounds = painter->fontMetrics().boundingRect(0, 0, 0, 0, Qt::TextDontClip, label);
        const int flags = Qt::TextDontClip | Qt::AlignCenter;
        if (type == QCPAxis::atLeft || type == QCPAxis::atRight) {
            const QTransform oldTransform = painter->transform();
            if (type == QCPAxis::atLeft) {
                painter->translate(origin.x() - margin - labelBounds.height(), origin.y());
                painter->rotate(-90);
            } else {
                painter->translate(origin.x() + margin + labelBounds.height(), origin.y() - axisRect.height());
                painter->rotate(90);
            }
            painter->drawText(0, 0, axisRect.height(), labelBounds.height(), flags, label);
            painter->setTransform(oldTransform);
        } else if (type == QCPAxis::atTop) {
            painter->drawText(origin.x(), origin.y() - margin - labelBounds.height(), axisRect.width(),
                              labelBounds.height(), flags, label);
        } else {
            painter->drawText(origin.x(), origin.y() + margin, axisRect.width(), labelBounds.height(), flags, label);
        }
    }

    updateSelectionBoxes(origin, tickLabelsSize, labelBounds);
}

void RChartAxisPainter::updateSelectionBoxes(const QPoint &origin, const QSize &tickLabelsSize,
                                             const QRect &labelBounds)
{
    const bool horizontal = QCPAxis::orientation(type) == Qt::Horizontal;
    const int tolerance = mParentPlot ? mParentPlot->selectionTolerance() : 0;
    const int tickOut = qMax(tickLengthOut, subTickLengthOut);
    const int axisOut = qMax(tickOut, tolerance);
    const int axisIn = tolerance;
    const int labelsExtent = horizontal ? tickLabelsSize.height() : tickLabelsSize.width();
    int tickLabelSize;
    int tickLabelOffset;
    if (tickLabelSide == QCPAxis::lsOutside) {
        tickLabelSize = labelsExtent;
        tickLabelOffset = tickOut + tickLabelPadding;
    } else {
        tickLabelSize = -labelsExtent;
        tickLabelOffset = -(qMax(tickLengthIn, subTickLengthIn) + tickLabelPadding);
    }
    const int labelSize = labelBounds.height();
    const int labelOffset = tickOut +
        (!tickLabels.isEmpty() && tickLabelSide == QCPAxis::lsOutside ? tickLabelPadding + tickLabelSize : 0) +
        labelPadding;

    switch (type) {
    case QCPAxis::atLeft:
        mAxisSelectionBox.setCoords(origin.x() - axisOut, axisRect.top(), origin.x() + axisIn, axisRect.bottom());
        mTickLabelsSelectionBox.setCoords(origin.x() - tickLabelOffset - tickLabelSize, axisRect.top(),
                                          origin.x() - tickLabelOffset, axisRect.bottom());
        mLabelSelectionBox.setCoords(origin.x() - labelOffset - labelSize, axisRect.top(), origin.x() - labelOffset,
                                     axisRect.bottom());
        break;
    case QCPAxis::atRight:
        mAxisSelectionBox.setCoords(origin.x() - axisIn, axisRect.top(), origin.x() + axisOut, axisRect.bottom());
        mTickLabelsSelectionBox.setCoords(origin.x() + tickLabelOffset + tickLabelSize, axisRect.top(),
                                          origin.x() + tickLabelOffset, axisRect.bottom());
        mLabelSelectionBox.setCoords(origin.x() + labelOffset + labelSize, axisRect.top(), origin.x() + labelOffset,
                                     axisRect.bottom());
        break;
    case QCPAxis::atTop:
        mAxisSelectionBox.setCoords(axisRect.left(), origin.y() - axisOut, axisRect.right(), origin.y() + axisIn);
        mTickLabelsSelectionBox.setCoords(axisRect.left(), origin.y() - tickLabelOffset - tickLabelSize,
                                          axisRect.right(), origin.y() - tickLabelOffset);
        mLabelSelectionBox.setCoords(axisRect.left(), origin.y() - labelOffset - labelSize, axisRect.right(),
                                     origin.y() - labelOffset);
        break;
    case QCPAxis::atBottom:
        mAxisSelectionBox.setCoords(axisRect.left(), origin.y() - axisIn, axisRect.right(), origin.y() + axisOut);
        mTickLabelsSelectionBox.setCoords(axisRect.left(), origin.y() + tickLabelOffset + tickLabelSize,
                                          axisRect.right(), origin.y() + tickLabelOffset);
        mLabelSelectionBox.setCoords(axisRect.left(), origin.y() + labelOffset + labelSize, axisRect.right(),
                                     origin.y() + labelOffset);
        break;
    }
    mAxisSelectionBox = mAxisSelectionBox.normalized();
    mTickLabelsSelectionBox = mTickLabelsSelectionBox.normalized();
    mLabelSelectionBox = mLabelSelectionBox.normalized();
}

bool RChartAxisPainter::crowdsEdgeLabel(double boxStart, double boxLength, double firstPosition,
                                        double lastPosition) const
{
    // The edge labels' boxes are this label's box centred on the first and the last tick.
    const double half = boxLength / 2.0;
    const double boxEnd = boxStart + boxLength; // exclusive
    if (QCPAxis::orientation(type) == Qt::Horizontal)
        return boxEnd > lastPosition - half || boxStart < firstPosition + half;
    // vertical: pixel y grows downwards and the first tick is the lowest value
    return boxEnd > firstPosition - half || boxStart < lastPosition + half;
}

void RChartAxisPainter::placeTickLabelInRange(QCPPainter *painter, double position, int distanceToAxis,
                                              const QString &text, QSize *tickLabelsSize, bool isEdge,
                                              double firstPosition, double lastPosition)
{
    if (text.isEmpty())
        return;
    const bool horizontal = QCPAxis::orientation(type) == Qt::Horizontal;
    const bool mayLeaveOut = !isEdge && tickLabelSide == QCPAxis::lsOutside;
    QPointF anchor;
    switch (type) {
    case QCPAxis::atLeft: anchor = QPointF(axisRect.left() - distanceToAxis - offset, position); break;
    case QCPAxis::atRight: anchor = QPointF(axisRect.right() + distanceToAxis + offset, position); break;
    case QCPAxis::atTop: anchor = QPointF(position, axisRect.top() - distanceToAxis - offset); break;
    case QCPAxis::atBottom: anchor = QPointF(position, axisRect.bottom() + distanceToAxis + offset); break;
    }

    QSize finalSize;
    QRectF box;
    bool drawn = false;
    const double ratio = mParentPlot->bufferDevicePixelRatio();
    if (mParentPlot->plottingHints().testFlag(QCP::phCacheLabels) &&
        !painter->modes().testFlag(QCPPainter::pmNoCaching)) {
        CachedLabel *cached = mLabelCache.take(text);
        if (!cached) {
            cached = new CachedLabel;
            const TickLabelData data = getTickLabelData(painter->font(), text);
            cached->offset = getTickLabelDrawOffset(data) + data.rotatedTotalBounds.topLeft();
            if (!qFuzzyCompare(1.0, ratio)) {
                cached->pixmap = QPixmap(data.rotatedTotalBounds.size() * ratio);
                cached->pixmap.setDevicePixelRatio(ratio);
            } else {
                cached->pixmap = QPixmap(data.rotatedTotalBounds.size());
            }
            cached->pixmap.fill(Qt::transparent);
            QCPPainter cachePainter(&cached->pixmap);
            cachePainter.setPen(painter->pen());
            drawTickLabel(&cachePainter, -data.rotatedTotalBounds.topLeft().x(), -data.rotatedTotalBounds.topLeft().y(),
                          data);
        }
        box = QRectF(anchor + cached->offset, QSizeF(cached->pixmap.size()) / ratio);
        const bool leaveOut = mayLeaveOut &&
            (horizontal ? crowdsEdgeLabel(box.left(), box.width(), firstPosition, lastPosition)
                        : crowdsEdgeLabel(box.top(), box.height(), firstPosition, lastPosition));
        if (!leaveOut) {
            painter->drawPixmap(anchor + cached->offset, cached->pixmap);
            finalSize = cached->pixmap.size() / ratio;
            drawn = true;
        }
        mLabelCache.insert(text, cached);
    } else {
        const TickLabelData data = getTickLabelData(painter->font(), text);
        const QPointF drawPos = anchor + getTickLabelDrawOffset(data);
        const QRect &bounds = data.rotatedTotalBounds;
        box = QRectF(drawPos + bounds.topLeft(), bounds.size());
        const bool leaveOut = mayLeaveOut &&
            (horizontal ? crowdsEdgeLabel(drawPos.x() + bounds.left(), bounds.width(), firstPosition, lastPosition)
                        : crowdsEdgeLabel(drawPos.y() + bounds.top(), bounds.height(), firstPosition, lastPosition));
        if (!leaveOut) {
            drawTickLabel(painter, drawPos.x(), drawPos.y(), data);
            finalSize = bounds.size();
            drawn = true;
        }
    }
    if (!drawn)
        return; // a label left out adds nothing to the labels' extent
    mLastDrawnLabels.append(text);
    mLastDrawnLabelBoxes.append(box);
    if (finalSize.width() > tickLabelsSize->width())
        tickLabelsSize->setWidth(finalSize.width());
    if (finalSize.height() > tickLabelsSize->height())
        tickLabelsSize->setHeight(finalSize.height());
}
