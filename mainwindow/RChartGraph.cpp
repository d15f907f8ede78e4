#include "RChartGraph.h"

#include <QImage>

#include <cmath>
#include <limits>

namespace {

// A point the library leaves out of a curve (it splits the line there).
bool isGap(const QPointF& p)
{
    return qIsNaN(p.x()) || qIsNaN(p.y()) || qIsInf(p.y());
}

// Pushes the ends of a piece outwards by ext each, along the piece (square caps).
QLineF extended(QLineF piece, qreal extStart, qreal extEnd)
{
    const qreal len = piece.length();
    if (len <= 0 || (extStart == 0 && extEnd == 0))
        return piece;
    const QPointF unit = (piece.p2() - piece.p1()) / len;
    return QLineF(piece.p1() - unit * extStart, piece.p2() + unit * extEnd);
}

// Pixels whose centre lies inside the flat-capped stroke of a piece, column by column: the stroke is
// convex, so each pixel column meets it in one run of rows.
void fillPiece(QImage* mask, const QPoint& origin, const QLineF& piece, qreal halfWidth, QRgb colour)
{
    const qreal len = piece.length();
    if (len <= 0)
        return;
    const QPointF n = QPointF(-(piece.dy()), piece.dx()) * (halfWidth / len);
    const QPointF o(origin);
    const QPointF c[4] = {piece.p1() + n - o, piece.p2() + n - o, piece.p2() - n - o, piece.p1() - n - o};
    qreal minX = c[0].x(), maxX = c[0].x();
    for (const QPointF& p : c) {
        minX = qMin(minX, p.x());
        maxX = qMax(maxX, p.x());
    }
    const int width = mask->width();
    const int height = mask->height();
    const int x0 = qMax(0, int(std::ceil(minX - 0.5)));
    const int x1 = qMin(width - 1, int(std::floor(maxX - 0.5)));
    auto* bits = reinterpret_cast<QRgb*>(mask->bits());
    const int stride = mask->bytesPerLine() / 4;
    for (int x = x0; x <= x1; ++x) {
        const qreal cx = x + 0.5;
        qreal lo = std::numeric_limits<qreal>::max();
        qreal hi = std::numeric_limits<qreal>::lowest();
        for (int e = 0; e < 4; ++e) {
            const QPointF& a = c[e];
            const QPointF& b = c[(e + 1) % 4];
            if ((cx < a.x() && cx < b.x()) || (cx > a.x() && cx > b.x()))
                continue;
            if (a.x() == b.x()) {
                lo = qMin(lo, qMin(a.y(), b.y()));
                hi = qMax(hi, qMax(a.y(), b.y()));
                continue;
            }
            const qreal y = a.y() + (b.y() - a.y()) * (cx - a.x()) / (b.x() - a.x());
            lo = qMin(lo, y);
            hi = qMax(hi, y);
        }
        const int y0 = qMax(0, int(std::ceil(lo - 0.5)));
        const int y1 = qMin(height, int(std::ceil(hi - 0.5)));
        for (int y = y0; y < y1; ++y)
            bits[y * stride + x] = colour;
    }
}

// Number of scan-line spans the rasteriser would fill for the pieces, about.
qreal spanEstimate(const QVector<QLineF>& pieces, qreal width)
{
    qreal spans = 0;
    for (const QLineF& p : pieces)
        spans += std::abs(p.dy()) + width;
    return spans;
}

// Above this many spans, drawing a dense curve into an image of its own and blending that once
// beats the rasteriser's per-span cost.
constexpr qreal kMaskSpanThreshold = 20000;

} // namespace

RChartGraph::RChartGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
    : QCPGraph(keyAxis, valueAxis)
{
}

void RChartGraph::clearData()
{
    data()->clear();
}

void RChartGraph::removeDataBefore(double key)
{
    data()->removeBefore(key);
}

void RChartGraph::applyDefaultAntialiasingHint(QCPPainter* painter) const
{
    QCPGraph::applyDefaultAntialiasingHint(painter);
    // The plot's paint buffers hand out painters with the old high-quality hint (0x08, deprecated in
    // Qt 5.15, hence the number), which sends every wide or dotted curve down the raster engine's slow
    // path even without antialiasing: about five times the cost of the whole redraw.
    painter->setRenderHint(QPainter::RenderHint(0x08), false);
}

bool RChartGraph::appendStrokePieces(const QPointF* points, int count, const QPen& pen, QVector<QLineF>* pieces)
{
    if (pen.capStyle() == Qt::RoundCap)
        return false;
    const qreal width = pen.widthF();
    const qreal cap = pen.capStyle() == Qt::SquareCap ? width / 2 : 0;

    if (pen.style() == Qt::SolidLine) {
        const int first = pieces->size();
        for (int i = 1; i < count; ++i) {
            if (points[i] != points[i - 1])
                pieces->append(QLineF(points[i - 1], points[i]));
        }
        if (pieces->size() > first) {
            (*pieces)[first] = extended(pieces->at(first), cap, 0);
            pieces->last() = extended(pieces->last(), 0, cap);
        }
        return true;
    }

    // Dash lengths are the pattern's entries times the pen width, from the pen's dash offset on.
    const QVector<qreal> pattern = pen.dashPattern();
    const int dashCount = pattern.size();
    if (dashCount == 0 || dashCount % 2 != 0 || dashCount > 32)
        return false;
    qreal dashes[32];
    qreal sum = 0;
    for (int i = 0; i < dashCount; ++i) {
        dashes[i] = qMax(pattern.at(i), qreal(0)) * width;
        sum += dashes[i];
    }
    if (qFuzzyIsNull(sum))
        return false;
    qreal offset = pen.dashOffset() * width;
    offset -= std::floor(offset / sum) * sum;
    int dash = 0;
    while (offset >= dashes[dash]) {
        offset -= dashes[dash];
        dash = (dash + 1) % dashCount;
    }
    qreal left = dashes[dash] - offset; // of the current entry
    int dashStart = -1; // first piece of the dash being drawn, -1 between dashes
    bool startCapped = offset == 0;

    for (int i = 1; i < count; ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const qreal len = std::sqrt((b.x() - a.x()) * (b.x() - a.x()) + (b.y() - a.y()) * (b.y() - a.y()));
        if (len <= 0)
            continue;
        qreal t = 0;
        // entries that end on this segment
        while (len - t >= left) {
            if (dash % 2 == 0 && left > 0) {
                pieces->append(QLineF(a + (b - a) * (t / len), a + (b - a) * ((t + left) / len)));
                if (dashStart < 0)
                    dashStart = pieces->size() - 1;
                pieces->last() = extended(pieces->last(), 0, cap);
                if (startCapped)
                    (*pieces)[dashStart] = extended(pieces->at(dashStart), cap, 0);
            }
            dashStart = -1;
            startCapped = true;
            t += left;
            dash = (dash + 1) % dashCount;
            left = dashes[dash];
        }
        // the entry that runs on past the end of this segment
        if (dash % 2 == 0 && t < len) {
            pieces->append(QLineF(a + (b - a) * (t / len), b));
            if (dashStart < 0)
                dashStart = pieces->size() - 1;
        }
        left -= len - t;
    }
    // a dash cut off by the end of the line still gets its caps
    if (dashStart >= 0) {
        if (startCapped)
            (*pieces)[dashStart] = extended(pieces->at(dashStart), cap, 0);
        pieces->last() = extended(pieces->last(), 0, cap);
    }
    return true;
}

void RChartGraph::drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const
{
    const QPen pen = painter->pen();
    // The library strokes a wide pen's polyline into one outline and fills that; for a curve of a few
    // thousand points reaching over the whole plot the fill costs up to seconds. Here the polyline is
    // cut into flat-capped straight pieces (the dashes of a dotted pen), which the rasteriser draws one
    // by one; a dense curve, whose pieces would cost about one span call per row each, is drawn into an
    // image of its own and blended once. Only opaque pens drawn over: overlapping pieces must not blend
    // twice. Thin pens (drawn cosmetic by the library), vector output and other pens keep the library's path.
    const bool fast = pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() > 1.0
                      && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255
                      && painter->opacity() == 1.0
                      && painter->compositionMode() == QPainter::CompositionMode_SourceOver
                      && !painter->modes().testFlag(QCPPainter::pmVectorized);
    if (!fast) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    QVector<QLineF> pieces;
    pieces.reserve(lines.size());
    int start = 0;
    const int n = lines.size();
    for (int i = 0; i <= n; ++i) {
        if (i < n && !isGap(lines.at(i)))
            continue;
        if (i - start >= 2 && !appendStrokePieces(lines.constData() + start, i - start, pen, &pieces)) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        start = i + 1;
    }
    applyDefaultAntialiasingHint(painter);
    const QTransform tx = painter->transform();
    const bool integerShift = tx.type() <= QTransform::TxTranslate && tx.dx() == std::floor(tx.dx())
                              && tx.dy() == std::floor(tx.dy());
    if (integerShift && !painter->testRenderHint(QPainter::Antialiasing)
        && spanEstimate(pieces, pen.widthF()) > kMaskSpanThreshold) {
        // what may show: the device within the clip, in the painter's coordinates
        QRect bounds = QRect(0, 0, painter->device()->width(), painter->device()->height())
                           .translated(-int(tx.dx()), -int(tx.dy()));
        if (painter->hasClipping())
            bounds &= painter->clipBoundingRect().toAlignedRect();
        if (!bounds.isEmpty()) {
            QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            const QRgb colour = pen.color().rgba();
            for (const QLineF& piece : qAsConst(pieces))
                fillPiece(&mask, bounds.topLeft(), piece, pen.widthF() / 2, colour);
            painter->drawImage(bounds.topLeft(), mask);
            return;
        }
    }
    QPen piecePen = pen;
    piecePen.setStyle(Qt::SolidLine);
    piecePen.setCapStyle(Qt::FlatCap);
    painter->setPen(piecePen);
    painter->drawLines(pieces);
    painter->setPen(pen);
}
