#pragma once

#include <QString>

// The hour-long periods of the automatic recording and the names of their files.
// Pure: times are passed in (ms since the epoch), so tests choose the clock.
namespace AutosavePeriod {

constexpr qint64 kPeriodMs = 3600000;

// "<base folder>/autosave", where the automatic records go.
QString folder();

// True when a sample recorded at now closes the period that began at periodStart:
// 10:59:59.999 still belongs to a period begun at 10:00:00.000, 11:00:00.000 does not.
bool isDue(qint64 periodStart, qint64 now);

// "yyyy-MM-dd-hh-mm-ss.txt" with the local time of the period's start.
QString fileName(qint64 periodStart);

// folder + "/" + fileName(periodStart).
QString filePath(const QString &folder, qint64 periodStart);

} // namespace AutosavePeriod
