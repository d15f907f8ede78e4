#pragma once

// Small helpers shared by the link tests: a recorder of the worker's reports (in the order they
// arrive in the test thread) and a worker running in its own thread as the provider runs it.

#include "link/ValveASyncWorker.h"
#include "link/ValveResponseDto.h"
#include "sim/ValveSimulator.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <atomic>
#include <functional>

// Records every report of one worker as text, in arrival order:
// "conn:1,0", "reply:x:10:succ|refused|fail", "result:1", "search:<entries joined by |>", "trace:<line>", "fw:1".
class LinkRecorder : public QObject
{
public:
    explicit LinkRecorder(ValveASyncWorker *worker, QObject *parent = nullptr) : QObject(parent)
    {
        connect(
            worker, &ValveASyncWorker::signalEventChangedIsConnecting, this,
            [this](bool v, bool r) { events << QStringLiteral("conn:%1,%2").arg(int(v)).arg(int(r)); },
            Qt::QueuedConnection);
        connect(
            worker, &ValveASyncWorker::signalEventResponseData, this,
            [this](ValveResponseDto d) {
                replies << d;
                events << QStringLiteral("reply:%1:%2")
                              .arg(d.mCommand,
                                   d.mIsSucc       ? "succ"
                                       : d.mIsFail ? "fail"
                                                   : "refused");
            },
            Qt::QueuedConnection);
        connect(
            worker, &ValveASyncWorker::signalResultConnect, this,
            [this](bool ok, QString info) {
                lastConnectionInfo = info;
                events << QStringLiteral("result:%1").arg(int(ok));
            },
            Qt::QueuedConnection);
        connect(
            worker, &ValveASyncWorker::signalEventSearchedDevice, this,
            [this](QStringList list) {
                searches << list;
                events << QStringLiteral("search:%1").arg(list.join('|'));
            },
            Qt::QueuedConnection);
        connect(
            worker, &ValveASyncWorker::signalEventTrace, this,
            [this](QString line) {
                traces << line;
                events << QStringLiteral("trace:%1").arg(line);
            },
            Qt::QueuedConnection);
        connect(
            worker, &ValveASyncWorker::signalResultReadyFirmwareUpdate, this,
            [this](bool ok) { events << QStringLiteral("fw:%1").arg(int(ok)); }, Qt::QueuedConnection);
    }

    QStringList filtered(const QString &prefix) const
    {
        QStringList out;
        for (const QString &e : events)
            if (e.startsWith(prefix))
                out << e;
        return out;
    }
    // Link-state reports only.
    QStringList links() const { return filtered(QStringLiteral("conn:")); }
    QString lastLink() const { return links().value(links().size() - 1); }
    QString lastEvent() const { return events.value(events.size() - 1); }
    int countOf(const QString &event) const { return events.count(event); }

    QStringList events;
    QList<ValveResponseDto> replies;
    QList<QStringList> searches;
    QStringList traces;
    QString lastConnectionInfo;
};

// A clock the test moves by hand; read from the worker thread.
struct ManualClock
{
    std::atomic<qint64> ms {1000000};
    std::function<qint64()> fn()
    {
        return [this] { return ms.load(); };
    }
};

// The worker in a thread of its own, created, moved and deleted as the provider does it.
class WorkerThread
{
public:
    explicit WorkerThread(std::function<qint64()> clock = {})
    {
        worker = new ValveASyncWorker();
        if (clock)
            worker->setClockForTest(std::move(clock));
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, worker, &ValveASyncWorker::onStart);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        recorder = new LinkRecorder(worker);
        thread.start();
    }
    ~WorkerThread()
    {
        thread.quit();
        thread.wait();
        delete recorder;
    }

    // Queues a slot call as a signal from the provider would.
    template<typename... Args> void call(const char *slot, Args... args)
    {
        QMetaObject::invokeMethod(worker, slot, Qt::QueuedConnection, args...);
    }
    void connectTo(const QString &path)
    {
        call("onCommandConnect", Q_ARG(int, ValveConnection::kConnectSerial), Q_ARG(QString, path));
    }
    void request(const ValveRequestDto &dto) { call("onCommandRequest", Q_ARG(ValveRequestDto, dto)); }
    void setMonitoring(qlonglong cycle, const ValveRequestDto &dto)
    {
        call("onCommandSetMonitoringCycle", Q_ARG(qlonglong, cycle), Q_ARG(ValveRequestDto, dto));
    }

    // Runs fn in the worker's thread between two of its events and returns its result.
    template<typename F> auto inWorker(F fn)
    {
        decltype(fn()) result {};
        QMetaObject::invokeMethod(
            worker, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    int pollInterval()
    {
        return inWorker([this] { return worker->pollIntervalMs(); });
    }
    // The barrier before asserting that nothing came of what the valve sent: waits until the worker
    // has read every byte off the line and finished the event that took them, then delivers the
    // reports it made until then.
    bool consumed(const ValveSimulator &sim)
    {
        if (!QTest::qWaitFor([&] { return sim.drained(); }))
            return false;
        inWorker([] { return true; });
        QCoreApplication::sendPostedEvents(recorder);
        return true;
    }
    // The barrier before asserting what the poll ticks did not do: `count` more ticks have run.
    bool ticked(int count)
    {
        const int until = inWorker([this] { return worker->tickCount(); }) + count;
        if (!QTest::qWaitFor([&] { return inWorker([this] { return worker->tickCount(); }) >= until; }))
            return false;
        QCoreApplication::sendPostedEvents(recorder);
        return true;
    }

    QThread thread;
    ValveASyncWorker *worker = nullptr;
    LinkRecorder *recorder = nullptr;
};

// A simulated valve and a worker in its thread that is asked to connect to it: where most
// worker tests start. Set the valve's knobs before start() where the first exchange needs them.
struct SimLink
{
    explicit SimLink(std::function<qint64()> clock = {}) : worker(std::move(clock)) { }

    // Starts the valve and queues the connect; false when the valve could not start.
    bool start()
    {
        if (!sim.start())
            return false;
        worker.connectTo(sim.devicePath());
        return true;
    }

    ValveSimulator sim;
    WorkerThread worker;
    LinkRecorder &rec = *worker.recorder;
};

inline ValveRequestDto makeRequest(const QString &cmd, const QString &prefix, int len, QObject *provider = nullptr)
{
    return ValveRequestDto(provider, nullptr, nullptr, cmd, prefix, len, 0, nullptr);
}

inline ValveRequestDto statusRequest(QObject *provider)
{
    return makeRequest(QStringLiteral("x:10"), QStringLiteral("x:10"), 37, provider);
}
