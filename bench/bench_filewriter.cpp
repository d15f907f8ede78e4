// Writes 360 000 lines (an hour of 10 ms samples, each a record row) through FileWriterEx and
// prints the time beside its bound.
#include "base/FileWriterEx.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kLines = 360000;
    constexpr double kBoundSeconds = 0.2;

    // Built beforehand, so the figure is the writer's own cost.
    QStringList lines;
    for (int i = 0; i < 1000; ++i) {
        lines << QStringLiteral("%1.%2    %3    %4    %5    %6")
                     .arg(i / 100, 18, 10, QLatin1Char('0'))
                     .arg(i % 1000, 3, 10, QLatin1Char('0'))
                     .arg(double(i % 101), 15, 'f', 2)
                     .arg(double((i * 7) % 101), 15, 'f', 2)
                     .arg(i * 0.013, 15, 'f', 3)
                     .arg(i * 0.017, 15, 'f', 3);
    }

    QTemporaryDir dir;
    FileWriterEx writer;
    QElapsedTimer timer;
    timer.start();
    bool ok = writer.open(dir.path(), QStringLiteral("bench.txt"));
    for (int i = 0; ok && i < kLines; ++i)
        ok = writer.writeLine(lines.at(i % lines.size()));
    ok = writer.close() && ok;
    const double seconds = timer.nsecsElapsed() / 1e9;

    const qint64 bytes = QFileInfo(dir.path() + QStringLiteral("/bench.txt")).size();
    std::printf("FileWriterEx: %d lines (%lld bytes) in %.3f s   bound %.1f s   ratio %.3f   %s%s\n", kLines,
                static_cast<long long>(bytes), seconds, kBoundSeconds, seconds / kBoundSeconds,
                seconds <= kBoundSeconds ? "OK" : "OVER", ok ? "" : "  WRITE FAILED");
    return ok ? 0 : 1;
}
