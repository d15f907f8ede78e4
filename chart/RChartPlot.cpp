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
    // In the order the rect made them: its list of all axes comes out of a hash in another order in each
    // run, and where two axes or grids meet the one drawn last colours the pixels.
    for (QCPAxis::AxisType type : {QCPAxis::atBottom, QCPAxis::atLeft, QCPAxis::atTop, QCPAxis::atRight}) {
        for (QCPAxis *axis : rect->axes(type)) {
            axis->setLayer(QStringLiteral("axes"));
            axis->grid()->setLayer(QStringLiteral("grid"));
        }
    }

    // Nothing is drawn on the overlay layer (no selection rectangle, no items), so it needs no buffer
    // of its own that every paint would blend over the plot.
    layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);

    setLocale(QLocale::c());
    dropAntialiasing();
    connect(this, &QCustomPlot::beforeReplot, this, &RChartPlot::dropAntialiasing);
    connect(this, &QCustomPlot::beforeReplot, this, &RChartPlot::useImageBuffers);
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

// A paint buffer on an image where the library's own is a pixmap: the raster engine draws the same
// pixels on both, and the chart's wide curves can set an image's pixels without a fill call for each
// rectangle of the stroke.
class ImageBuffer : public QCPAbstractPaintBuffer
{
public:
    ImageBuffer(const QSize &size, double devicePixelRatio) : QCPAbstractPaintBuffer(size, devicePixelRatio)
    {
        ImageBuffer::reallocateBuffer();
    }

    const QImage &image() const { return mImage; }

    QCPPainter *startPainting() override
    {
        auto *painter = new QCPPainter(&mImage);
        // the hint the library's pixmap buffer sets (0x08, deprecated in Qt 5.15, hence the number), so
        // that everything but the curves, which drop it, draws as on the library's buffer
        painter->setRenderHint(QPainter::RenderHint(0x08));
        return painter;
    }

    void draw(QCPPainter *painter) const override
    {
        if (painter && painter->isActive())
            painter->drawImage(0, 0, mImage);
    }

    void clear(const QColor &color) override { mImage.fill(color); }

protected:
    void reallocateBuffer() override
    {
        setInvalidated();
        mImage = QImage(mSize * mDevicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        mImage.setDevicePixelRatio(mDevicePixelRatio);
    }

private:
    QImage mImage;
};

} // namespace

void RChartPlot::useImageBuffers()
{
    // As many as the replot shares out: one for the first run of logical layers, one for each
    // buffered layer and one for the logical layers after it. Made here, the replot finds them all
    // and makes no pixmap buffers of its own.
    int count = 1;
    for (int i = 0; i < mLayers.size(); ++i) {
        if (mLayers.at(i)->mode() != QCPLayer::lmBuffered)
            continue;
        ++count;
        if (i + 1 < mLayers.size() && mLayers.at(i + 1)->mode() == QCPLayer::lmLogical)
            ++count;
    }
    while (mPaintBuffers.size() > count)
        mPaintBuffers.removeLast();
    for (int i = 0; i < count; ++i) {
        if (i < mPaintBuffers.size() && dynamic_cast<const ImageBuffer *>(mPaintBuffers.at(i).data()))
            continue;
        QSharedPointer<QCPAbstractPaintBuffer> buffer(new ImageBuffer(mViewport.size(), mBufferDevicePixelRatio));
        if (i < mPaintBuffers.size())
            mPaintBuffers[i] = buffer;
        else
            mPaintBuffers.append(buffer);
    }
}

bool RChartPlot::drawLastReplot(QPainter *painter)
{
    if (mPaintBuffers.isEmpty())
        return false;
    for (const QSharedPointer<QCPAbstractPaintBuffer> &buffer : qAsConst(mPaintBuffers)) {
        if (buffer->invalidated() || buffer->size() != mViewport.size() ||
            !dynamic_cast<const ImageBuffer *>(buffer.data()))
            return false;
    }
    if (!mBackgroundPixmap.isNull())
        return false;
    if (mBackgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(mViewport, mBackgroundBrush);
    // the buffers straight onto the caller's painter, as the widget's own paint draws them
    for (const QSharedPointer<QCPAbstractPaintBuffer> &buffer : qAsConst(mPaintBuffers))
        painter->drawImage(0, 0, static_cast<const ImageBuffer *>(buffer.data())->image());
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
