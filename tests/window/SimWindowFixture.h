#pragma once

// The program's real main window against a simulated valve: started as main starts it, the
// valve picked in the device search, the load awaited. One connection per test process: the
// provider's services start once.

#include "app/TypeRegistration.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace SimWindowFixture {

// The device search's row of that port once it answers, or -1.
inline int readyRow(QObject *listModel, const QString &port)
{
    const int count = listModel->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        const QJSValue r = QmlKit::listRow(listModel, i);
        if (r.property("portName").toString() == port && r.property("isReady").toBool())
            return i;
    }
    return -1;
}

// What the device search has done since the record was made: its passes as the provider relays
// them, and the starts and stops it was sent.
class SearchRecord
{
public:
    SearchRecord()
    {
        ValveSProvider *p = ValveSProvider::getInstance();
        mClock.start();
        QObject::connect(p, &ValveSProvider::signalEventSearchedDevice, &mContext, [this](const QStringList &list) {
            ++mPasses;
            mLastMs = mClock.elapsed();
            mLast = list;
        });
        QObject::connect(p, &ValveSProvider::signalCommandSearch, &mContext, [this] { ++mStarts; });
        QObject::connect(p, &ValveSProvider::signalCommandSearchStop, &mContext, [this] { ++mStops; });
    }

    QString describe(const QString &port) const
    {
        return QStringLiteral(
                   "no ready row for %1 %2 ms after the window started: %3 search passes (the last at %4 ms: %5), "
                   "%6 starts and %7 stops of the search, provider %8, %9 worker threads left behind")
            .arg(port)
            .arg(mClock.elapsed())
            .arg(mPasses)
            .arg(mLastMs)
            .arg(mLast.isEmpty() ? QStringLiteral("nothing") : mLast.join(QLatin1Char(' ')))
            .arg(mStarts)
            .arg(mStops)
            .arg(ValveSProvider::getInstance()->isRunning() ? QStringLiteral("running") : QStringLiteral("stopped"))
            .arg(ValveSProvider::getInstance()->abandonedThreads().size());
    }

private:
    QObject mContext;
    QElapsedTimer mClock;
    int mPasses = 0;
    qint64 mLastMs = -1;
    QStringList mLast;
    int mStarts = 0;
    int mStops = 0;
};

inline void press(QObject *button)
{
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());
    QVERIFY(QMetaObject::invokeMethod(button, "click"));
}

struct Window
{
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QObject *core = nullptr;

    // Starts the window, picks the port in the device search and waits for the full load.
    void connectThroughSearch(const QString &port)
    {
        using QmlKit::findAny;
        SearchRecord record;
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->load(QUrl("qrc:/ui/BaseWindow.qml"));
        QCOMPARE(engine->rootObjects().size(), 1);
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        core = findAny(window, "coreModel");
        QVERIFY(core);

        // The search opens by itself once the window has drawn its first frame.
        QPointer<QQuickWindow> search;
        QTRY_VERIFY((search = qobject_cast<QQuickWindow *>(findAny(window, "searchDeviceDlg"))));
        QObject *listModel = findAny(search, "listModel");
        QVERIFY(listModel);
        // One pass lists the valve (a pass comes about every 1.3 s while the link is down); when
        // none does, the failure says what the search did meanwhile.
        QTRY_VERIFY2_WITH_TIMEOUT(readyRow(listModel, port) >= 0, qPrintable(record.describe(port)), 15000);
        const QString rowName = "port" + QString::number(readyRow(listModel, port));
        QTRY_VERIFY(findAny(search, rowName));
        auto *rowItem = qobject_cast<QQuickItem *>(findAny(search, rowName));
        QVERIFY(QTest::qWaitForWindowExposed(search));
        const QPoint centre = rowItem->mapToScene(QPointF(rowItem->width() / 2, rowItem->height() / 2)).toPoint();
        QTest::mouseDClick(search, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(search.isNull());

        QTRY_VERIFY_WITH_TIMEOUT(core->property("mIsValveConnect").toBool(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(core->property("mLoadProgress").toInt(), 100, 20000);
    }

    // Starts the simulated valve, lists its port and connects the window to it.
    bool startAndConnect(ValveSimulator &sim)
    {
        if (!sim.start()) {
            QTest::qFail("the simulated valve did not start", __FILE__, __LINE__);
            return false;
        }
        qputenv("VALVE_EXTRA_PORTS", QFile::encodeName(sim.devicePath()));
        connectThroughSearch(sim.devicePath());
        return !QTest::currentTestFailed();
    }

    // "LOCAL mode" in the change-access dialog open below parent.
    static void chooseLocal(QObject *parent)
    {
        using QmlKit::findAny;
        QObject *dlg = nullptr;
        QTRY_VERIFY((dlg = findAny(parent, "changeAccessDlg")) != nullptr);
        QObject *local = findAny(dlg, "localModeButton");
        QTRY_VERIFY_WITH_TIMEOUT(local->property("enabled").toBool(), 10000);
        press(local);
    }

    // "Local", then the change-access dialog's "LOCAL mode", until the valve reports local access.
    void switchToLocal()
    {
        using QmlKit::findAny;
        press(findAny(window, "localButton"));
        chooseLocal(window);
        QTRY_COMPARE_WITH_TIMEOUT(core->property("mAccess").toInt(), int(ValveEnumDef::ACCESS_LOCAL), 10000);
        QTRY_VERIFY(findAny(window, "changeAccessDlg") == nullptr);
    }

    // Clicks the navigation entry once it is enabled and waits for the dialog it opens; null (and
    // the test failed) when either does not come.
    QObject *openEntry(const char *entry, const QString &dialogName)
    {
        using QmlKit::findAny;
        QObject *navigation = findAny(window, "navigationPanel");
        QObject *dlg = nullptr;
        [&] {
            QTRY_VERIFY(findAny(navigation, entry)->property("enabled").toBool());
            QVERIFY(QMetaObject::invokeMethod(navigation, entry));
            QTRY_VERIFY((dlg = findAny(window, dialogName)) != nullptr);
        }();
        return dlg;
    }

    void tearDown()
    {
        engine.reset();
        window = nullptr;
        core = nullptr;
        QmlKit::settle();
    }

    // After each test: the window gone, the services stopped, and not one QML warning.
    void cleanup()
    {
        tearDown();
        ValveSProvider::getInstance()->stop();
        // The stopped link reports nothing more; the next test's window must see its own link come up.
        ValveSProvider::getInstance()->onChangedIsConnecting(false, false);
        QVERIFY(QmlKit::releasePictureCaches());
        QVERIFY2(QmlKit::warnings().isEmpty(), qPrintable(QmlKit::warnings().join('\n')));
        QmlKit::warnings().clear();
    }
};

// Before the first test: the config tables, the types as main registers them, the warnings.
inline void initTestCase(const TestEnvironment &env)
{
    env.installConfig();
    registerAllTypes();
    QmlKit::installWarningCollector();
}

} // namespace SimWindowFixture
