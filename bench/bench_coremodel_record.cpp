// Records one hour of status samples at 100 per second through the main window model, saves
// the record and prints how long the save takes and the longest the GUI thread was held up
// meanwhile (the largest gap between ticks of a 1 ms timer), each beside its bound and the ratio.
// Bounds: the whole save well under 2 s, the GUI thread never held up more than 50 ms.
#include "command/CoreService.h"
#include "command/ValveSProvider.h"
#include "mainwindow/QmlCoreModel.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerValveResponseMetaTypes();
    TestEnvironment env;
    env.installConfig();
    constexpr int kRows = 360000;
    constexpr qint64 kSaveBoundMs = 2000;
    constexpr qint64 kBlockBoundMs = 50;

    qint64 clock = QDateTime::currentMSecsSinceEpoch();
    QmlCoreModel model;
    model.setClockForTest([&clock]() { return clock; });
    {
        QEventLoop started;
        QObject::connect(CoreService::getInstance(), &CoreService::signalEventStarted, &started, &QEventLoop::quit);
        QTimer::singleShot(5000, &started, &QEventLoop::quit);
        if (!CoreService::getInstance()->isStarted())
            started.exec();
    }
    // Samples come from here, not from a valve.
    ValveSProvider *provider = ValveSProvider::getInstance();
    provider->stop();

    QElapsedTimer timer;
    timer.start();
    model.onCommandClickRecord();
    ValveResponseValveStatusDto dto;
    dto.mIsSucc = true;
    for (qint64 i = 0; i < kRows; ++i) {
        clock += 10;
        dto.mTime = QDateTime::fromMSecsSinceEpoch(clock);
        dto.mCurrPosition = (i * 37) % 100001;
        dto.mTargetPosition = (i * 11) % 100001;
        dto.mCurrPressure = (i * 7919) % 1000001;
        dto.mTargetPressure = (i * 104729) % 1000001;
        emit provider->signalEventReadedValveStatus(dto);
    }
    model.onCommandClickRecord();
    const qint64 recordMs = timer.elapsed();

    const QString path = env.baseDir() + QStringLiteral("/bench_record.txt");
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&]() { longestGap = std::max(longestGap, sinceTick.restart()); });

    bool ok = false;
    QEventLoop done;
    QObject::connect(&model, &QmlCoreModel::signalEventRecordSaved, [&](const QString &, bool saved) {
        ok = saved;
        done.quit();
    });

    ticker.start();
    sinceTick.start();
    timer.restart();
    model.onCommandSaveRecordData(path);
    const qint64 callMs = timer.elapsed();
    longestGap = std::max(longestGap, callMs);
    done.exec();
    const qint64 saveMs = timer.elapsed();
    ticker.stop();

    std::printf("record %d samples: %lld ms\n", kRows, static_cast<long long>(recordMs));
    std::printf("save %d rows (%lld bytes): %lld ms   bound %lld ms   ratio %.3f%s\n", kRows,
                static_cast<long long>(QFileInfo(path).size()), static_cast<long long>(saveMs),
                static_cast<long long>(kSaveBoundMs), double(saveMs) / kSaveBoundMs, ok ? "" : "  SAVE FAILED");
    std::printf("GUI thread longest block during the save: %lld ms   bound %lld ms   ratio %.3f\n",
                static_cast<long long>(longestGap), static_cast<long long>(kBlockBoundMs),
                double(longestGap) / kBlockBoundMs);
    return ok ? 0 : 1;
}
