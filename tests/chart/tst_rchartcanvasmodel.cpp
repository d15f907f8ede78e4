#include "chart/RChartCanvasModel.h"

#include <QtTest>

class TestRChartCanvasModel : public QObject
{
    Q_OBJECT
private slots:
    void addLineMapsToCanvas_data();
    void addLineMapsToCanvas();
    void xWindowChangeClearsPoints_data();
    void xWindowChangeClearsPoints();
    void sizeChangeKeepsPointsAndRescrolls();
    void popWalksThePoints();
    void writeOfEqualValueSignalsNothing();
};

namespace {
void setUpWindow(RChartCanvasModel &m)
{
    m.setWidth(100);
    m.setHeight(50);
    m.setStartXValue(0);
    m.setRangeXValue(10);
    m.setStartYValue(0);
    m.setRangeYValue(1);
}

// The window holding one line from (0, 0) to (5, 1): two points.
void setUpWindowWithLine(RChartCanvasModel &m)
{
    setUpWindow(m);
    m.onCommandAddLine(0, 0, 5, 1);
}
} // namespace

void TestRChartCanvasModel::addLineMapsToCanvas_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<int>("points");
    QTest::addColumn<double>("canvasX");
    QTest::newRow("inside the window") << 0.0 << 5.0 << 2 << 50.0;
    QTest::newRow("before the window still scrolls") << -8.0 << -2.0 << 0 << 120.0;
    QTest::newRow("ending at the window start") << -3.0 << 0.0 << 0 << 100.0;
    QTest::newRow("starting at the window end") << 10.0 << 12.0 << 0 << -20.0;
}

void TestRChartCanvasModel::addLineMapsToCanvas()
{
    QFETCH(double, x1);
    QFETCH(double, x2);
    QFETCH(int, points);
    QFETCH(double, canvasX);
    RChartCanvasModel m;
    setUpWindow(m);
    m.onCommandAddLine(x1, 0.25, x2, 0.75);
    QCOMPARE(m.onCommandGetPointCount(), points);
    QCOMPARE(m.canvasX(), canvasX);
    if (points == 2) {
        QCOMPARE(m.onCommandGetXPos(1), 50.0);
        QCOMPARE(m.onCommandGetYPos(0), 37.5);
        QCOMPARE(m.onCommandGetYPos(1), 12.5);
        QCOMPARE(m.onCommandGetXPos(2), 0.0); // not a stored point
    }
}

void TestRChartCanvasModel::xWindowChangeClearsPoints_data()
{
    QTest::addColumn<bool>("changeStart");
    QTest::newRow("range change") << false;
    QTest::newRow("start change") << true;
}

void TestRChartCanvasModel::xWindowChangeClearsPoints()
{
    QFETCH(bool, changeStart);
    RChartCanvasModel m;
    setUpWindowWithLine(m);
    m.onCommandPopYPos();
    QCOMPARE(m.readIdx(), 1);
    if (changeStart)
        m.setStartXValue(1);
    else
        m.setRangeXValue(20);
    QCOMPARE(m.onCommandGetPointCount(), 0);
    QCOMPARE(m.canvasX(), 100.0);
    QCOMPARE(m.readIdx(), 0);
}

void TestRChartCanvasModel::sizeChangeKeepsPointsAndRescrolls()
{
    RChartCanvasModel m;
    setUpWindowWithLine(m);
    m.onCommandPopYPos();
    QSignalSpy readSpy(&m, &RChartCanvasModel::signalEventChangedReadIdx);
    m.setWidth(200);
    QCOMPARE(m.onCommandGetPointCount(), 2);
    QCOMPARE(m.canvasX(), 100.0); // 200 - 200 * 5 / 10
    QCOMPARE(m.readIdx(), 0);
    QCOMPARE(readSpy.count(), 1);
    m.setHeight(80); // readIdx already 0: no further signal
    QCOMPARE(readSpy.count(), 1);
}

void TestRChartCanvasModel::popWalksThePoints()
{
    RChartCanvasModel m;
    setUpWindowWithLine(m);
    QCOMPARE(m.onCommandPopYPos(), 50.0);
    QCOMPARE(m.onCommandPopYPos(), 0.0);
    QCOMPARE(m.readIdx(), 2);
    QSignalSpy readSpy(&m, &RChartCanvasModel::signalEventChangedReadIdx);
    QCOMPARE(m.onCommandPopYPos(), 0.0); // past the last point
    QCOMPARE(m.readIdx(), 2);
    QCOMPARE(readSpy.count(), 0);
}

void TestRChartCanvasModel::writeOfEqualValueSignalsNothing()
{
    RChartCanvasModel m;
    setUpWindowWithLine(m);
    QSignalSpy spy(&m, &RChartCanvasModel::signalEventChangedRangeXValue);
    m.setRangeXValue(10);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m.onCommandGetPointCount(), 2);
}

QTEST_GUILESS_MAIN(TestRChartCanvasModel)
#include "tst_rchartcanvasmodel.moc"
