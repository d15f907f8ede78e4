#include "chart/RChartGraph.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The flat-capped stroke of a straight line from a to b, half as wide as half; u is the unit
// direction from a to b and len the distance, kept so that neither caps nor the fill measure again.
struct Piece
{
    QPointF a, b, u;
    qreal len, half;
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
    if (piece->len <= 0)
        return;
    piece->a -= piece->u * atStart;
    piece->b += piece->u * atEnd;
    piece->len += atStart + atEnd;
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
    const qreal len = lengthOf(middle - corner);
    if (bevelHalf < 1e-6 || len < 1e-6)
        return;
    pieces->push_back({corner, middle, (middle - corner) / len, len, bevelHalf});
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
                pieces->push_back({a + dir * t, a + dir * (t + left), dir, left, half});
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
            pieces->push_back({a + dir * t, end < len ? a + dir * end : b, dir, end - t, half});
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

// The pixels a curve covers, one bit each, column by column: every piece sets one run of rows per
// column, and the union comes back as rectangles (a run that goes on unchanged in the next columns
// widens its rectangle), so an opaque curve is a few hundred rectangle fills instead of an image of
// its own that is cleared and blended over the whole plot.
class ColumnMask
{
public:
    ColumnMask(int width, int height)
        : mWidth(width), mHeight(height), mWords((height + 63) / 64), mBits(std::size_t(width) * mWords, 0)
    { }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // rows [y0, y1) of column x, y0 < y1
    void setRun(int x, int y0, int y1)
    {
        quint64 *column = &mBits[std::size_t(x) * mWords];
        const unsigned first = unsigned(y0) / 64;
        const unsigned last = unsigned(y1 - 1) / 64;
        const quint64 head = ~quint64(0) << (unsigned(y0) % 64);
        const quint64 tail = ~quint64(0) >> (63 - unsigned(y1 - 1) % 64);
        if (first == last) {
            column[first] |= head & tail;
            return;
        }
        column[first] |= head;
        for (unsigned word = first + 1; word < last; ++word)
            column[word] = ~quint64(0);
        column[last] |= tail;
    }

    // Calls fill(QRect) once for each rectangle of the union, in mask coordinates.
    template<typename Fill> void forEachRect(Fill fill) const
    {
        struct Open
        {
            int x0, y0, y1;
        };
        std::vector<Open> open, next;
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x <= mWidth; ++x) {
            runs.clear();
            if (x < mWidth)
                columnRuns(x, &runs);
            // runs of both columns come sorted by their first row: carry over the unchanged ones
            next.clear();
            std::size_t i = 0;
            for (const auto &run : runs) {
                while (i < open.size() && open[i].y0 < run.first) {
                    const Open &o = open[i++];
                    fill(QRect(o.x0, o.y0, x - o.x0, o.y1 - o.y0));
                }
                if (i < open.size() && open[i].y0 == run.first && open[i].y1 == run.second) {
                    next.push_back(open[i++]);
                    continue;
                }
                next.push_back({x, run.first, run.second});
            }
            for (; i < open.size(); ++i)
                fill(QRect(open[i].x0, open[i].y0, x - open[i].x0, open[i].y1 - open[i].y0));
            open.swap(next);
        }
    }

private:
    // the runs of set rows of column x, top to bottom
    void columnRuns(int x, std::vector<std::pair<int, int>> *runs) const
    {
        const quint64 *column = &mBits[std::size_t(x) * mWords];
        bool inRun = false;
        int start = 0;
        for (int word = 0; word < mWords; ++word) {
            const quint64 w = column[word];
            int bit = 0;
            while (bit < 64) {
                const quint64 rest = w >> bit;
                if (!inRun) {
                    if (rest == 0)
                        break;
                    bit += __builtin_ctzll(rest);
                    start = word * 64 + bit;
                    inRun = true;
                } else {
                    if (rest == ~quint64(0) >> bit)
                        break; // runs on into the next word
                    bit += __builtin_ctzll(~rest);
                    runs->push_back({start, word * 64 + bit});
                    inRun = false;
                }
            }
        }
        if (inRun)
            runs->push_back({start, mHeight});
    }

    int mWidth;
    int mHeight;
    int mWords;
    std::vector<quint64> mBits;
};

// ceil(v) for a v already limited to a few pixels around the mask, without the library call's care
// for numbers beyond int
int ceilWithin(qreal v)
{
    const int i = int(v);
    return i + (v > i ? 1 : 0);
}

// Pixels whose centre lies inside a piece's stroke, column by column within a width x height area
// at origin: set(x, y0, y1) for rows [y0, y1) of column x. The stroke is where two slabs meet,
// 0 <= along <= len and -half <= across <= half, so each column's run of rows is the overlap of the
// two rows ranges those give, each a straight function of the column.
template<typename SetRun>
void fillPiece(const QPointF &origin, int areaWidth, int areaHeight, const Piece &piece, SetRun set)
{
    if (piece.len <= 0)
        return;
    const qreal ux = piece.u.x(), uy = piece.u.y();
    const qreal ax = piece.a.x() - origin.x(), ay = piece.a.y() - origin.y();
    const qreal bx = piece.b.x() - origin.x();
    const qreal nx = std::abs(uy) * piece.half; // the corners lie nx to either side of the ends
    const qreal minX = qMin(ax, bx) - nx;
    const qreal maxX = qMax(ax, bx) + nx;
    // Columns whose centre lies in [minX, maxX), half-open like the rows, so an upright stroke is
    // as wide as the pen. Far-off ends are cut to the mask before they become ints.
    const qreal width = areaWidth;
    const int x0 = ceilWithin(qBound(qreal(-1), minX - 0.5, width + 1));
    const int x1 = qMin(areaWidth - 1, ceilWithin(qBound(qreal(-1), maxX - 0.5, width + 1)) - 1);
    if (qMax(x0, 0) > x1)
        return;
    // Rows of the slab along the piece: y = ay + (along - dx * ux) / uy for along in [0, len]; a level
    // piece's ends are upright, and its columns alone bound it. Likewise across, with ux.
    constexpr qreal kLevel = 1e-12;
    constexpr qreal kAll = std::numeric_limits<qreal>::infinity();
    const bool alongBounds = std::abs(uy) > kLevel;
    const bool acrossBounds = std::abs(ux) > kLevel;
    const qreal alongSlope = alongBounds ? -ux / uy : 0;
    const qreal alongLo = alongBounds ? qMin(qreal(0), piece.len / uy) : -kAll;
    const qreal alongHi = alongBounds ? qMax(qreal(0), piece.len / uy) : kAll;
    const qreal acrossSlope = acrossBounds ? uy / ux : 0;
    const qreal acrossHalf = acrossBounds ? piece.half / std::abs(ux) : kAll;
    const qreal height = areaHeight;
    for (int x = qMax(x0, 0); x <= x1; ++x) {
        const qreal dx = x + 0.5 - ax;
        const qreal along = ay + dx * alongSlope;
        const qreal across = ay + dx * acrossSlope;
        const qreal lo = qMax(along + alongLo, across - acrossHalf);
        const qreal hi = qMin(along + alongHi, across + acrossHalf);
        const int y0 = ceilWithin(qBound(qreal(0), lo - 0.5, height));
        const int y1 = ceilWithin(qBound(qreal(0), hi - 0.5, height));
        if (y0 < y1)
            set(x, y0, y1);
    }
}

// The image a painter draws on when a curve may set its pixels directly: a 32-bit image, a painter
// moved by whole pixels only (no scale for a high-density image) and clipped, if at all, to the one
// rectangle that bounds holds. Null otherwise.
QImage *directTarget(const QPainter *painter, const QRect &bounds)
{
    if (painter->device()->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(painter->device());
    const QImage::Format format = image->format();
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32 &&
        format != QImage::Format_RGB32)
        return nullptr;
    const QTransform device = painter->deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::floor(device.dx()) ||
        device.dy() != std::floor(device.dy()) || device != painter->transform())
        return nullptr;
    if (painter->hasClipping()) {
        const QRegion clip = painter->clipRegion();
        if (clip.rectCount() != 1 || QRectF(clip.boundingRect()) != painter->clipBoundingRect())
            return nullptr;
    }
    if (!QRect(QPoint(0, 0), image->size()).contains(bounds.translated(int(device.dx()), int(device.dy()))))
        return nullptr;
    return image;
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

bool RChartGraph::drawThinSegments(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    // The library's fast polylines draw a thin solid curve one rounded segment per call, and each call
    // sets up the raster engine's line drawer anew: the same segments in one call set the same pixels
    // at a fraction of the cost.
    const QPen pen = painter->pen();
    if (!mParentPlot || !mParentPlot->plottingHints().testFlag(QCP::phFastPolylines) || pen.style() != Qt::SolidLine ||
        painter->antialiasing() || painter->modes().testFlag(QCPPainter::pmVectorized) ||
        painter->modes().testFlag(QCPPainter::pmNoCaching) || painter->paintEngine()->type() != QPaintEngine::Raster ||
        !(pen.isCosmetic() || pen.widthF() <= 1.0))
        return false;
    // A point far outside the plot (a value axis zoomed to a tiny range) does not fit the integer
    // segments: such a curve keeps the library's floating-point path.
    constexpr double kFarOut = 1 << 24;
    for (const QPointF &p : lines) {
        if (!isGap(p) && (std::abs(p.x()) > kFarOut || std::abs(p.y()) > kFarOut))
            return false;
    }
    QVector<QLine> segments;
    segments.reserve(lines.size());
    for (int i = 1; i < lines.size(); ++i) {
        if (!isGap(lines.at(i - 1)) && !isGap(lines.at(i)))
            segments.append(QLineF(lines.at(i - 1), lines.at(i)).toLine());
    }
    painter->drawLines(segments);
    return true;
}

void RChartGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    // The library strokes a wide pen's polyline into one outline and fills that, at a cost that grows
    // much faster than the outline: a 2 px curve reaching over the whole plot in every pixel column took
    // seconds, and even a calm one milliseconds. Here the polyline is cut into straight pieces (the dashes
    // of a dotted pen, bevel joins, square caps) that are set column by column into a mask of the
    // curve's own, filled as rectangles. Pixel centres inside the stroke are set, as the aliased rasteriser does.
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
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
            return;
        applyDefaultAntialiasingHint(painter);
        if (!drawThinSegments(painter, lines))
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
    const QPointF origin(bounds.topLeft());
    if (QImage *image = directTarget(painter, bounds)) {
        // Straight into the pixels: the pen is opaque and drawn over, so setting a pixel twice where
        // pieces overlap gives the union, as the mask does, without a fill call for each rectangle.
        const QPoint at = bounds.topLeft() + QPoint(int(tx.dx()), int(tx.dy()));
        uchar *bits = image->bits();
        const qsizetype stride = image->bytesPerLine();
        const quint32 colour = pen.color().rgba(); // opaque: the same value premultiplied or not
        for (const Piece &piece : pieces) {
            fillPiece(origin, bounds.width(), bounds.height(), piece, [&](int x, int y0, int y1) {
                uchar *row = bits + qsizetype(at.y() + y0) * stride + qsizetype(at.x() + x) * 4;
                for (int y = y0; y < y1; ++y, row += stride)
                    *reinterpret_cast<quint32 *>(row) = colour;
            });
        }
        return;
    }
    ColumnMask mask(bounds.width(), bounds.height());
    for (const Piece &piece : pieces)
        fillPiece(origin, mask.width(), mask.height(), piece,
                  [&mask](int x, int y0, int y1) { mask.setRun(x, y0, y1); });
    std::vector<QRect> rects;
    rects.reserve(std::size_t(bounds.width()) * 2);
    mask.forEachRect([&](const QRect &r) { rects.push_back(r.translated(bounds.topLeft())); });
    // one call for all: a fill of its own per rectangle costs more than the pixels it sets
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen.color());
    painter->drawRects(rects.data(), int(rects.size()));
    painter->restore();
}
