#include "chart/RChartCanvasModel.h"

RChartCanvasModel::RChartCanvasModel(QObject *parent) : QObject(parent) { }

void RChartCanvasModel::setCanvasX(double value)
{
    if (mCanvasX == value)
        return;
    mCanvasX = value;
    emit signalEventChangedCanvasX(mCanvasX);
}

void RChartCanvasModel::setWidth(double value)
{
    if (mWidth == value)
        return;
    mWidth = value;
    emit signalEventChangedWidth(mWidth);
    resetReadIdx();
    recomputeCanvasX();
}

void RChartCanvasModel::setHeight(double value)
{
    if (mHeight == value)
        return;
    mHeight = value;
    emit signalEventChangedHeight(mHeight);
    resetReadIdx();
    recomputeCanvasX();
}

void RChartCanvasModel::setStartXValue(double value)
{
    if (mStartXValue == value)
        return;
    mStartXValue = value;
    emit signalEventChangedStartXValue(mStartXValue);
    restartXWindow();
}

void RChartCanvasModel::setRangeXValue(double value)
{
    if (mRangeXValue == value)
        return;
    mRangeXValue = value;
    emit signalEventChangedRangeXValue(mRangeXValue);
    restartXWindow();
}

void RChartCanvasModel::setStartYValue(double value)
{
    if (mStartYValue == value)
        return;
    mStartYValue = value;
    emit signalEventChangedStartYValue(mStartYValue);
    resetReadIdx();
    recomputeCanvasX();
}

void RChartCanvasModel::setRangeYValue(double value)
{
    if (mRangeYValue == value)
        return;
    mRangeYValue = value;
    emit signalEventChangedRangeYValue(mRangeYValue);
    resetReadIdx();
    recomputeCanvasX();
}

void RChartCanvasModel::setReadIdx(int value)
{
    if (mReadIdx == value)
        return;
    mReadIdx = value;
    emit signalEventChangedReadIdx(mReadIdx);
}

void RChartCanvasModel::resetReadIdx()
{
    setReadIdx(0);
}

void RChartCanvasModel::recomputeCanvasX()
{
    if (mXValues.size() > 1 && mRangeXValue != 0)
        setCanvasX(mWidth - mWidth * (mXValues.last() - mStartXValue) / mRangeXValue);
    else
        setCanvasX(mWidth);
}

void RChartCanvasModel::restartXWindow()
{
    setCanvasX(mWidth);
    resetReadIdx();
    mXValues.clear();
    mYValues.clear();
}

void RChartCanvasModel::onCommandAddLine(double x1, double y1, double x2, double y2)
{
    if (mRangeXValue == 0 || mRangeYValue == 0)
        return;
    // scroll so that x2 lies at the right edge
    setCanvasX(mWidth - mWidth * (x2 - mStartXValue) / mRangeXValue);
    if (x1 >= mStartXValue + mRangeXValue || x2 <= mStartXValue)
        return;
    if (mXValues.isEmpty()) {
        mXValues.append(x1);
        mYValues.append(y1);
    }
    mXValues.append(x2);
    mYValues.append(y2);
}

void RChartCanvasModel::onCommandClear()
{
    restartXWindow();
}

int RChartCanvasModel::onCommandGetPointCount()
{
    return mXValues.size();
}

double RChartCanvasModel::onCommandGetXPos(int idx)
{
    if (idx < 0 || idx >= mXValues.size() || mRangeXValue == 0)
        return 0;
    return mWidth * (mXValues.at(idx) - mStartXValue) / mRangeXValue;
}

double RChartCanvasModel::onCommandGetYPos(int idx)
{
    if (idx < 0 || idx >= mYValues.size() || mRangeYValue == 0)
        return 0;
    return mHeight - mHeight * (mYValues.at(idx) - mStartYValue) / mRangeYValue;
}

double RChartCanvasModel::onCommandPopYPos()
{
    if (mReadIdx < 0 || mReadIdx >= mYValues.size() || mRangeYValue == 0)
        return 0;
    const int idx = mReadIdx;
    setReadIdx(mReadIdx + 1);
    return onCommandGetYPos(idx);
}
