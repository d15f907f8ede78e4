#include "SimWindowFixture.h"
#include "app/TypeRegistration.h"
#include "base/AppPaths.h"
#include "chart/RChartView.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJSValue>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// The program's main window, registered as main registers it, against a simulated valve.
// With VALVE_SCREENSHOT naming a file, screenshot() connects to the valve named by
// VALVE_EXTRA_PORTS (a valve-sim started by hand) and saves a picture of the window there.

using SimWindowFixture::press;

class TestMainWindowSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    SimWindowFixture::Window mSim;
    QQuickWindow *&mWindow = mSim.window;
    QObject *&mCore = mSim.core;

    void connectThroughSearch(const QString &port) { mSim.connectThroughSearch(port); }
    void switchToLocal() { mSim.switchToLocal(); }

    // Types a position in shown units into the position panel, as the user does.
    void typePosition(double shown)
    {
        QObject *input = findAny(mWindow, "cmdPosInput");
        QVERIFY(input);
        QTRY_VERIFY(input->property("enabled").toBool());
        input->property("textField").value<QObject *>()->setProperty("text", QString::number(shown));
        QVERIFY(QMetaObject::invokeMethod(input, "commit"));
    }

    void tearDown() { mSim.tearDown(); }

private slots:
    void initTestCase() { SimWindowFixture::initTestCase(mEnv); }

    void cleanup() { mSim.cleanup(); }

    // The whole road: search, connect, load, live points in the chart, and the panels' commands
    // arriving at the valve as command lines.
    void searchConnectLoadAndCommand()
    {
        ValveSimulator sim;
        QVERIFY(sim.start());
        const QString port = sim.devicePath();
        qputenv("VALVE_EXTRA_PORTS", QFile::encodeName(port));
        connectThroughSearch(port);
        if (QTest::currentTestFailed())
            return;

        auto *chart = qobject_cast<RChartView *>(findAny(mWindow, "chartView"));
        QVERIFY(chart);
        QTRY_VERIFY_WITH_TIMEOUT(chart->liveRing().count() >= 5, 10000);
        QCOMPARE(findAny(mWindow, "statusText")->property("text").toString(), QString("status : connect"));
        // The valve leaving its initial mode loads once more; then the bar goes.
        QTRY_VERIFY_WITH_TIMEOUT(!findAny(mWindow, "loadBar")->property("visible").toBool(), 20000);

        switchToLocal();
        if (QTest::currentTestFailed())
            return;
        auto sent = [&](const QByteArray &line) { return sim.requests().contains(line); };
        press(findAny(mWindow, "openButton"));
        QTRY_VERIFY_WITH_TIMEOUT(sent("O:"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mCore->property("mIsOpen").toBool(), 10000);
        press(findAny(mWindow, "closeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(sent("C:"), 5000);

        // Half of the shown range is raw 50000, whatever the valve's resolution.
        const double resolution = mCore->property("mPosResolution").toDouble();
        typePosition(resolution / 2);
        QTRY_VERIFY_WITH_TIMEOUT(sent("R:050000"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(mCore->property("mTargetPos").toLongLong(), 50000LL, 10000);

        // Closing the window during a manual recording leaves the record in the base folder.
        const QDir base(AppPaths::baseDir());
        const QStringList before = base.entryList({"*.txt"}, QDir::Files);
        press(findAny(mWindow, "recordButton"));
        QTRY_VERIFY_WITH_TIMEOUT(mCore->property("mRecordTime").toLongLong() > 200, 10000);
        mWindow->close();
        tearDown();
        const QStringList after = base.entryList({"*.txt"}, QDir::Files);
        QCOMPARE(after.size(), before.size() + 1);
        QString written;
        for (const QString &name : after) {
            if (!before.contains(name))
                written = name;
        }
        QVERIFY2(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}-\\d{2}-\\d{2}-\\d{2}\\.txt$").match(written).hasMatch(),
                 qPrintable(written));
        QFile record(base.filePath(written));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QVERIFY(record.size() > 100);

        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    // For scripts/screenshot.sh: a picture of the window with a valve connected and moving.
    void screenshot()
    {
        const QString target = qEnvironmentVariable("VALVE_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("set VALVE_SCREENSHOT (and VALVE_EXTRA_PORTS) to take the picture");
        const QString port = qEnvironmentVariable("VALVE_EXTRA_PORTS").split(':').first();
        QVERIFY(!port.isEmpty());
        connectThroughSearch(port);
        if (QTest::currentTestFailed())
            return;
        switchToLocal();
        if (QTest::currentTestFailed())
            return;
        const double resolution = mCore->property("mPosResolution").toDouble();
        auto *chart = qobject_cast<RChartView *>(findAny(mWindow, "chartView"));
        for (double share : {0.2, 0.7, 0.4, 0.9, 0.6}) {
            typePosition(resolution * share);
            const int before = chart->liveRing().count();
            QTRY_VERIFY_WITH_TIMEOUT(chart->liveRing().count() >= before + 350, 30000);
        }
        QTest::qWait(300); // one more redraw tick of the chart
        // The access lamp pulses; take the picture while it is lit.
        QObject *lamp = findAny(mWindow, "localIndicator");
        QTRY_VERIFY(lamp->property("opacity").toReal() > 0.9);
        // The offscreen screen keeps each window's backing store, the software renderer's picture.
        const QImage picture = mWindow->screen()->grabWindow(mWindow->winId()).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY2(picture.save(target), qPrintable(target));
    }
};

QTEST_MAIN(TestMainWindowSim)
#include "tst_mainwindow_sim.moc"
