#include "chart/RChartPointRing.h"

int RChartPointRing::count() const
{
    return mTail >= mHead ? mTail - mHead : mTail - mHead + kSlots;
}

const RChartPointData &RChartPointRing::at(int i) const
{
    return mSlots[(mHead + i) % kSlots];
}

const RChartPointData &RChartPointRing::newest() const
{
    return mSlots[(mTail + kSlots - 1) % kSlots];
}

void RChartPointRing::clear()
{
    mHead = 0;
    mTail = 0;
}

void RChartPointRing::dropOldest()
{
    if (!isEmpty())
        mHead = (mHead + 1) % kSlots;
}

void RChartPointRing::push(const RChartPointData &sample)
{
    if (!mSlots)
        mSlots.reset(new RChartPointData[kSlots]);
    mSlots[mTail] = sample;
    mTail = (mTail + 1) % kSlots;
    if (mTail == mHead)
        mHead = (mHead + 1) % kSlots;
}
