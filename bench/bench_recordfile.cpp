// Writes and reads an hour-long record (360 000 rows, one per 10 ms poll) and prints each time
// beside its bound and the ratio. Bounds: a whole save well under 2 s; the read is part of the
// read to the chart, which has 250 ms.
#include "record/RecordFileReader.h"
#include "record/RecordFileWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRows = 360000;
    constexpr qint64 kWriteBoundMs = 2000;
    constexpr qint64 kReadBoundMs = 250;

    RecordData d;
    d.header.version = QStringLiteral("bench");
    d.header.saveTime = QDateTime::currentDateTime();
    d.header.posResolution = 1000;
    d.header.pressureDpUnit = 0; // Pa: the conversion runs on every value
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    for (qint64 i = 0; i < kRows; ++i) {
        d.columns.append(t0 + i * 10, (i * 37) % 100001, (i * 11) % 100001, (i * 7919) % 1000001,
                         (i * 104729) % 1000001);
    }

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/bench.txt");

    QElapsedTimer timer;
    timer.start();
    const bool saved = RecordFileWriter::save(path, d);
    const qint64 writeMs = timer.elapsed();

    timer.restart();
    const RecordFileReader::Result r = RecordFileReader::readFile(path);
    const qint64 readMs = timer.elapsed();

    std::printf("write %d rows (%lld bytes): %lld ms   bound %lld ms   ratio %.3f%s\n", kRows,
                static_cast<long long>(QFileInfo(path).size()), static_cast<long long>(writeMs),
                static_cast<long long>(kWriteBoundMs), double(writeMs) / kWriteBoundMs, saved ? "" : "  SAVE FAILED");
    std::printf("read  %d rows: %lld ms   bound %lld ms   ratio %.3f%s\n", r.rowCount(), static_cast<long long>(readMs),
                static_cast<long long>(kReadBoundMs), double(readMs) / kReadBoundMs,
                r.error.isEmpty() && r.rowCount() == kRows ? "" : "  READ FAILED");
    return saved && r.error.isEmpty() && r.rowCount() == kRows ? 0 : 1;
}
