#include "chart/RChartGraph.h"

#include <QImage>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The flat-capped stroke of a straight line from a to b, half as wide as half.
struct Piece
{
    QPointF a, b;
    qreal half;
};

// Length without hypot's care for overflow, which costs more than the rest of a dash.
qreal lengthOf(const QPointF &v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

// A point the library leaves out of a curve (it splits the line there).
bool isGap(const QPointF &p)
{
    return qIsNaN(p.x()) || qIsNaN(p.y()) || qIsInf(p.y());
}

// Pushes the ends of a piece outwards along it (square caps).
void extend(Piece *piece, qreal atStart, qreal atEnd)
{
    const QPointF d = piece->b - piece->a;
    const qreal len = lengthOf(d);
    if (len <= 0)
        return;
    piece->a -= d * (atStart / len);
    piece->b += d * (atEnd / len);
}

// The bevel join at a corner where a line or dash turns from direction in to out (unit vectors): the
// triangle between the corner and the two pieces' outer edges, covered by a piece from the corner to
// the middle of the bevel, as wide as the bevel is long. Nothing when the line runs straight on or
// turns right back.
void appendBevel(std::vector<Piece> *pieces, const QPointF &corner, const QPointF &in, const QPointF &out, qreal half)
{
    QPointF nIn(-in.y() * half, in.x() * half);
    QPointF nOut(-out.y() * half, out.x() * half);
    // the outer side is the one the line turns away from
    if (QPointF::dotProduct(nIn, out) > 0) {
        nIn = -nIn;
        nOut = -nOut;
    }
    const QPointF middle = corner + (nIn + nOut) / 2;
    const qreal bevelHalf = lengthOf(nIn - nOut) / 2;
    if (bevelHalf < 1e-6 || lengthOf(middle - corner) < 1e-6)
        return;
    pieces->push_back({corner, middle, bevelHalf});
}

// The part [from, to] (distances from a) of the segment a-b, of length len, that lies within rect;
// false when none does.
bool spanWithin(const QPointF &a, const QPointF &b, qreal len, const QRectF &rect, qreal *from, qreal *to)
{
    qreal t0 = 0, t1 = 1;
    const qreal d[2] = {b.x() - a.x(), b.y() - a.y()};
    const qreal lo[2] = {rect.left() - a.x(), rect.top() - a.y()};
    const qreal hi[2] = {rect.right() - a.x(), rect.bottom() - a.y()};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (lo[k] > 0 || hi[k] < 0)
                return false;
            continue;
        }
        qreal e0 = lo[k] / d[k], e1 = hi[k] / d[k];
        if (e0 > e1)
            std::swap(e0, e1);
        t0 = qMax(t0, e0);
        t1 = qMin(t1, e1);
    }
    if (!(t0 <= t1))
        return false;
    *from = t0 * len;
    *to = t1 * len;
    return true;
}

// Cuts a polyline without gaps into the pieces its pen draws: whole segments for a solid pen, the dashes
// of the pattern otherwise (entries times the pen width from the pen's dash offset on, running on across
// corners as the painter's own dasher does), with bevel joins and square caps. False for pens with no
// such form (round caps, odd or empty pattern). Dashes are cut only near the visible rectangle.
bool appendPieces(const QPointF *points, int count, const QPen &pen, const QRectF &visible, std::vector<Piece> *pieces)
{
    if (pen.capStyle() == Qt::RoundCap)
        return false;
    const qreal half = pen.widthF() / 2;
    const qreal cap = pen.capStyle() == Qt::SquareCap ? half : 0;

    qreal dashes[32];
    int dashCount = 0;
    const bool solid = pen.style() == Qt::SolidLine;
    int dash = 0;
    qreal left = std::numeric_limits<qreal>::max(); // of the current pattern entry
    qreal sum = 0;
    if (!solid) {
        const QVector<qreal> pattern = pen.dashPattern();
        dashCount = pattern.size();
        if (dashCount == 0 || dashCount % 2 != 0 || dashCount > 32)
            return false;
        for (int i = 0; i < dashCount; ++i) {
            dashes[i] = qMax(pattern.at(i), qreal(0)) * pen.widthF();
            sum += dashes[i];
        }
        if (qFuzzyIsNull(sum))
            return false;
        qreal offset = pen.dashOffset() * pen.widthF();
        offset -= std::floor(offset / sum) * sum;
        while (offset >= dashes[dash]) {
            offset -= dashes[dash];
            dash = (dash + 1) % dashCount;
        }
        left = dashes[dash] - offset;
    }

    std::size_t dashStart = 0; // first piece of the dash being drawn
    bool inDash = false; // a dash runs on from the previous segment
    QPointF prevDir;
    auto endDash = [&]() {
        extend(&(*pieces)[dashStart], cap, 0);
        // the last piece of the line itself, not a bevel
        for (std::size_t k = pieces->size(); k-- > dashStart;) {
            if ((*pieces)[k].half == half) {
                extend(&(*pieces)[k], 0, cap);
                break;
            }
        }
        inDash = false;
    };
    // moves the pattern on by dist without drawing
    auto advance = [&](qreal dist) {
        if (inDash)
            endDash();
        if (dist < left) {
            left -= dist;
            return;
        }
        dist -= left;
        dash = (dash + 1) % dashCount;
        left = dashes[dash];
        dist -= std::floor(dist / sum) * sum;
        while (dist >= left) {
            dist -= left;
            dash = (dash + 1) % dashCount;
            left = dashes[dash];
        }
        left -= dist;
    };
    // room for caps and joins of pieces just outside
    const QRectF near = visible.adjusted(-4 * pen.widthF(), -4 * pen.widthF(), 4 * pen.widthF(), 4 * pen.widthF());

    for (int i = 1; i < count; ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const qreal len = lengthOf(b - a);
        if (len <= 0)
            continue;
        // ends some 1e154 px off the plot: no length to measure a dash or a direction by
        if (!std::isfinite(len)) {
            if (inDash)
                endDash();
            continue;
        }
        const QPointF dir = (b - a) / len;
        if (inDash)
            appendBevel(pieces, a, prevDir, dir, half);
        prevDir = dir;
        // a segment reaching far out of the plot must not be cut into millions of dashes
        qreal t = 0;
        qreal end = len;
        if (!solid) {
            if (!spanWithin(a, b, len, near, &t, &end))
                t = end = len;
            if (t > 0)
                advance(t);
        }
        // pattern entries that end on this segment
        while (!solid && end - t >= left) {
            if (dash % 2 == 0 && left > 0) {
                if (!inDash)
                    dashStart = pieces->size();
                pieces->push_back({a + dir * t, a + dir * (t + left), half});
                inDash = true;
                endDash();
            }
            inDash = false;
            t += left;
            dash = (dash + 1) % dashCount;
            left = dashes[dash];
        }
        // the entry that runs on past the end of this segment
        if (dash % 2 == 0 && t < end) {
            if (!inDash)
                dashStart = pieces->size();
            pieces->push_back({a + dir * t, end < len ? a + dir * end : b, half});
            inDash = true;
        }
        left -= end - t;
        if (end < len)
            advance(len - end);
    }
    // a dash cut off by the end of the line, or the whole solid line, gets its caps
    if (inDash)
        endDash();
    return true;
}

// Pixels whose centre lies inside a piece's stroke, column by column: the stroke is convex, so each
// pixel column meets it in one run of rows.
void fillPiece(QImage *image, const QPointF &origin, const Piece &piece, QRgb colour)
{
    const QPointF d = piece.b - piece.a;
    const qreal len = lengthOf(d);
    if (len <= 0)
        return;
    const QPointF n = QPointF(-d.y(), d.x()) * (piece.half / len);
    const QPointF c[4] = {piece.a + n - origin, piece.b + n - origin, piece.b - n - origin, piece.a - n - origin};
    qreal minX = c[0].x(), maxX = c[0].x();
    for (const QPointF &p : c) {
        minX = qMin(minX, p.x());
        maxX = qMax(maxX, p.x());
    }
    // Columns whose centre lies in [minX, maxX), half-open like the rows, so an upright stroke is
    // as wide as the pen. Far-off ends are cut to the image before they become ints.
    const qreal firstX = qMax(qreal(0), std::ceil(minX - 0.5));
    const qreal lastX = qMin(qreal(image->width() - 1), std::ceil(maxX - 0.5) - 1);
    if (!(firstX <= lastX))
        return;
    const int x0 = int(firstX);
    const int x1 = int(lastX);
    auto *bits = reinterpret_cast<QRgb *>(image->bits());
    const int stride = image->bytesPerLine() / 4;
    for (int x = x0; x <= x1; ++x) {
        const qreal cx = x + 0.5;
        qreal lo = std::numeric_limits<qreal>::max();
        qreal hi = std::numeric_limits<qreal>::lowest();
        for (int e = 0; e < 4; ++e) {
            const QPointF &p = c[e];
            const QPointF &q = c[(e + 1) % 4];
            if ((cx < p.x() && cx < q.x()) || (cx > p.x() && cx > q.x()))
                continue;
            const qreal y = p.x() == q.x() ? p.y() : p.y() + (q.y() - p.y()) * (cx - p.x()) / (q.x() - p.x());
            lo = qMin(lo, p.x() == q.x() ? qMin(p.y(), q.y()) : y);
            hi = qMax(hi, p.x() == q.x() ? qMax(p.y(), q.y()) : y);
        }
        const qreal firstY = qMax(qreal(0), std::ceil(lo - 0.5));
        const qreal endY = qMin(qreal(image->height()), std::ceil(hi - 0.5));
        if (!(firstY < endY))
            continue;
        const int y0 = int(firstY);
        const int y1 = int(endY);
        for (int y = y0; y < y1; ++y)
            bits[y * stride + x] = colour;
    }
}

} // namespace

RChartGraph::RChartGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis) { }

void RChartGraph::clearData()
{
    data()->clear();
}

void RChartGraph::removeDataBefore(double key)
{
    data()->removeBefore(key);
}

void RChartGraph::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    QCPGraph::applyDefaultAntialiasingHint(painter);
    // The plot's paint buffers hand out painters with the old high-quality hint (0x08, deprecated in
    // Qt 5.15, hence the number), which sends every wide or dotted curve down the raster engine's slow
    // path even without antialiasing: about five times the cost of the whole redraw.
    painter->setRenderHint(QPainter::RenderHint(0x08), false);
}

void RChartGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    // The library strokes a wide pen's polyline into one outline and fills that, at a cost that grows
    // much faster than the outline: a 2 px curve reaching over the whole plot in every pixel column took
    // seconds, and even a calm one milliseconds. Here the polyline is cut into straight pieces (the dashes
    // of a dotted pen, bevel joins, square caps) that are set column by column into an image of the
    // curve's own, blended once. Pixel centres inside the stroke are set, as the aliased rasteriser does.
    // Only opaque pens drawn over without antialiasing on a painter that does not scale or rotate; thin
    // pens (drawn cosmetic by the library), vector output and every other case keep the library's path.
    const QPen pen = painter->pen();
    const QTransform tx = painter->transform();
    const bool fast = pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() > 1.0 &&
        pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 && painter->opacity() == 1.0 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
        !painter->modes().testFlag(QCPPainter::pmVectorized) && !painter->testRenderHint(QPainter::Antialiasing) &&
        tx.type() <= QTransform::TxTranslate && tx.dx() == std::floor(tx.dx()) && tx.dy() == std::floor(tx.dy());
    if (!fast) {
        QCPGraph::drawLinePlot(painter, lines);
        return;
    }
    // what may show: the device within the clip, in the painter's coordinates
    QRect bounds =
        QRect(0, 0, painter->device()->width(), painter->device()->height()).translated(-int(tx.dx()), -int(tx.dy()));
    if (painter->hasClipping())
        bounds &= painter->clipBoundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return;
    std::vector<Piece> pieces;
    pieces.reserve(std::size_t(lines.size()) * 2);
    int start = 0;
    const int n = lines.size();
    for (int i = 0; i <= n; ++i) {
        if (i < n && !isGap(lines.at(i)))
            continue;
        if (i - start >= 2 && !appendPieces(lines.constData() + start, i - start, pen, QRectF(bounds), &pieces)) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        start = i + 1;
    }
    if (pieces.empty())
        return;
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRgb colour = pen.color().rgba();
    for (const Piece &piece : pieces)
        fillPiece(&image, QPointF(bounds.topLeft()), piece, colour);
    painter->drawImage(bounds.topLeft(), image);
}
