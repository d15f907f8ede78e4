#include "SimWindowFixture.h"
#include "app/TypeRegistration.h"
#include "command/ValveSProvider.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace QmlKit;
using SimWindowFixture::press;

// A valve in fatal error, recovered from the real main window: the fatal-error dialog opens by
// itself, its "Recovery" leads to the recovery dialog, whose "Reset" (after switching to local
// access) restarts the valve; the window reloads it and the error is gone.
class TestRecoveryWindowSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    SimWindowFixture::Window mSim;

private slots:
    void initTestCase() { SimWindowFixture::initTestCase(mEnv); }

    void cleanup() { mSim.cleanup(); }

    void fatalErrorRecoveredFromTheWindow()
    {
        ValveSimulator sim;
        sim.withState([](SimValveState &s) {
            simEnterFatalError(s, 23);
            s.maintenance.rebootSilenceMs = 500;
            s.maintenance.initModeMs = 300;
        });
        if (!mSim.startAndConnect(sim))
            return;
        QObject *window = mSim.window;

        QObject *fatal = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((fatal = findAny(window, "fatalErrorDlg")) != nullptr, 10000);
        QObject *toRecovery = findAny(fatal, "recoveryButton");
        QTRY_VERIFY_WITH_TIMEOUT(toRecovery->property("enabled").toBool(), 10000);
        press(toRecovery);
        QTRY_VERIFY(findAny(window, "fatalErrorDlg") == nullptr);
        QObject *recovery = findAny(window, "valveRecoveryDlg");
        QVERIFY(recovery);
        auto *model = recovery->property("model").value<QObject *>();
        QTRY_VERIFY_WITH_TIMEOUT(model->property("mIsFatalErrStatusRead").toBool(), 10000);
        QCOMPARE(model->property("mFatalErrStatus").toInt(), 23);

        // The valve is remote: "Reset" asks for local access first.
        QObject *reset = findAny(recovery, "resetButton");
        press(reset);
        QVERIFY(!sim.requests().contains("c:8201"));
        SimWindowFixture::Window::chooseLocal(recovery);
        QTRY_VERIFY_WITH_TIMEOUT(sim.requests().contains("c:8201"), 10000);
        QVERIFY(!reset->property("visible").toBool());

        QTRY_VERIFY_WITH_TIMEOUT(model->property("mIsFatalErrStatusRead").toBool(), 30000);
        QCOMPARE(model->property("mFatalErrStatus").toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(mSim.core->property("mMode").toInt(), int(ValveEnumDef::MODE_CLOSED), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mSim.core->property("mLoadProgress").toInt(), 100, 20000);
        QVERIFY(findAny(window, "fatalErrorDlg") == nullptr);
        QVERIFY(model->property("mStrStatus").toString().startsWith("scan-rate "));

        mSim.tearDown();
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }
};

QTEST_MAIN(TestRecoveryWindowSim)
#include "tst_recoverywindow_sim.moc"
