#pragma once

#include <QList>
#include <QObject>

// Maps the points of a line chart drawn on a QML canvas to canvas pixels, scrolling the canvas so that
// the newest point lies at its right edge.
class RChartCanvasModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double mCanvasX READ canvasX WRITE setCanvasX NOTIFY signalEventChangedCanvasX)
    Q_PROPERTY(double mWidth READ width WRITE setWidth NOTIFY signalEventChangedWidth)
    Q_PROPERTY(double mHeight READ height WRITE setHeight NOTIFY signalEventChangedHeight)
    Q_PROPERTY(double mStartXValue READ startXValue WRITE setStartXValue NOTIFY signalEventChangedStartXValue)
    Q_PROPERTY(double mRangeXValue READ rangeXValue WRITE setRangeXValue NOTIFY signalEventChangedRangeXValue)
    Q_PROPERTY(double mStartYValue READ startYValue WRITE setStartYValue NOTIFY signalEventChangedStartYValue)
    Q_PROPERTY(double mRangeYValue READ rangeYValue WRITE setRangeYValue NOTIFY signalEventChangedRangeYValue)
    Q_PROPERTY(int mReadIdx READ readIdx WRITE setReadIdx NOTIFY signalEventChangedReadIdx)

public:
    explicit RChartCanvasModel(QObject *parent = nullptr);

    double canvasX() const { return mCanvasX; }
    double width() const { return mWidth; }
    double height() const { return mHeight; }
    double startXValue() const { return mStartXValue; }
    double rangeXValue() const { return mRangeXValue; }
    double startYValue() const { return mStartYValue; }
    double rangeYValue() const { return mRangeYValue; }
    int readIdx() const { return mReadIdx; }

    void setCanvasX(double value);
    void setWidth(double value);
    void setHeight(double value);
    void setStartXValue(double value);
    void setRangeXValue(double value);
    void setStartYValue(double value);
    void setRangeYValue(double value);
    void setReadIdx(int value);

signals:
    void signalEventChangedCanvasX(double value);
    void signalEventChangedWidth(double value);
    void signalEventChangedHeight(double value);
    void signalEventChangedIsLogScale(bool value);
    void signalEventChangedStartXValue(double value);
    void signalEventChangedRangeXValue(double value);
    void signalEventChangedStartYValue(double value);
    void signalEventChangedRangeYValue(double value);
    void signalEventChangedReadIdx(int value);

public slots:
    void onCommandAddLine(double x1, double y1, double x2, double y2);
    void onCommandClear();
    int onCommandGetPointCount();
    double onCommandGetXPos(int idx);
    double onCommandGetYPos(int idx);
    double onCommandPopYPos();

private:
    void resetReadIdx();
    void recomputeCanvasX();
    void restartXWindow();

    double mCanvasX = 0;
    double mWidth = 0;
    double mHeight = 0;
    double mStartXValue = 0;
    double mRangeXValue = 0;
    double mStartYValue = 0;
    double mRangeYValue = 0;
    int mReadIdx = 0;
    QList<double> mXValues;
    QList<double> mYValues;
};
