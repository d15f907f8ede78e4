#include "SimWindowFixture.h"
#include "dialog/DialogModelBase.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace QmlKit;
using SimWindowFixture::press;

// The valve-parameter dialog opened from the program's main window against the simulated
// valve: the table read, a value typed and written, and the reload when it closes.
class TestValveParamWindowSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    SimWindowFixture::Window mSim;

private slots:
    void initTestCase() { SimWindowFixture::initTestCase(mEnv); }
    void cleanup()
    {
#ifdef VALVE_TEST_SEAMS
        DialogModelBase::setStepPeriodForTest(0);
#endif
        mSim.cleanup();
    }

    void readEditWriteClose()
    {
#ifdef VALVE_TEST_SEAMS
        // A hundred reads a pass: the steps are shortened, the exchanges are the valve's own.
        DialogModelBase::setStepPeriodForTest(1);
#endif
        ValveSimulator sim;
        sim.withState([](SimValveState &s) { s.maintenance.params[20] = 26; });
        if (!mSim.startAndConnect(sim))
            return;
        QPointer<QObject> dlg = mSim.openEntry("clickValveParameters", "valveParamExDlg");
        QVERIFY(dlg);
        press(findAny(dlg, "readControllerButton"));
        QTRY_VERIFY_WITH_TIMEOUT(findAny(dlg, "writeControllerButton")->property("enabled").toBool(), 30000);
        QCOMPARE(sim.requests().count("b:1099"), 1);

        press(findAny(dlg, "pageButton3"));
        QObject *input = findAny(findAny(dlg, "paramRow20"), "valueInput");
        QVERIFY(input);
        QObject *field = input->property("textField").value<QObject *>();
        QCOMPARE(field->property("text").toString(), QStringLiteral("26"));
        field->setProperty("text", "-15");
        QVERIFY(QMetaObject::invokeMethod(input, "commit"));
        QObject *write = findAny(dlg, "writeControllerButton");
        press(write);
        QTRY_COMPARE(sim.state().maintenance.params[20], qint64(-15));
        // The buttons come back while the bracket closes; the write ends with the row read back.
        QTRY_VERIFY_WITH_TIMEOUT(sim.requests().count("b:1020") == 2 && write->property("enabled").toBool(), 10000);
        QVERIFY(sim.requests().contains("a:1020-0000f"));
        QVERIFY(!sim.state().maintenance.bracketOpen);

        // Closed, the dialog has the provider load the valve's state again.
        const int before = sim.requests().count("i:83");
        QMetaObject::invokeMethod(dlg, "requestClose");
        QTRY_VERIFY(dlg.isNull() || !dlg->property("visible").toBool());
        QTRY_VERIFY_WITH_TIMEOUT(sim.requests().count("i:83") > before, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mSim.core->property("mLoadProgress").toInt(), 100, 20000);
        sim.stop();
        qunsetenv("VALVE_EXTRA_PORTS");
    }
};

QTEST_MAIN(TestValveParamWindowSim)
#include "tst_valveparamwindow_sim.moc"
