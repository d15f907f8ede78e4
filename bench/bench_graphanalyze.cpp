// Reads an hour-long record (360 000 rows, one per 10 ms poll) into the graph analysis model and
// a built chart, and prints the time beside the bound (250 ms for an hour's record read to the
// chart) and the ratio; then the first draw of what was loaded.
// Two traces: a valve at work, and values that jump over the whole axis at every row.
#include "chart/RChartGraph.h"
#include "chart/RChartView.h"
#include "mainwindow/GraphAnalyzeDlgModel.h"
#include "record/RecordFileWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRows = 360000;
constexpr qint64 kBoundMs = 250;

struct Sample
{
    qint64 pos, posTarget, pressure, pressureTarget;
};

// A valve at work: set points that step every 20 s, actual values that follow with a lag, noise.
Sample typicalTrace(qint64 i)
{
    static double pos = 0, pressure = 0;
    const int phase = int(i / 2000) % 4;
    const double posTarget = 20000.0 + 20000.0 * phase;
    const double pressureTarget = 100000.0 + 150000.0 * ((phase + 1) % 4);
    pos += (posTarget - pos) * 0.01;
    pressure += (pressureTarget - pressure) * 0.004;
    const double noise = ((i * 7919) % 1000) / 1000.0 - 0.5;
    return {qint64(pos + 200 * noise), qint64(posTarget), qint64(pressure + 1500 * noise), qint64(pressureTarget)};
}

// Stress case: values that jump over the whole axis from row to row.
Sample noiseTrace(qint64 i)
{
    return {(i * 37) % 100001, (i * 11) % 100001, (i * 7919) % 1000001, (i * 104729) % 1000001};
}

bool run(const char *name, const std::function<Sample(qint64)> &trace, const QString &folder)
{
    RecordData d;
    d.header.version = QStringLiteral("bench");
    d.header.saveTime = QDateTime::currentDateTime();
    d.header.posResolution = 1000;
    d.header.pressureDpUnit = 0; // Pa
    const qint64 t0 = QDateTime::currentMSecsSinceEpoch();
    for (qint64 i = 0; i < kRows; ++i) {
        const Sample s = trace(i);
        d.columns.append(t0 + i * 10, s.pos, s.posTarget, s.pressure, s.pressureTarget);
    }
    const QString path = folder + QStringLiteral("/") + QLatin1String(name) + QStringLiteral(".txt");
    if (!RecordFileWriter::save(path, d)) {
        std::printf("could not write %s\n", qPrintable(path));
        return false;
    }

    // The dialog's chart as the dialog builds it.
    RChartView chart;
    chart.setWidth(1080);
    chart.setHeight(560);
    chart.setYAxis01Precision(8);
    chart.setYAxis02Precision(8);
    chart.setYAxis01LogDecades(5);
    chart.setYAxis02LogDecades(5);
    chart.onCommandInit(QStringLiteral("DejaVu Sans"), 8, QStringLiteral("#0000FF"), QStringLiteral("#ED1C24"), false,
                        true, false, false, true, true, true, true);
    GraphAnalyzeDlgModel model;

    QElapsedTimer timer;
    timer.start();
    const QString error = model.onCommandLoadFromFile(path, &chart);
    const qint64 loadMs = timer.elapsed();
    timer.restart();
    chart.onCommandUpdate();
    const qint64 drawMs = timer.elapsed();

    const bool ok = error.isEmpty() && chart.graph(RChartView::GraphY01)->data()->size() == kRows;
    std::printf("%-8s read %d rows into model and chart: %5lld ms   bound %lld ms   ratio %.3f%s\n", name, kRows,
                static_cast<long long>(loadMs), static_cast<long long>(kBoundMs), double(loadMs) / kBoundMs,
                ok ? "" : "  LOAD FAILED");
    std::printf("%-8s then the first draw:                %5lld ms (together %lld ms)\n", name,
                static_cast<long long>(drawMs), static_cast<long long>(loadMs + drawMs));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    // runs headless like the tests, with the software rasteriser the goal is measured on
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const bool typical = run("typical", typicalTrace, dir.path());
    const bool noise = run("noise", noiseTrace, dir.path());
    return typical && noise ? 0 : 1;
}
