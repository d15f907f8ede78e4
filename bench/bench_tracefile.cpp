// Saves and opens an hour-long trace (360 000 rows, 100 lines a second) and changes the display
// order with that many rows, each through the model with a receiver of its rows, and prints each
// time beside its bound.
#include "fieldbus/InterfaceTraceDlgModel.h"
#include "support/ScriptedValve.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testProvider();
    constexpr int kRows = 360000;
    constexpr long long kBoundMs = 1000;

    InterfaceTraceDlgModel model;
    long long shown = 0;
    QObject::connect(&model, &InterfaceTraceDlgModel::signalEventReceived, &model,
                     [&](int, const QString &, const QString &interval, const QString &, const QString &) {
                         shown += interval.size();
                     });
    QObject::connect(&model, &InterfaceTraceDlgModel::signalEventClear, &model, [&] { shown = 0; });
    model.onCmdRecord(true);
    for (int i = 0; i < kRows; ++i)
        model.onValveRecevedTraceData(
            QStringLiteral("10 %1 %2").arg(i, 8, 16, QLatin1Char('0')).arg(i % 100001, 6, 10, QLatin1Char('0')));
    model.onCmdRecord(false);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.txt"));
    QElapsedTimer timer;

    timer.start();
    model.onCmdSaveFile(path);
    const long long saveMs = timer.elapsed();
    const bool saved = model.errMsg().isEmpty();

    timer.restart();
    model.onCmdOpenFile(path);
    const long long openMs = timer.elapsed();
    const bool opened = model.errMsg().isEmpty() && model.rows().size() == kRows;

    timer.restart();
    model.onCmdSetSortMode(1);
    const long long sortMs = timer.elapsed();

    // the figure, its bound and their ratio
    auto against = [](long long ms) {
        return QStringLiteral("%1 ms   bound %2 ms   ratio %3   %4")
            .arg(ms)
            .arg(kBoundMs)
            .arg(double(ms) / kBoundMs, 0, 'f', 3)
            .arg(ms <= kBoundMs ? QStringLiteral("OK") : QStringLiteral("OVER"));
    };
    std::printf("save %d rows (%lld bytes): %s%s\n", kRows, static_cast<long long>(QFileInfo(path).size()),
                qPrintable(against(saveMs)), saved ? "" : "  SAVE FAILED");
    std::printf("open %d rows: %s%s\n", int(model.rows().size()), qPrintable(against(openMs)),
                opened ? "" : "  OPEN FAILED");
    std::printf("change display order with %d rows: %s, %lld characters shown\n", kRows, qPrintable(against(sortMs)),
                shown);
    return saved && opened ? 0 : 1;
}
