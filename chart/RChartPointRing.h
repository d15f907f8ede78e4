#pragma once

#include "chart/RChartPointData.h"

#include <memory>

// Fixed ring of chart samples, allocated once at the first sample (a chart that never gets one, as a
// pause ring, costs nothing): later adding never allocates, and when it is full the oldest sample is
// dropped. It has kSlots slots and so holds at most kSlots - 1 samples.
class RChartPointRing
{
public:
    static constexpr int kSlots = 30000;

    bool isEmpty() const { return mHead == mTail; }
    int count() const;
    // i-th sample counted from the oldest; the ring is not empty.
    const RChartPointData &at(int i) const;
    const RChartPointData &oldest() const { return at(0); }
    const RChartPointData &newest() const;

    void clear();
    void dropOldest();
    void push(const RChartPointData &sample);

private:
    std::unique_ptr<RChartPointData[]> mSlots;
    int mHead = 0;
    int mTail = 0;
};
