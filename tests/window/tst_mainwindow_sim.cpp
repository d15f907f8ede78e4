#include "SimWindowFixture.h"
#include "base/AppPaths.h"
#include "base/QmlEnumDef.h"
#include "chart/RChartPlot.h"
#include "chart/RChartView.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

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

    // Types a position in shown units into the position panel, as the user does.
    void typePosition(double shown)
    {
        QObject *input = findAny(mSim.window, "cmdPosInput");
        QVERIFY(input);
        QTRY_VERIFY(input->property("enabled").toBool());
        input->property("textField").value<QObject *>()->setProperty("text", QString::number(shown));
        QVERIFY(QMetaObject::invokeMethod(input, "commit"));
    }

    // A learn run from the control panel's "Learn" to its result, and the learned table read
    // from the valve in its dialog, as the user does it; the valve is connected and local.
    void learnFromTheWindow(ValveSimulator &sim)
    {
        sim.withState([](SimValveState &s) { s.learn.runMs = 800; });
        QObject *learnButton = findAny(mSim.window, "learnButton");
        QTRY_VERIFY_WITH_TIMEOUT(learnButton->property("enabled").toBool(), 10000);
        press(learnButton);
        QObject *dlg = mSim.window->property("controlLearnDlg").value<QObject *>();
        QVERIFY(dlg && dlg->property("visible").toBool());
        QObject *start = findAny(dlg, "startLearnButton");
        QTRY_VERIFY_WITH_TIMEOUT(start->property("enabled").toBool(), 10000);
        // Half the sensor's full scale (1000 Torr).
        QObject *limit = findAny(dlg, "limitInput");
        limit->property("textField").value<QObject *>()->setProperty("text", "500");
        press(start);
        QTRY_VERIFY_WITH_TIMEOUT(mSim.window->property("isLearnRunning").toBool(), 10000);
        QVERIFY(sim.requests().contains("L:00500000"));
        QTRY_VERIFY_WITH_TIMEOUT(findAny(dlg, "resultRow")->property("visible").toBool(), 10000);
        QCOMPARE(findAny(dlg, "resultText")->property("text").toString(), QStringLiteral("Learn completed"));
        QVERIFY(!mSim.window->property("isLearnRunning").toBool());
        QMetaObject::invokeMethod(dlg, "close");
        QTRY_VERIFY(findAny(dlg, "readyPanel")->property("visible").toBool());

        QObject *params = mSim.openEntry("clickPressureCtrlLearnParam", "pressureCtrlLearnParamDlg");
        QVERIFY(params);
        press(findAny(params, "readControllerButton"));
        QObject *writeFile = findAny(params, "writeFileButton");
        QTRY_VERIFY_WITH_TIMEOUT(writeFile->property("enabled").toBool(), 60000);
        QCOMPARE(sim.requests().count("u:103"), 1);
        QCOMPARE(params->property("graph").value<QObject *>()->property("markIndex").toInt(), 20);
        QMetaObject::invokeMethod(params, "close");
        QTRY_VERIFY(findAny(mSim.window, "pressureCtrlLearnParamDlg") == nullptr);
    }

    // A sequence started from the sequencer dialog goes on after the dialog is hidden, until
    // its cycles are done, every step answered by the valve.
    void runSequenceHidden(ValveSimulator &sim)
    {
        QVERIFY(QMetaObject::invokeMethod(findAny(mSim.window, "clickToolSequencer"), "clicked"));
        QPointer<QObject> dlg = findAny(mSim.window, "sequencerDlg");
        QVERIFY(dlg);
        QTRY_VERIFY(dlg->property("visible").toBool());
        auto *seq = qobject_cast<SequencerDlgModel *>(dlg->property("model").value<QObject *>());
        QVERIFY(seq);
        // An open step after the close step the dialog starts with.
        QVERIFY(QMetaObject::invokeMethod(dlg, "insertRow", Q_ARG(QVariant, 1),
                                          Q_ARG(QVariant, int(QmlEnumDef::SEQ_TYPE_OPEN))));
        QCOMPARE(seq->items().size(), 2);
        for (SeqTestItemModel *step : seq->items())
            step->onCommandSetDelayMSec(50);
        seq->onCommandSetTargetCycles(2);
        const int before = sim.requests().size();

        press(findAny(dlg, "runButton"));
        QCOMPARE(seq->runState(), int(SequencerDlgModel::RunRunning));
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        QTRY_VERIFY(!dlg->property("visible").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(seq->runState(), int(SequencerDlgModel::RunStopped), 10000);
        QVERIFY(dlg);

        QList<QByteArray> motion;
        for (const QByteArray &line : sim.requests().mid(before)) {
            if (line == "O:" || line == "C:")
                motion << line;
        }
        QCOMPARE(motion, QList<QByteArray>({"C:", "O:", "C:", "O:"}));
        for (const SeqTestItemModel *step : seq->items()) {
            QCOMPARE(step->sentCount(), 2);
            QCOMPARE(step->rcvCount(), 2);
        }
    }

private slots:
    void initTestCase() { SimWindowFixture::initTestCase(mEnv); }

    void cleanup() { mSim.cleanup(); }

    // The whole road: search, connect, load, live points in the chart, and the panels' commands
    // arriving at the valve as command lines.
    void searchConnectLoadAndCommand()
    {
        ValveSimulator sim;
        if (!mSim.startAndConnect(sim))
            return;

        auto *chart = qobject_cast<RChartView *>(findAny(mSim.window, "chartView"));
        QVERIFY(chart);
        QTRY_VERIFY_WITH_TIMEOUT(chart->liveRing().count() >= 5, 10000);
        QCOMPARE(findAny(mSim.window, "statusText")->property("text").toString(), QString("status : connect"));
        // The valve leaving its initial mode loads once more; then the bar goes.
        QTRY_VERIFY_WITH_TIMEOUT(!findAny(mSim.window, "loadBar")->property("visible").toBool(), 20000);

        mSim.switchToLocal();
        if (QTest::currentTestFailed())
            return;
        auto sent = [&](const QByteArray &line) { return sim.requests().contains(line); };
        press(findAny(mSim.window, "openButton"));
        QTRY_VERIFY_WITH_TIMEOUT(sent("O:"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(mSim.core->property("mIsOpen").toBool(), 10000);
        press(findAny(mSim.window, "closeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(sent("C:"), 5000);

        // Half of the shown range is raw 50000, whatever the valve's resolution.
        const double resolution = mSim.core->property("mPosResolution").toDouble();
        typePosition(resolution / 2);
        QTRY_VERIFY_WITH_TIMEOUT(sent("R:050000"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(mSim.core->property("mTargetPos").toLongLong(), 50000LL, 10000);

        learnFromTheWindow(sim);
        if (QTest::currentTestFailed())
            return;
        runSequenceHidden(sim);
        if (QTest::currentTestFailed())
            return;

        // Closing the window during a manual recording leaves the record in the base folder.
        const QDir base(AppPaths::baseDir());
        const QStringList before = base.entryList({"*.txt"}, QDir::Files);
        press(findAny(mSim.window, "recordButton"));
        QTRY_VERIFY_WITH_TIMEOUT(mSim.core->property("mRecordTime").toLongLong() > 200, 10000);
        mSim.window->close();
        mSim.tearDown();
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

    // A valve that refuses the control-mode read is set up through the basic dialog: the
    // extended one reports it, the window closes it and opens the basic one, which loads.
    void pressureCtrlSetupFallsBack()
    {
        ValveSimulator sim;
        sim.withState([](SimValveState &s) {
            s.config.refuseReads.insert("i:02Z00");
            s.config.gainFactorIdx = 22;
        });
        if (!mSim.startAndConnect(sim))
            return;
        QObject *navigation = findAny(mSim.window, "navigationPanel");
        QTRY_VERIFY(findAny(navigation, "clickPressureCtrlSetup")->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(navigation, "clickPressureCtrlSetup"));
        QPointer<QObject> extended = findAny(mSim.window, "PressureCtrlFlotSetupDlg");
        QVERIFY(extended);
        QTRY_VERIFY_WITH_TIMEOUT(!extended || !extended->property("visible").toBool(), 10000);
        QObject *basic = nullptr;
        QTRY_VERIFY((basic = findAny(mSim.window, "PressureCtrlSetupDlg")) != nullptr);
        QVERIFY(basic->property("visible").toBool());
        QObject *model = basic->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mProgress").toInt(), 100, 10000);
        QCOMPARE(model->property("mGainFactor").toInt(), 22);
        QObject *gain = findAny(basic, "gainFactorChoice")->property("combo").value<QObject *>();
        QCOMPARE(gain->property("displayText").toString(), QStringLiteral("0.0500"));
        QVERIFY(QMetaObject::invokeMethod(basic, "close"));
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    // A valve presenting DeviceNet: the interface entries open its setup, which loads and asks
    // for local access before an Apply, and its status, which goes on polling.
    void deviceNetDialogs()
    {
        ValveSimulator sim;
        sim.withState([](SimValveState &s) { simSetInterface(s.config, 4); });
        if (!mSim.startAndConnect(sim))
            return;
        QObject *setup = mSim.openEntry("clickInterfaceSetup", "InterfaceSetupDevNetDlg");
        QVERIFY(setup);
        QObject *model = setup->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mProgress").toInt(), 100, 15000);
        QCOMPARE(model->property("mMacAddr").toString(), QString("10"));
        QVERIFY(QMetaObject::invokeMethod(model, "onCommandSetEdit", Q_ARG(bool, true)));
        QVERIFY(QMetaObject::invokeMethod(setup, "apply"));
        QTRY_VERIFY(findAny(setup, "changeAccessDlg") != nullptr);
        QMetaObject::invokeMethod(findAny(setup, "changeAccessDlg"), "close");
        QVERIFY(QMetaObject::invokeMethod(model, "onCommandSetEdit", Q_ARG(bool, false)));
        QVERIFY(QMetaObject::invokeMethod(setup, "close"));

        QObject *status = mSim.openEntry("clickInterfaceStatus", "InterfaceStatusDNetDlg");
        QVERIFY(status);
        QObject *statusModel = status->property("model").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(statusModel->property("mStrStatus").toString().startsWith("scan-rate "), 15000);
        QCOMPARE(statusModel->property("mDevStatus").toString(), QString("CLOSED"));
        QVERIFY(QMetaObject::invokeMethod(status, "close"));
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    // A valve presenting the logic, a serial or the Ethernet module: the interface entries open
    // its setup, which loads, and its status, titled by the module, which goes on polling.
    void interfaceIoDialogs_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("setupDlg");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("statusDlg");
        QTest::addColumn<QString>("title");
        QTest::newRow("logic") << QByteArray("logic") << "InterfaceSetupLogicDlg" << QByteArray("mDIOpen") << 1
                               << "InterfaceStatusLogicDlg"
                               << "Interface status(Logic)";
        QTest::newRow("rs232") << QByteArray("rs232") << "InterfaceSetupRS232Dlg" << QByteArray("mBaudrateIdx") << 6
                               << "InterfaceStatusRS232Dlg"
                               << "Interface status(RS232)";
        QTest::newRow("rs485") << QByteArray("rs485") << "InterfaceSetupRS232Dlg" << QByteArray("mDevAddr") << 5
                               << "InterfaceStatusRS232Dlg"
                               << "Interface status(RS485)";
        QTest::newRow("ethernet") << QByteArray("ethernet") << "InterfaceSetupEtherNETDlg" << QByteArray("mPort01")
                                  << 502 << "InterfaceStatusRS232Dlg"
                                  << "Interface status(Ethernet)";
    }
    void interfaceIoDialogs()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, setupDlg);
        QFETCH(QByteArray, property);
        QFETCH(int, value);
        QFETCH(QString, statusDlg);
        QFETCH(QString, title);
        ValveSimulator sim;
        sim.withState([&](SimValveState &s) { simSetInterface(s.config, module); });
        if (!mSim.startAndConnect(sim))
            return;
        QObject *setup = mSim.openEntry("clickInterfaceSetup", setupDlg);
        QVERIFY(setup);
        QObject *model = setup->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mProgress").toInt(), 100, 15000);
        QCOMPARE(model->property(property).toInt(), value);
        QVERIFY(QMetaObject::invokeMethod(setup, "close"));

        QObject *status = mSim.openEntry("clickInterfaceStatus", statusDlg);
        QVERIFY(status);
        QCOMPARE(status->property("titleText").toString(), title);
        QObject *statusModel = status->property("model").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(statusModel->property("mStrStatus").toString().startsWith("scan-rate "), 15000);
        QVERIFY(QMetaObject::invokeMethod(status, "close"));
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
        mSim.connectThroughSearch(port);
        if (QTest::currentTestFailed())
            return;
        mSim.switchToLocal();
        if (QTest::currentTestFailed())
            return;
        const double resolution = mSim.core->property("mPosResolution").toDouble();
        auto *chart = qobject_cast<RChartView *>(findAny(mSim.window, "chartView"));
        for (double share : {0.2, 0.7, 0.4, 0.9, 0.6}) {
            typePosition(resolution * share);
            const int before = chart->liveRing().count();
            QTRY_VERIFY_WITH_TIMEOUT(chart->liveRing().count() >= before + 350, 30000);
        }
        // The picture shows the last points: the chart drawn again after them, then a frame.
        QSignalSpy replots(chart->plot(), &QCustomPlot::afterReplot);
        QVERIFY(replots.wait());
        QSignalSpy frames(mSim.window, &QQuickWindow::frameSwapped);
        QVERIFY(frames.wait());
        // The access lamp pulses; take the picture while it is lit.
        QObject *lamp = findAny(mSim.window, "localIndicator");
        QTRY_VERIFY(lamp->property("opacity").toReal() > 0.9);
        // The offscreen screen keeps each window's backing store, the software renderer's picture.
        const QImage picture = mSim.window->screen()->grabWindow(mSim.window->winId()).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY2(picture.save(target), qPrintable(target));
    }

    // Sensor -> Setup: the extended dialog loads both ports from the valve; a valve that refuses
    // the selection read has no extended items, and the window takes the dialog away.
    void sensorSetupLoadsOrGivesWay()
    {
        ValveSimulator sim;
        if (!mSim.startAndConnect(sim))
            return;
        QObject *navigation = findAny(mSim.window, "navigationPanel");
        QTRY_VERIFY(findAny(navigation, "clickSensorSetup")->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(navigation, "clickSensorSetup"));
        QPointer<QObject> dlg = findAny(mSim.window, "SensorSetupExDlg");
        QVERIFY(dlg);
        QObject *model = dlg->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mProgress").toInt(), 100, 15000);
        QCOMPARE(findAny(findAny(dlg, "port1"), "fullScale")->property("text").toString(), QStringLiteral("1000.0000"));
        QCOMPARE(findAny(dlg, "crossoverDela")->property("text").toString(), QStringLiteral("1.50"));
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        QTRY_VERIFY(!dlg);

        sim.withState([](SimValveState &s) { s.config.refuseReads.insert("i:12000"); });
        QVERIFY(QMetaObject::invokeMethod(navigation, "clickSensorSetup"));
        dlg = findAny(mSim.window, "SensorSetupExDlg");
        QVERIFY(dlg);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg || !dlg->property("visible").toBool(), 10000);
        // In its place the basic sensor setup loads the valve's configuration.
        QPointer<QObject> basic;
        QTRY_VERIFY_WITH_TIMEOUT((basic = findAny(mSim.window, "SensorSetupDlg")), 10000);
        QObject *basicModel = basic->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(basicModel->property("mProgress").toInt(), 100, 15000);
        QCOMPARE(basicModel->property("mSensor01FullScale").toDouble(), 1000.0);
        QVERIFY(QMetaObject::invokeMethod(basic, "close"));
        QTRY_VERIFY(!basic);
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    // Sensor -> Analysis: the window reads the configuration once and then scans.
    void sensorAnalysisScans()
    {
        ValveSimulator sim;
        if (!mSim.startAndConnect(sim))
            return;
        QObject *navigation = findAny(mSim.window, "navigationPanel");
        QTRY_VERIFY(findAny(navigation, "clickSensorAnalysis")->property("enabled").toBool());
        QVERIFY(QMetaObject::invokeMethod(navigation, "clickSensorAnalysis"));
        QPointer<QObject> dlg = findAny(mSim.window, "SensorAnalyzerDlg");
        QVERIFY(dlg);
        QObject *model = dlg->property("model").value<QObject *>();
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mStrStatus").toString(), QStringLiteral("scan"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(model->property("mStrS01Value").toString(), QStringLiteral("250"), 10000);
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        QTRY_VERIFY(!dlg);
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }
};

QTEST_MAIN(TestMainWindowSim)
#include "tst_mainwindow_sim.moc"
