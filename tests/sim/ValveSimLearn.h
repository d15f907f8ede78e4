#pragma once

// The simulated valve's learn run and its learned data set.
//
// Knobs (change them through ValveSimulator::withState(fn), fn(state.learn)):
//   runMs                  how long a run lasts after its "L:" (3000 ms, long enough to watch by hand;
//                          tests shorten it, 0 ends a running run at the next request).
//   endAbort               the abort digit a run that ends by itself reports: 0 a good run (the data
//                          set is then present and learned), 2 aborted by the control unit (no data set).
//   endOpenPressure, endClosePressure, endRaising, endStability
//                          the result digits a run ends with (0 all good).
// Commands:
//   "L:" + eight digits    starts a run at once (mode learn, "i:32" running); a run restarts.
//   "i:32"                 the seven status digits and one more character.
//   "u:" + 000 .. 103      "u:" + the index + the entry's eight characters; another index is refused.
//   "d:" + index + 8 chars stores the entry (writing the end entry 103 makes the data set present);
//                          a wrong index or length is refused.
//   "f:02"                 clears the data set: not present, every entry "00000000".
//   "R:", "O:", "C:"       during a run end it with abort by user, then move as always.
// The status line's learn-data-not-present bit (position 34, bit 1) follows the data set. The reads
// "i:32" and "u:nnn" obey config.refuseReads and config.silentReads like every other read.

#include <QByteArray>

struct SimLearnState
{
    static constexpr int kEntries = 104;

    int runMs = 3000;
    int endAbort = 0;
    int endOpenPressure = 0;
    int endClosePressure = 0;
    int endRaising = 0;
    int endStability = 0;

    // What "i:32" reports.
    bool running = false;
    bool dataSetPresent = true;
    int abort = 0;
    int openPressure = 0;
    int closePressure = 0;
    int raising = 0;
    int stability = 0;

    qint64 limit = 0; // the last run's limit, ten-thousandths of a percent of full scale
    qint64 startedMs = 0; // monotonic
    int modeBefore = 3; // the mode a run that ends by itself returns to
    QByteArray entries[kEntries];

    SimLearnState();
    // Entries 0 to 100 rising to the limit, a straight piece first; entry 102 the time constant.
    void learnCurve(qint64 upTo);
};

class ValveSimModel;
// Adds the commands above to the model (called when the model installs its commands).
void installSimLearnCommands(ValveSimModel &model);
