#include "chart/RChartAxis.h"

#include "chart/RChartAxisPainter.h"
#include "chart/RChartAxisTicker.h"

#include <QDebug>

RChartAxis::RChartAxis(QCPAxisRect *parent, AxisType type) : QCPAxis(parent, type)
{
    // Swap in our painter, taking over what the stock constructor already fed into its own.
    auto *painter = new RChartAxisPainter(parent->parentPlot());
    const QCPAxisPainterPrivate *old = mAxisPainter;
    painter->type = old->type;
    painter->basePen = old->basePen;
    painter->lowerEnding = old->lowerEnding;
    painter->upperEnding = old->upperEnding;
    painter->labelPadding = old->labelPadding;
    painter->labelFont = old->labelFont;
    painter->labelColor = old->labelColor;
    painter->label = old->label;
    painter->tickLabelPadding = old->tickLabelPadding;
    painter->tickLabelRotation = old->tickLabelRotation;
    painter->tickLabelSide = old->tickLabelSide;
    painter->substituteExponent = old->substituteExponent;
    painter->numberMultiplyCross = old->numberMultiplyCross;
    painter->tickLengthIn = old->tickLengthIn;
    painter->tickLengthOut = old->tickLengthOut;
    painter->subTickLengthIn = old->subTickLengthIn;
    painter->subTickLengthOut = old->subTickLengthOut;
    painter->tickPen = old->tickPen;
    painter->subTickPen = old->subTickPen;
    painter->tickLabelFont = old->tickLabelFont;
    painter->tickLabelColor = old->tickLabelColor;
    painter->axisRect = old->axisRect;
    painter->viewportRect = old->viewportRect;
    painter->offset = old->offset;
    painter->abbreviateDecimalPowers = old->abbreviateDecimalPowers;
    painter->reversedEndings = old->reversedEndings;
    delete mAxisPainter;
    mAxisPainter = painter;

    setTicker(QSharedPointer<QCPAxisTicker>(new RChartAxisTicker));
    setNumberFormat(QStringLiteral("f"));
}

RChartAxisPainter *RChartAxis::axisPainter() const
{
    return static_cast<RChartAxisPainter *>(mAxisPainter);
}

void RChartAxis::setLabelMode(bool mode)
{
    mLabelMode = mode;
}

void RChartAxis::setRange(double lower, double upper)
{
    if (lower == mRange.lower && upper == mRange.upper)
        return;
    if (mAxisType == atLeft && lower < kLeftLowerFloor)
        return;
    QCPAxis::setRange(lower, upper);
}

void RChartAxis::setRange(double position, double size, Qt::AlignmentFlag alignment)
{
    if (alignment == Qt::AlignLeft)
        setRange(position, position + size);
    else if (alignment == Qt::AlignRight)
        setRange(position - size, position);
    else
        setRange(position - size / 2.0, position + size / 2.0);
}

void RChartAxis::setScaleRatio(const QCPAxis *otherAxis, double ratio)
{
    const int otherPixels =
        otherAxis->orientation() == Qt::Horizontal ? otherAxis->axisRect()->width() : otherAxis->axisRect()->height();
    const int ownPixels = orientation() == Qt::Horizontal ? axisRect()->width() : axisRect()->height();
    if (otherPixels == 0)
        return;
    const double newSize = ratio * otherAxis->range().size() * ownPixels / double(otherPixels);
    setRange(range().center(), newSize, Qt::AlignCenter);
}

void RChartAxis::setAxisRange(QCPAxis *axis, double lower, double upper)
{
    if (auto *own = qobject_cast<RChartAxis *>(axis))
        own->setRange(lower, upper);
    else if (axis)
        axis->setRange(lower, upper);
}

int RChartAxis::calculateMargin()
{
    axisPainter()->setLabelMode(mLabelMode);
    return QCPAxis::calculateMargin();
}

void RChartAxis::draw(QCPPainter *painter)
{
    axisPainter()->setLabelMode(mLabelMode);
    QCPAxis::draw(painter);
}

void RChartAxis::mouseMoveEvent(QMouseEvent *event, const QPointF &startPos)
{
    // Dragging the axis itself: the library's rule, but through our setRange so the floor holds.
    if (!mDragging)
        return;
    const bool horizontal = orientation() == Qt::Horizontal;
    const double startPixel = horizontal ? startPos.x() : startPos.y();
    const double currentPixel = horizontal ? event->pos().x() : event->pos().y();
    if (mScaleType == stLinear) {
        const double diff = pixelToCoord(startPixel) - pixelToCoord(currentPixel);
        setRange(mDragStartRange.lower + diff, mDragStartRange.upper + diff);
    } else {
        const double diff = pixelToCoord(startPixel) / pixelToCoord(currentPixel);
        setRange(mDragStartRange.lower * diff, mDragStartRange.upper * diff);
    }
    if (mParentPlot->noAntialiasingOnDrag())
        mParentPlot->setNotAntialiasedElements(QCP::aeAll);
    mParentPlot->replot(QCustomPlot::rpQueuedReplot);
}

void RChartAxis::wheelEvent(QWheelEvent *event)
{
    qDebug() << "wheelEvent()";
    QCPAxis::wheelEvent(event);
}
