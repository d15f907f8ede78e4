#include "link/PaceDeadline.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

void PaceDeadline::start(QTimer *timer, qint64 ms)
{
    mEnd = QDeadlineTimer(ms, Qt::PreciseTimer);
    mLeadMs = std::min<qint64>(ms, 1 + ms / 500);
    timer->start(int(ms - mLeadMs));
}

void PaceDeadline::sleepOut() const
{
    const qint64 leftNs = std::min(mEnd.remainingTimeNSecs(), mLeadMs * 1000000);
    if (leftNs > 0)
        std::this_thread::sleep_for(std::chrono::nanoseconds(leftNs));
}
