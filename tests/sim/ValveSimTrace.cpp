#include "sim/ValveSimTrace.h"

#include "sim/ValveSimModel.h"

QByteArray simTraceLine(int intervalMs, int counter, const SimValveState &state)
{
    // A numbered request in, the valve's position out: each line tells which one it is.
    const QByteArray received = QByteArray::number(counter, 16).toUpper().rightJustified(8, '0');
    const QByteArray transmitted = QByteArray::number(state.position).rightJustified(6, '0');
    return QByteArray::number(intervalMs) + ' ' + received + ' ' + transmitted + "\r\n";
}
