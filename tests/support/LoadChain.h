#pragma once

#include <QByteArrayList>
#include <QList>
#include <QStringList>

class QSignalSpy;

// The provider's load as the valve sees it: one copy of the chain for every test.
namespace LoadChain {

// The 31 reads of a complete load, in order: identity, sensors, display, the controller block
// ("i:02A04" ... "i:02Z00", 16 reads from index 8), the set points and "i:69" (from index 24).
const QByteArrayList &lines();
QStringList commands();
// The progress a complete load reports: 1 to 32, then 32 once more as it completes.
QList<int> fullProgress();
// The values a spy on signalEventChangedLoadProgress caught, in order.
QList<int> progress(const QSignalSpy &spy);

} // namespace LoadChain
