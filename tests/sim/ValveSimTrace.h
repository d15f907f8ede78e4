#pragma once

#include <QByteArray>

struct SimValveState;

// One trace line as the valve sends it in trace mode: the interval in milliseconds, the data
// received and the data transmitted on its interface, separated by single blanks, with CR LF.
QByteArray simTraceLine(int intervalMs, int counter, const SimValveState &state);
