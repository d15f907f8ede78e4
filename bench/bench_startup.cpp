// Time from starting the program to its window's first frame, beside a minimal Qt Quick window
// started the same way: each run is a new process (this executable in a child mode), timed from
// its start until it reports the first frame drawn. Bound: 150 ms to the main window's first frame.
// Run by hand: bench_startup [runs]
#include "app/BundledFonts.h"
#include "app/SceneGraphBackend.h"
#include "app/TypeRegistration.h"
#include "base/RSDebug.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr double kBoundMs = 150.0;
const char *const kMainMode = "--child-main-window";
const char *const kMinimalMode = "--child-minimal-window";

// A child: starts as main does and writes one line once the window's first frame is drawn.
int child(int argc, char **argv, bool mainWindow)
{
    if (mainWindow)
        BundledFonts::loadConfigAhead();
    SceneGraphBackend::selectDefault();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    std::optional<BundledFonts::Ahead> fonts;
    if (mainWindow)
        fonts.emplace();
    QQmlApplicationEngine engine;
    if (mainWindow) {
        engine.setUrlInterceptor(nullptr); // as main does
        registerAllTypes();
        RSDebug::openLogFile();
        qInstallMessageHandler(messageHandler);
        engine.load(QUrl(QStringLiteral("qrc:/ui/BaseWindow.qml")));
    } else {
        engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                        "Window { visible: true; width: 1024; height: 705; Rectangle { anchors.fill: parent } }\n");
    }
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        std::_Exit(0); // the time to tear down is not part of the start
    });
    return app.exec();
}

struct Stats
{
    double min = 0, median = 0, max = 0;
};

// Starts the child mode `runs` times and times each to its line; empty when a child fails.
std::vector<double> measure(const QString &self, const char *mode, int runs)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        process.start(self, {QString::fromLatin1(mode)});
        bool framed = false;
        while (!framed && process.waitForReadyRead(10000))
            framed = process.readAll().contains("frame");
        const double elapsed = timer.nsecsElapsed() / 1e6;
        process.waitForFinished(5000);
        if (!framed)
            return {};
        ms.push_back(elapsed);
    }
    return ms;
}

Stats statsOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], kMainMode) == 0 || std::strcmp(argv[i], kMinimalMode) == 0)
            return child(argc, argv, std::strcmp(argv[i], kMainMode) == 0);
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 9;
    // The children inherit a base folder and settings of their own, with the installed tables.
    TestEnvironment env;
    env.installConfig();
    const QString self = QCoreApplication::applicationFilePath();
    measure(self, kMinimalMode, 1); // warm up: libraries and fonts in the page cache
    measure(self, kMainMode, 1);
    const std::vector<double> minimal = measure(self, kMinimalMode, runs);
    const std::vector<double> window = measure(self, kMainMode, runs);
    if (minimal.empty() || window.empty()) {
        std::fprintf(stderr, "a child did not draw its first frame\n");
        return 1;
    }
    const Stats m = statsOf(minimal);
    const Stats w = statsOf(window);
    std::printf("start to first frame over %d runs, min / median / max (%s)\n", runs,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
    std::printf("  main window:          %6.1f / %6.1f / %6.1f ms   bound %.0f ms   ratio %.2f   %s\n", w.min, w.median,
                w.max, kBoundMs, w.median / kBoundMs, w.median <= kBoundMs ? "OK" : "OVER");
    std::printf("  minimal Qt Quick window: %6.1f / %6.1f / %6.1f ms   main window / minimal %.2f\n", m.min, m.median,
                m.max, w.median / m.median);
    return w.median <= kBoundMs ? 0 : 2;
}
