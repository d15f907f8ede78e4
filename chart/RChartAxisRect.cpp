#include "chart/RChartAxisRect.h"

#include "chart/RChartAxis.h"
#include "chart/RChartTickFitting.h"

#include <QDebug>

RChartAxisRect::RChartAxisRect(QCustomPlot *parentPlot, bool setupDefaultAxes) : QCPAxisRect(parentPlot, false)
{
    if (!setupDefaultAxes)
        return;
    // the library's default box: bottom and left shown with grids, top and right hidden
    QCPAxis *bottom = addAxis(QCPAxis::atBottom, new RChartAxis(this, QCPAxis::atBottom));
    QCPAxis *left = addAxis(QCPAxis::atLeft, new RChartAxis(this, QCPAxis::atLeft));
    QCPAxis *top = addAxis(QCPAxis::atTop, new RChartAxis(this, QCPAxis::atTop));
    QCPAxis *right = addAxis(QCPAxis::atRight, new RChartAxis(this, QCPAxis::atRight));
    setRangeDragAxes(bottom, left);
    setRangeZoomAxes(bottom, left);
    top->setVisible(false);
    right->setVisible(false);
    bottom->grid()->setVisible(true);
    left->grid()->setVisible(true);
    top->grid()->setVisible(false);
    right->grid()->setVisible(false);
    top->grid()->setZeroLinePen(Qt::NoPen);
    right->grid()->setZeroLinePen(Qt::NoPen);
}

void RChartAxisRect::update(UpdatePhase phase)
{
    if (phase == upPreparation) {
        for (QCPAxis *axis : axes()) {
            auto *user = dynamic_cast<RChartTickSpaceUser *>(axis->ticker().data());
            if (!user)
                continue;
            RChartTickSpace space;
            space.orientation = axis->orientation();
            space.length = space.orientation == Qt::Horizontal ? width() : height();
            space.logarithmic = axis->scaleType() == QCPAxis::stLogarithmic;
            space.font = axis->tickLabelFont();
            user->setTickSpace(space);
        }
    }
    QCPAxisRect::update(phase);
}

void RChartAxisRect::mousePressEvent(QMouseEvent *event, const QVariant &details)
{
    QCPAxisRect::mousePressEvent(event, details);
    if ((event->buttons() & Qt::LeftButton) && mParentPlot->interactions().testFlag(QCP::iRangeDrag)) {
        mMouseLastX = qRound(event->localPos().x());
        mMouseLastY = qRound(event->localPos().y());
    }
}

void RChartAxisRect::dragLinear(QCPAxis *axis, double diffPixel)
{
    const QCPRange r = axis->range();
    const double lower = axis->pixelToCoord(axis->coordToPixel(r.lower) + diffPixel);
    const double upper = axis->pixelToCoord(axis->coordToPixel(r.upper) + diffPixel);
    RChartAxis::setAxisRange(axis, lower, upper);
}

void RChartAxisRect::mouseMoveEvent(QMouseEvent *event, const QPointF &startPos)
{
    if (!mDragging || !mParentPlot->interactions().testFlag(QCP::iRangeDrag))
        return;
    const double currentX = qRound(event->localPos().x());
    const double currentY = qRound(event->localPos().y());

    if (mRangeDrag.testFlag(Qt::Horizontal)) {
        const double diffPixel = mMouseLastX - currentX;
        for (int i = 0; i < mRangeDragHorzAxis.size(); ++i) {
            QCPAxis *axis = mRangeDragHorzAxis.at(i).data();
            if (!axis)
                continue;
            if (i >= mDragStartHorzRange.size())
                break;
            if (axis->scaleType() == QCPAxis::stLinear) {
                dragLinear(axis, diffPixel);
            } else {
                const double diff = axis->pixelToCoord(startPos.x()) / axis->pixelToCoord(event->localPos().x());
                RChartAxis::setAxisRange(axis, mDragStartHorzRange.at(i).lower * diff,
                                         mDragStartHorzRange.at(i).upper * diff);
            }
        }
    }

    if (mRangeDrag.testFlag(Qt::Vertical)) {
        const double diffPixel = mMouseLastY - currentY;
        for (int i = 0; i < mRangeDragVertAxis.size(); ++i) {
            QCPAxis *axis = mRangeDragVertAxis.at(i).data();
            if (!axis)
                continue;
            if (axis->scaleType() == QCPAxis::stLinear) {
                dragLinear(axis, diffPixel);
            } else {
                const QCPRange old = axis->range();
                const double lowerPixel = axis->coordToPixel(old.lower);
                const double upperPixel = axis->coordToPixel(old.upper);
                const double lower =
                    axis->pixelToCoord(lowerPixel) / axis->pixelToCoord(lowerPixel - diffPixel) * old.lower;
                const double upper =
                    axis->pixelToCoord(upperPixel) / axis->pixelToCoord(upperPixel - diffPixel) * old.upper;
                qDebug() << "diffPixel = " << diffPixel << ", mMouseLastY = " << mMouseLastY
                         << ", startPos.y = " << currentY;
                qDebug() << "old lower = " << old.lower << ", old upper = " << old.upper;
                qDebug() << "new lower = " << lower << ", new upper = " << upper;
                RChartAxis::setAxisRange(axis, lower, upper);
            }
        }
    }

    mMouseLastX = currentX;
    mMouseLastY = currentY;

    if (mRangeDrag != 0) {
        if (mParentPlot->noAntialiasingOnDrag())
            mParentPlot->setNotAntialiasedElements(QCP::aeAll);
        mParentPlot->replot(QCustomPlot::rpQueuedReplot);
    }
}
