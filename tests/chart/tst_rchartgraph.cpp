#include "chart/RChartGraph.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// The chart graph draws wide aliased pens by its own rasteriser; the library's drawing of the same
// curve is the reference it must match, pixel for pixel up to rounding at the edges of the stroke.

namespace {

const int kWidth = 400;
const int kHeight = 300;
const QRgb kColour = qRgb(200, 0, 40);

struct Curve
{
    QVector<double> keys, values;
    QCPRange x, y;
    QCPGraph::LineStyle style = QCPGraph::lsLine;
    QVector<QCPRange> gaps; // key ranges with no point: their columns must stay empty
};

Curve makeCurve(const QString &name)
{
    Curve c;
    QRandomGenerator rng(20261226);
    if (name == "noise") {
        // thousands of points, each jumping over the whole axis and past it
        for (int k = 0; k < 4000; ++k) {
            c.keys << k;
            c.values << rng.bounded(2.4) - 1.2;
        }
        c.x = QCPRange(-10, 4010);
        c.y = QCPRange(-1, 1);
    } else if (name == "sawtooth") {
        for (int k = 0; k <= 24; ++k) {
            c.keys << k;
            c.values << (k % 6) / 5.0;
        }
        c.x = QCPRange(-0.5, 24.5);
        c.y = QCPRange(-0.1, 1.1);
    } else if (name == "steps") {
        for (int k = 0; k <= 30; ++k) {
            c.keys << k;
            c.values << rng.bounded(1.0);
        }
        c.x = QCPRange(-0.5, 30.5);
        c.y = QCPRange(-0.1, 1.1);
        c.style = QCPGraph::lsStepLeft;
    } else if (name == "nan gaps") {
        for (int k = 0; k < 200; ++k) {
            c.keys << k;
            const bool gap = (k >= 60 && k < 80) || (k >= 140 && k < 145);
            c.values << (gap ? std::numeric_limits<double>::quiet_NaN() : 0.5 + 0.45 * std::sin(k / 7.0));
        }
        c.x = QCPRange(-1, 200);
        c.y = QCPRange(0, 1);
        c.gaps << QCPRange(59, 80) << QCPRange(139, 145);
    } else if (name == "zoomed in") {
        // steep teeth of +-20 on a +-1 axis, a few keys of thousands shown: the curve mostly runs off the plot
        for (int k = 0; k < 3000; ++k) {
            c.keys << k;
            c.values << ((k % 2) ? 20.0 : -20.0) + (k % 7) * 0.1;
        }
        c.x = QCPRange(1000.3, 1006.7);
        c.y = QCPRange(-1, 1);
    } else if (name == "far") {
        // some 1e4 px above and below: the dash pattern must run on through the parts off the plot
        const double far[] = {0.5, 40, 0.2, -40, 40, 0.7, -39, 0.4, 0.6, 41, -41, 0.3};
        for (int k = 0; k < int(sizeof(far) / sizeof(far[0])); ++k) {
            c.keys << k;
            c.values << far[k];
        }
        c.x = QCPRange(-0.5, 11.5);
        c.y = QCPRange(0, 1);
    } else if (name == "absurd") {
        // a value axis zoomed to a millionth of the values: points some 1e11 px off the plot
        for (int k = 0; k < 12; ++k) {
            c.keys << k;
            c.values << ((k % 3) ? 1e5 : -1e5) * (k + 1);
        }
        c.x = QCPRange(-0.5, 11.5);
        c.y = QCPRange(-0.001, 0.001);
    } else if (name == "huge") {
        // some 1e6 px above and below the plot, also from one far end straight to the other
        const double far[] = {0.5, 4000, 0.2, -4000, 4000, 0.7, -3900, 0.4, 0.6, 4100, -4100, 0.3};
        for (int k = 0; k < int(sizeof(far) / sizeof(far[0])); ++k) {
            c.keys << k;
            c.values << far[k];
        }
        c.x = QCPRange(-0.5, 11.5);
        c.y = QCPRange(0, 1);
    }
    return c;
}

enum class Kind { Chart, Library };

// The curve alone (no axes, no grid) on a white plot.
void setUp(QCustomPlot &plot, Kind kind, const Curve &curve, const QPen &pen, bool antialiased)
{
    plot.setGeometry(0, 0, kWidth, kHeight);
    plot.setBackground(Qt::white);
    const QCP::AntialiasedElements all(QCP::aeAll);
    plot.setNotAntialiasedElements(antialiased ? all & ~QCP::aePlottables : all);
    plot.axisRect()->setAutoMargins(QCP::msNone);
    plot.axisRect()->setMargins(QMargins(20, 15, 25, 30));
    for (QCPAxis *axis : plot.axisRect()->axes()) {
        axis->setVisible(false);
        axis->grid()->setVisible(false);
    }
    plot.xAxis->setRange(curve.x);
    plot.yAxis->setRange(curve.y);
    QCPGraph *graph =
        kind == Kind::Chart ? new RChartGraph(plot.xAxis, plot.yAxis) : new QCPGraph(plot.xAxis, plot.yAxis);
    graph->setAntialiased(antialiased);
    graph->setPen(pen);
    graph->setLineStyle(curve.style);
    graph->setData(curve.keys, curve.values, true);
}

// What the plot paints on: an image, whose pixels the chart graph sets itself, or a pixmap, which
// it fills through the painter.
enum class Device { Image, Pixmap };

// Renders the curve as an export does (toPainter), optionally through a painter moved by offset.
QImage render(Kind kind, const Curve &curve, const QPen &pen, bool antialiased, const QPoint &offset,
              QRect *clip = nullptr, QVector<int> *gapColumns = nullptr, Device device = Device::Image)
{
    QCustomPlot plot;
    setUp(plot, kind, curve, pen, antialiased);
    QImage image(kWidth + offset.x(), kHeight + offset.y(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPixmap pixmap(image.size());
    pixmap.fill(Qt::white);
    QCPPainter painter;
    if (device == Device::Image)
        painter.begin(&image);
    else
        painter.begin(&pixmap);
    painter.translate(offset);
    plot.toPainter(&painter, kWidth, kHeight);
    painter.end();
    if (device == Device::Pixmap)
        image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // back in the image's own pixels; the library clips its plottables to the axis rect moved up a row
    if (clip)
        *clip = plot.axisRect()->rect().translated(offset + QPoint(0, -1));
    if (gapColumns) {
        for (const QCPRange &gap : curve.gaps) {
            // the stroke's caps reach a pen width beyond the last point before and the first after the gap
            const int from = int(std::ceil(plot.xAxis->coordToPixel(gap.lower) + pen.widthF() + 1));
            const int to = int(std::floor(plot.xAxis->coordToPixel(gap.upper) - pen.widthF() - 1));
            for (int x = from; x <= to; ++x)
                *gapColumns << x + offset.x();
        }
    }
    return image;
}

bool coloured(const QImage &image, int x, int y)
{
    return (image.pixel(x, y) & 0xffffffu) == (kColour & 0xffffffu);
}

// Extents of a column: its topmost and bottommost coloured pixel; none when the column is empty.
QVector<QPoint> columnEnds(const QImage &image, const QRect &rect)
{
    QVector<QPoint> ends;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        int top = -1, bottom = -1;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (coloured(image, x, y)) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top >= 0)
            ends << QPoint(x, top) << QPoint(x, bottom);
    }
    return ends;
}

// Distance (in whole pixels, either direction) from p to the nearest coloured pixel of image, up to limit + 1.
int nearestColoured(const QImage &image, const QPoint &p, int limit)
{
    for (int r = 0; r <= limit; ++r) {
        for (int y = p.y() - r; y <= p.y() + r; ++y) {
            for (int x = p.x() - r; x <= p.x() + r; ++x) {
                if ((qAbs(x - p.x()) == r || qAbs(y - p.y()) == r) && image.valid(x, y) && coloured(image, x, y))
                    return r;
            }
        }
    }
    return limit + 1;
}

// How two drawings of one curve differ, pixel by pixel; outside counts coloured pixels beyond clip.
struct PixelCounts
{
    int inEither = 0, inOne = 0, oursOnly = 0, oursAll = 0, outside = 0;
};

PixelCounts countPixels(const QImage &ours, const QImage &library, const QRect &clip)
{
    PixelCounts n;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const bool a = coloured(ours, x, y);
            const bool b = coloured(library, x, y);
            n.inEither += a || b;
            n.inOne += a != b;
            n.oursAll += a;
            n.oursOnly += a && !b;
            if ((a || b) && !clip.contains(x, y))
                ++n.outside;
        }
    }
    return n;
}

enum Check {
    Compare, // both draw the same pattern
    OnLibraryLine, // the library strokes segments of more than 10000 pattern lengths solid: ours lies on it
    Identical, // the library's own path: identical images
};

} // namespace

Q_DECLARE_METATYPE(Check)

class TestRChartGraph : public QObject
{
    Q_OBJECT
private slots:
    void matchesLibraryDrawing_data();
    void matchesLibraryDrawing();
    void pixmapShowsWhatImageShows_data();
    void pixmapShowsWhatImageShows();
    void thinCurveOnTheScreenMatchesLibrary_data();
    void thinCurveOnTheScreenMatchesLibrary();
};

void TestRChartGraph::pixmapShowsWhatImageShows_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QPoint>("offset");
    QPen dashed6(QColor(kColour), 6);
    dashed6.setDashPattern({3, 1});
    const struct
    {
        const char *name;
        QPen pen;
    } pens[] = {{"solid 2px", QPen(QColor(kColour), 2)},
                {"dotted 2px", QPen(QColor(kColour), 2, Qt::DotLine)},
                {"dashed 6px", dashed6}};
    for (const auto &p : pens) {
        for (const QString &c : QStringList {"noise", "sawtooth", "steps", "nan gaps", "zoomed in", "far", "huge"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(p.name, c))) << c << p.pen << QPoint();
        QTest::newRow(qPrintable(QString("%1, sawtooth, moved painter").arg(p.name)))
            << "sawtooth" << p.pen << QPoint(37, 11);
    }
}

// An image's pixels set directly and a pixmap's filled by rectangles are the same stroke.
void TestRChartGraph::pixmapShowsWhatImageShows()
{
    QFETCH(QString, curve);
    QFETCH(QPen, pen);
    QFETCH(QPoint, offset);
    const Curve data = makeCurve(curve);
    const QImage image = render(Kind::Chart, data, pen, false, offset, nullptr, nullptr, Device::Image);
    const QImage pixmap = render(Kind::Chart, data, pen, false, offset, nullptr, nullptr, Device::Pixmap);
    QCOMPARE(pixmap.size(), image.size());
    int differ = 0, coloured = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            differ += image.pixel(x, y) != pixmap.pixel(x, y);
            coloured += image.pixel(x, y) == (kColour | 0xff000000u);
        }
    }
    QVERIFY2(coloured > 100, "the curve must show at all");
    QCOMPARE(differ, 0);
}

void TestRChartGraph::thinCurveOnTheScreenMatchesLibrary_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<bool>("shows"); // the raster engine drops lines as far off as "absurd"'s
    for (const char *c : {"noise", "sawtooth", "nan gaps", "huge"})
        QTest::newRow(c) << QString(c) << true;
    QTest::newRow("absurd") << QString("absurd") << false;
}

// Thin solid curves take a path of their own only on the screen (replot into the paint buffers), not
// in toPainter's exports: draw both graphs the way the window does and compare what shows.
void TestRChartGraph::thinCurveOnTheScreenMatchesLibrary()
{
    QFETCH(QString, curve);
    QFETCH(bool, shows);
    const Curve data = makeCurve(curve);
    auto shown = [&](Kind kind) {
        QCustomPlot plot;
        setUp(plot, kind, data, QPen(QColor(kColour), 1), false);
        plot.setPlottingHint(QCP::phFastPolylines, true);
        plot.replot();
        return plot.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage ours = shown(Kind::Chart);
    const QImage library = shown(Kind::Library);
    QCOMPARE(ours.size(), library.size());
    const PixelCounts n = countPixels(ours, library, ours.rect());
    QVERIFY2(!shows || n.inEither > 100, "the curve must show at all");
    QVERIFY2(n.inOne <= n.inEither / 100, qPrintable(QString("%1 of %2 pixels differ").arg(n.inOne).arg(n.inEither)));
}

void TestRChartGraph::matchesLibraryDrawing_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<Check>("check");
    // share of the pixels coloured in either drawing that are coloured in only one (Compare), or of ours
    // that the library leaves white (OnLibraryLine)
    QTest::addColumn<double>("maxShare");
    // how far the topmost and bottommost coloured pixel of each column may lie from the other drawing's curve
    QTest::addColumn<int>("tolerance");

    const QPen solid(QColor(kColour), 2);
    const QPen solid3(QColor(kColour), 3);
    // wide enough that a missing join or cap shows beyond rounding
    const QPen solid6(QColor(kColour), 6);
    QPen dashed6(QColor(kColour), 6);
    dashed6.setDashPattern({3, 1});
    const QPen dotted(QColor(kColour), 2, Qt::DotLine);
    QPen dashed(QColor(kColour), 2);
    dashed.setDashPattern({4, 2, 1, 2});
    QPen flatDashed = dashed;
    flatDashed.setCapStyle(Qt::FlatCap);

    const QStringList curves = {"noise", "sawtooth", "steps", "nan gaps", "zoomed in", "far", "huge"};
    const struct
    {
        const char *name;
        QPen pen;
    } pens[] = {{"solid 2px", solid},   {"solid 3px", solid3},  {"solid 6px", solid6},
                {"dotted 2px", dotted}, {"dashed 2px", dashed}, {"dashed 2px flat caps", flatDashed},
                {"dashed 6px", dashed6}};
    for (const auto &p : pens) {
        const bool dots = p.pen.style() != Qt::SolidLine;
        for (const QString &c : curves) {
            // a dot may slide along a sparse curve by rounding; a dense one fills its columns anyway
            const int tolerance = dots && c != "noise" ? 4 : 1;
            const Check check = dots && c == "huge" ? OnLibraryLine : Compare;
            // lines 1e4 px long run nearly upright through the plot, where the library's rounding moves a
            // stretch of rows a column aside
            const double maxShare = c == "far" ? 0.15 : 0.05;
            QTest::newRow(qPrintable(QString("%1, %2").arg(p.name, c)))
                << c << p.pen << false << QPoint() << check << maxShare << tolerance;
        }
    }
    // a painter moved by whole pixels (a layer buffer inside a larger item) still takes the fast path
    QTest::newRow("solid 2px, sawtooth, moved painter")
        << "sawtooth" << solid << false << QPoint(37, 11) << Compare << 0.05 << 1;
    QTest::newRow("dotted 2px, far, moved painter")
        << "far" << dotted << false << QPoint(37, 11) << Compare << 0.15 << 4;

    // cases the chart graph leaves to the library
    QTest::newRow("1px pen, noise") << "noise" << QPen(QColor(kColour), 1) << false << QPoint() << Identical << 0.0
                                    << 0;
    QTest::newRow("1px dotted, sawtooth")
        << "sawtooth" << QPen(QColor(kColour), 1, Qt::DotLine) << false << QPoint() << Identical << 0.0 << 0;
    QTest::newRow("antialiased 2px, sawtooth") << "sawtooth" << solid << true << QPoint() << Identical << 0.0 << 0;
    QTest::newRow("see-through 2px, steps")
        << "steps" << QPen(QColor(200, 0, 40, 128), 2) << false << QPoint() << Identical << 0.0 << 0;
    QTest::newRow("round caps 2px dotted, sawtooth")
        << "sawtooth" << QPen(QColor(kColour), 2, Qt::DotLine, Qt::RoundCap) << false << QPoint() << Identical << 0.0
        << 0;
}

void TestRChartGraph::matchesLibraryDrawing()
{
    QFETCH(QString, curve);
    QFETCH(QPen, pen);
    QFETCH(bool, antialiased);
    QFETCH(QPoint, offset);
    QFETCH(Check, check);
    QFETCH(double, maxShare);
    QFETCH(int, tolerance);

    const Curve data = makeCurve(curve);
    QRect clip;
    QVector<int> gapColumns;
    const QImage ours = render(Kind::Chart, data, pen, antialiased, offset, &clip, &gapColumns);
    const QImage library = render(Kind::Library, data, pen, antialiased, offset);
    QCOMPARE(ours.size(), library.size());
    if (check == Identical) {
        QVERIFY(ours == library);
        return;
    }

    const PixelCounts n = countPixels(ours, library, clip);
    const int inEither = n.inEither, inOne = n.inOne, oursOnly = n.oursOnly, oursAll = n.oursAll, outside = n.outside;
    QVERIFY2(oursAll > 100, "the curve must show at all");
    QCOMPARE(outside, 0);
    const double share = check == Compare ? double(inOne) / inEither : double(oursOnly) / oursAll;

    // The ends of each column's run in one drawing must lie on the other's curve up to rounding: a stroke
    // edge through a pixel centre may fall to either side, and along a steep line that moves the ends of a
    // column by several rows.
    int worst = 0;
    QPoint worstAt;
    const QVector<QPoint> oursEnds = columnEnds(ours, clip);
    const QVector<QPoint> libraryEnds = columnEnds(library, clip);
    for (const QPoint &p : oursEnds) {
        const int d = nearestColoured(library, p, tolerance + 1);
        if (d > worst) {
            worst = d;
            worstAt = p;
        }
    }
    if (check == Compare) {
        for (const QPoint &p : libraryEnds) {
            const int d = nearestColoured(ours, p, tolerance + 1);
            if (d > worst) {
                worst = d;
                worstAt = p;
            }
        }
    }
    qInfo("%d of %d pixels differ (%.2f %%), %d of ours off the library's, column ends off by up to %d px", inOne,
          inEither, 100 * double(inOne) / inEither, oursOnly, worst);
    QVERIFY2(share <= maxShare, qPrintable(QString("%1 % of the pixels differ").arg(100 * share)));
    QVERIFY2(worst <= tolerance,
             qPrintable(QString("column end at %1,%2 is %3 px off").arg(worstAt.x()).arg(worstAt.y()).arg(worst)));

    for (int x : gapColumns) {
        for (int y = 0; y < ours.height(); ++y) {
            QVERIFY2(!coloured(library, x, y), qPrintable(QString("library draws into the gap at %1").arg(x)));
            QVERIFY2(!coloured(ours, x, y), qPrintable(QString("chart graph draws into the gap at %1").arg(x)));
        }
    }
}

QTEST_MAIN(TestRChartGraph)
#include "tst_rchartgraph.moc"
