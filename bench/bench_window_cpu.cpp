// The CPU that the main window costs while it is connected and polling: started as main starts it
// (scene graph choice, types, log), connected through the device search as a user does, then
// measured for a number of seconds (first argument, default 60). Run by bench/window_cpu.sh,
// which starts valve-sim and names its port in VALVE_EXTRA_PORTS.
#include "app/SceneGraphBackend.h"
#include "app/TypeRegistration.h"
#include "base/RSDebug.h"
#include "command/ValveSProvider.h"
#include "mainwindow/QmlCoreModel.h"
#include "mainwindow/SearchDeviceDlgModel.h"
#include "qmlkit/QmlKitFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>

using namespace QmlKit;

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// Runs the event loop until done() holds or timeoutMs pass.
bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

// The search list's row of the port once the valve on it has answered, or -1.
int answeredRow(SearchDeviceDlgModel *search, const QString &port)
{
    for (int i = 0; i < search->onCommandGetPortListCount(); ++i) {
        if (search->onCommandGetPortName(i) == port && search->onCommandIsReady(i))
            return i;
    }
    return -1;
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_window_cpu: %s\n", what);
    return 1;
}

// Connects the window to the valve on port as a user does, then measures; 0 when the figure
// meets its goal.
int connectAndMeasure(double seconds, const QString &port, const QString &sceneGraph)
{
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/ui/BaseWindow.qml")));
    auto *window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (!window || !QTest::qWaitForWindowExposed(window))
        return fail("the main window did not show");
    auto *core = qobject_cast<QmlCoreModel *>(findAny(window, QStringLiteral("coreModel")));

    // The device search opens by itself, once the first frame is up; a double-click on the valve's
    // row connects.
    QPointer<QQuickWindow> search;
    waitFor(
        [&] {
            search = qobject_cast<QQuickWindow *>(findAny(window, QStringLiteral("searchDeviceDlg")));
            return !search.isNull();
        },
        20000);
    auto *searchModel =
        search ? qobject_cast<SearchDeviceDlgModel *>(findAny(search, QStringLiteral("model"))) : nullptr;
    if (!core || !searchModel || !waitFor([&] { return answeredRow(searchModel, port) >= 0; }, 20000))
        return fail("the device search did not find the valve");
    const QString rowName = QStringLiteral("port") + QString::number(answeredRow(searchModel, port));
    QQuickItem *row = nullptr;
    waitFor([&] { return (row = qobject_cast<QQuickItem *>(findAny(search, rowName))) != nullptr; }, 5000);
    if (!row || !QTest::qWaitForWindowExposed(search))
        return fail("the valve's row did not show");
    QTest::mouseDClick(search, Qt::LeftButton, Qt::NoModifier,
                       row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
    if (!waitFor([&] { return search.isNull() && core->property("mLoadProgress").toInt() == 100; }, 30000))
        return fail("connecting and loading did not complete");

    int polls = 0;
    QObject::connect(core, &QmlCoreModel::signalEventAddGraphPoint, [&polls]() { ++polls; });
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    QTest::qWait(int(seconds * 1000));
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = wall.nsecsElapsed() / 1e9;

    const double share = 100.0 * cpu / elapsed;
    constexpr double kBoundPercent = 20.0;
    std::printf("connected window, %.1f s: %.1f %% of one core   bound < %.0f %%   ratio %.2f   %s; %d status polls "
                "(%.1f per second); %s; platform %s\n",
                elapsed, share, kBoundPercent, share / kBoundPercent, share < kBoundPercent ? "OK" : "OVER", polls,
                polls / elapsed, qPrintable(sceneGraph), qPrintable(QGuiApplication::platformName()));
    return share < kBoundPercent && polls > 0 ? 0 : 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const QString sceneGraph = SceneGraphBackend::selectDefault();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    const QString port = qEnvironmentVariable("VALVE_EXTRA_PORTS").split(':').first();
    if (port.isEmpty())
        return fail("set VALVE_EXTRA_PORTS to the simulated valve's device path");

    registerAllTypes();
    RSDebug::openLogFile();
    qInstallMessageHandler(messageHandler);
    const int code = connectAndMeasure(seconds, port, sceneGraph);
    ValveSProvider::getInstance()->stop();
    qInstallMessageHandler(nullptr);
    RSDebug::closeLogFile();
    return code;
}
