#pragma once

#include <QString>

// An "x:10" status line for tests, laid out by the simulated valve (sim/ValveSimModel) so the
// layout exists once. Fields hold the raw wire values; those a test leaves alone read as a
// quiet valve: remote access off, every flag clear, speed 500.
struct StatusLine
{
    qint64 position = 0;
    qint64 pressure = 0;
    qint64 target = 0; // the target of the line's mode
    int mode = 0;
    int access = 0;
    int pressureCtrlMode = 0;
    int flags[5] = {0, 0, 0, 0, 0}; // positions 30..34, 4 bits each
    int speed = 500;
    int digit26 = 0;
    int digit35 = 0;
    int digit36 = 0;

    QString text() const;
    // The line with everything from the access digit on replaced by digits as given, for
    // payloads no valve sends (cut short, lower-case hex).
    QString withDigits(const QString &digits) const;
};
