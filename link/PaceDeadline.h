#pragma once

#include <QDeadlineTimer>

class QTimer;

// The end of a wait that paces the valve, never before it and within about a millisecond after it.
// A precise timer alone may wake up to a millisecond late (the event loop waits in whole
// milliseconds) and, on a long wait, 0.1 % late (the kernel's slack on a poll): so the timer is armed
// a lead early, a millisecond and 0.2 % of the wait, and the rest is slept out in the thread once it
// fires.
class PaceDeadline
{
public:
    // Starts the wait of ms on a single-shot timer.
    void start(QTimer *timer, qint64 ms);
    // Sleeps out what is left of the wait; called on the timer's time-out.
    void sleepOut() const;

private:
    QDeadlineTimer mEnd;
    qint64 mLeadMs = 0;
};
