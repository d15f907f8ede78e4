#include "chart/RChartPlot.h"

#include "chart/RChartAxis.h"
#include "chart/RChartAxisRect.h"

RChartPlot::RChartPlot(QWidget *parent) : QCustomPlot(parent)
{
    // Replace the stock axis rect by ours; the legend lives in its inset layout and moves across.
    QCPAxisRect *stock = axisRect();
    stock->insetLayout()->take(legend);
    plotLayout()->remove(stock);

    auto *rect = new RChartAxisRect(this, true);
    plotLayout()->addElement(0, 0, rect);
    xAxis = rect->axis(QCPAxis::atBottom);
    yAxis = rect->axis(QCPAxis::atLeft);
    xAxis2 = rect->axis(QCPAxis::atTop);
    yAxis2 = rect->axis(QCPAxis::atRight);
    rect->insetLayout()->addElement(legend, Qt::AlignRight | Qt::AlignTop);
    rect->insetLayout()->setMargins(QMargins(12, 12, 12, 12));

    rect->setLayer(QStringLiteral("background"));
    for (QCPAxis *axis : rect->axes()) {
        axis->setLayer(QStringLiteral("axes"));
        axis->grid()->setLayer(QStringLiteral("grid"));
    }

    setLocale(QLocale::c());
    dropAntialiasing();
    connect(this, &QCustomPlot::beforeReplot, this, &RChartPlot::dropAntialiasing);
}

RChartAxisRect *RChartPlot::chartAxisRect() const
{
    return qobject_cast<RChartAxisRect *>(axisRect());
}

RChartAxis *RChartPlot::chartAxis(QCPAxis::AxisType type) const
{
    const RChartAxisRect *rect = chartAxisRect();
    return rect ? qobject_cast<RChartAxis *>(rect->axis(type)) : nullptr;
}

void RChartPlot::setPlotSize(int width, int height)
{
    setGeometry(0, 0, width, height);
    setViewport(QRect(0, 0, width, height));
}

namespace {

// The picture of a pixmap paint buffer; the library keeps it to itself, but lets subclasses reach it.
struct PixmapBufferAccess : QCPPaintBufferPixmap
{
    static const QPixmap &pixmapOf(const QCPPaintBufferPixmap &buffer)
    {
        return buffer.*(&PixmapBufferAccess::mBuffer);
    }
};

} // namespace

bool RChartPlot::drawLastReplot(QPainter *painter)
{
    if (mPaintBuffers.isEmpty())
        return false;
    for (const QSharedPointer<QCPAbstractPaintBuffer> &buffer : qAsConst(mPaintBuffers)) {
        if (buffer->invalidated() || buffer->size() != mViewport.size() ||
            !dynamic_cast<const QCPPaintBufferPixmap *>(buffer.data()))
            return false;
    }
    if (!mBackgroundPixmap.isNull())
        return false;
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(mViewport, mBackgroundBrush);
    // the buffers straight onto the caller's painter, as the widget's own paint draws them
    for (const QSharedPointer<QCPAbstractPaintBuffer> &buffer : qAsConst(mPaintBuffers))
        painter->drawPixmap(0, 0,
                            PixmapBufferAccess::pixmapOf(*static_cast<const QCPPaintBufferPixmap *>(buffer.data())));
    return true;
}

void RChartPlot::dropAntialiasing()
{
    // Every element takes its antialiasing from these lists before its own flag.
    mAntialiasedElements = QCP::aeNone;
    mNotAntialiasedElements = QCP::aeAll;
}

void RChartPlot::draw(QCPPainter *painter)
{
    dropAntialiasing();
    QCustomPlot::draw(painter);
}

void RChartPlot::updateLayout()
{
    const QSize before = axisRect() ? axisRect()->size() : QSize();
    QCustomPlot::updateLayout();
    // The tick count follows the axis length, which this pass may just have changed (the first
    // layout, a resize, wider labels): lay out once more for the length the axes ended up with.
    if (axisRect() && axisRect()->size() != before)
        QCustomPlot::updateLayout();
}
