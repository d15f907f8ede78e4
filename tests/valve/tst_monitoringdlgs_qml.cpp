#include "chart/RChartView.h"
#include "command/ValveEnumDef.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <memory>

using namespace QmlKit;

// The four watching dialogs as the user sees them, each with its real model and a scripted
// valve answering at the provider's boundary: what they show, and the access check before the
// buttons that change the valve.
class TestMonitoringDlgsQml : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    ValveSProvider *p = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;

    SimValveState &sim() { return mValve->model.state(); }

    // The ways past the access question: local access taken or refused, or the test flag.
    static void accessCases()
    {
        QTest::addColumn<bool>("rs232Test");
        QTest::addColumn<bool>("accessTaken");
        QTest::newRow("local access taken") << false << true;
        QTest::newRow("local access refused") << false << false;
        QTest::newRow("RS232 test") << true << true;
    }

    QObject *open(const QByteArray &name) { return openDialog(*mQml.engine, name, mHost); }
    static QString text(QObject *dialog, const char *name)
    {
        QObject *o = findAny(dialog, name);
        return o ? o->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    static bool shown(QObject *dialog, const char *name)
    {
        QObject *o = findAny(dialog, name);
        return o && o->property("visible").toBool();
    }
    static QObject *model(QObject *dialog) { return dialog->property("model").value<QObject *>(); }
    bool sent(const QString &command) const { return mValve->sent.contains(command); }

    // Remote access as the valve reports it.
    void remote()
    {
        sim().access = ValveEnumDef::ACCESS_REMOTE;
        mValve->pollStatus();
        QCOMPARE(p->access(), int(ValveEnumDef::ACCESS_REMOTE));
    }
    // The change-access popup's answer: "LOCAL mode" pressed, the valve's reply awaited.
    void changeToLocal(QObject *dialog)
    {
        QObject *popup = nullptr;
        QTRY_VERIFY((popup = findAny(dialog, "changeAccessDlg")) != nullptr);
        click(findAny(popup, "localModeButton"));
        QTRY_VERIFY(sent("c:0100"));
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        mQml.initTestCase();
        p = testProvider();
    }

    void init()
    {
        mQml.init();
        mValve = std::make_unique<ScriptedValve>(p, ScriptedValve::Delivery::Auto);
        p->setLoadProgress(ValveEnumDef::LOAD_COMPLETED); // a reboot before set it to 0
        p->setIsRS232Test(false);
        remote();
    }

    void cleanup()
    {
        mHost.reset();
        mQml.cleanup([this] { mValve.reset(); });
    }

    // The counters show; a reset goes out in remote access without asking to change it.
    void cycleCounterResetsInAnyAccess()
    {
        sim().maintenance.controlCycles = 41;
        sim().maintenance.totalIsolationCycles = 9999999999LL;
        QPointer<QObject> dialog = open("ValveCycleCounterDlg");
        QVERIFY(dialog);
        QTRY_VERIFY(model(dialog)->property("mStrStatus").toString().startsWith("scan-rate"));
        QCOMPARE(model(dialog)->property("mTotalIsolationCycles").toLongLong(), 9999999999LL);
        click(findAny(dialog, "controlResetButton"));
        QVERIFY(!findAny(dialog, "changeAccessDlg"));
        QTRY_VERIFY(sent("c:2000"));
        QTRY_COMPARE(model(dialog)->property("mControlCycles").toLongLong(), 0LL);
        click(findAny(dialog, "isolationResetButton"));
        QTRY_VERIFY(sent("c:2100"));
    }

    // The switch asks for local access first and goes out only once the valve took it; with
    // the test flag it goes out at once.
    void powerFailSwitchAsksForAccess_data() { accessCases(); }
    void powerFailSwitchAsksForAccess()
    {
        QFETCH(bool, rs232Test);
        QFETCH(bool, accessTaken);
        p->setIsRS232Test(rs232Test);
        if (!accessTaken)
            mValve->refuse("c:01");
        QPointer<QObject> dialog = open("ValvePowerFailStatusDlg");
        QVERIFY(dialog);
        QCOMPARE(text(dialog, "enabledRowValue"), QStringLiteral("disabled"));
        QCOMPARE(findAny(dialog, "enabledRowValue")->property("color").value<QColor>(), QColor("#FF0000"));
        QCOMPARE(text(dialog, "enablePFOButton"), QStringLiteral("Enable PFO"));
        click(findAny(dialog, "enablePFOButton"));
        if (!rs232Test) {
            QVERIFY(!sent("c:1001"));
            changeToLocal(dialog);
        }
        if (accessTaken) {
            QTRY_VERIFY(sent("c:1001"));
            mValve->pollStatus();
            QCOMPARE(text(dialog, "enabledRowValue"), QStringLiteral("enabled"));
            QCOMPARE(text(dialog, "enablePFOButton"), QStringLiteral("Disable PFO"));
        } else {
            QObject *box = nullptr;
            QTRY_VERIFY((box = findAny(dialog, "messageBox")) != nullptr);
            QCOMPARE(box->property("contentText").toString(), QStringLiteral("Mode change failed."));
            QVERIFY(!sent("c:1001"));
        }
        QCOMPARE(mValve->countSent("c:0100"), rs232Test ? 0 : 1);
    }

    // The battery voltage shows in volts and as a line in the chart, one point per read.
    void powerFailChartFollowsTheVoltage()
    {
        sim().maintenance.pfoVoltageMv = 24500;
        QPointer<QObject> dialog = open("ValvePowerFailStatusDlg");
        QVERIFY(dialog);
        auto *chart = qobject_cast<RChartView *>(findAny(dialog, "voltageChart"));
        QVERIFY(chart);
        QTRY_VERIFY(chart->liveRing().count() >= 3);
        QVERIFY(text(dialog, "voltageRowValue").startsWith("24.5"));
        QVERIFY(text(dialog, "voltageRowValue").endsWith("V"));
        QCOMPARE(chart->property("mXRange").toDouble(), 30.0);
        QObject *range = findAny(dialog, "xRangeChoice");
        range->setProperty("currentIndex", 3);
        QCOMPARE(chart->property("mXRange").toDouble(), 300.0);
        click(findAny(dialog, "autoScaleButton"));
        QVERIFY(chart->property("mYAxis01AutoScale").toBool());
        QCOMPARE(findAny(dialog, "autoScaleButton")->property("bgColor").value<QColor>(), QColor("#24A7FF"));
    }

    // The code's texts, the positions or "not support", all hidden until the first reads are
    // in but the recovery text; "Recovery" reports and closes.
    void fatalErrorShowsTheRecords()
    {
        sim().position = 52000;
        simEnterFatalError(sim(), 27);
        mValve->refuse("b:3311");
        mValve->refuse("b:3312");
        QPointer<QObject> dialog = open("FatalErrorDlg");
        QVERIFY(dialog);
        QVERIFY(!shown(dialog, "codeRow"));
        QVERIFY(!shown(dialog, "error01Row"));
        QVERIFY(shown(dialog, "recoveryRow"));
        QCOMPARE(text(dialog, "recoveryRowValue"), QStringLiteral("unkonw"));
        QVERIFY(!findAny(dialog, "recoveryButton")->property("enabled").toBool());
        QTRY_VERIFY(model(dialog)->property("mStrStatus").toString().startsWith("scan-rate"));
        QVERIFY(shown(dialog, "codeRow"));
        QCOMPARE(text(dialog, "codeRowValue"), QStringLiteral("E 27"));
        QCOMPARE(text(dialog, "descriptionRowValue"), QStringLiteral("commutation error"));
        QCOMPARE(text(dialog, "recoveryRowValue"), QStringLiteral("check encoder and mechanics"));
        QCOMPARE(text(dialog, "error01RowValue"), QStringLiteral("position : 52000 / 4000000"));
        QCOMPARE(text(dialog, "error02RowValue"), QStringLiteral("not support"));
        QCOMPARE(text(dialog, "error03RowValue"), QStringLiteral("not support"));
        mValve->clearKnobs();
        QTRY_COMPARE(text(dialog, "error03RowValue"), QStringLiteral("position : 50000 / 4200000"));

        QSignalSpy recovery(dialog, SIGNAL(clickRecovery()));
        click(findAny(dialog, "recoveryButton"));
        QCOMPARE(recovery.count(), 1);
        QTRY_VERIFY(!dialog);
    }

    // Nothing reads "System OK" before its value has been read, however long the reads fail.
    void recoveryClaimsNothingUnread()
    {
        mValve->fail("i:50");
        QPointer<QObject> dialog = open("ValveRecoveryDlg");
        QVERIFY(dialog);
        QVERIFY(shown(dialog, "fatalErrorText"));
        QVERIFY(findAny(dialog, "resetButton")->property("enabled").toBool());
        QTRY_VERIFY(mValve->countSent("i:50") >= 3);
        QCOMPARE(text(dialog, "fatalErrorText"), QStringLiteral("Reading the fatal error status..."));
        QCOMPARE(text(dialog, "serviceRequestText"), QStringLiteral("Reading the service request..."));
        QCOMPARE(findAny(dialog, "fatalErrorLamp")->property("color").value<QColor>(), QColor("#E4E4E4"));
        mValve->clearKnobs();
        sim().maintenance.serviceRequest = true;
        QTRY_COMPARE(text(dialog, "serviceRequestText"), QStringLiteral("Service request."));
        QCOMPARE(text(dialog, "fatalErrorText"), QStringLiteral("System OK - No fatal error."));
        QCOMPARE(findAny(dialog, "fatalErrorLamp")->property("color").value<QColor>(), QColor("#24A7FF"));
        simEnterFatalError(sim(), 21);
        QTRY_COMPARE(text(dialog, "fatalErrorText"), QStringLiteral("FatalError - 21"));
        QCOMPARE(findAny(dialog, "fatalErrorLamp")->property("color").value<QColor>(), QColor("#FF0000"));
    }

    // "Reset" in remote access asks for local access and reboots only once it is taken; with
    // the test flag it reboots at once; then it is gone.
    void recoveryResetAsksForAccess_data() { accessCases(); }
    void recoveryResetAsksForAccess()
    {
        QFETCH(bool, rs232Test);
        QFETCH(bool, accessTaken);
        p->setIsRS232Test(rs232Test);
        if (!accessTaken)
            mValve->refuse("c:01");
        mValve->silence("c:82"); // the reboot's answer is not awaited
        QPointer<QObject> dialog = open("ValveRecoveryDlg");
        QVERIFY(dialog);
        QObject *reset = findAny(dialog, "resetButton");
        click(reset);
        if (!rs232Test) {
            QVERIFY(!sent("c:8201"));
            changeToLocal(dialog);
        }
        if (accessTaken) {
            QTRY_VERIFY(sent("c:8201"));
            QTRY_VERIFY(!reset->property("visible").toBool());
            QCOMPARE(model(dialog)->property("mStrStatus").toString(), QStringLiteral("reboot wait"));
        } else {
            QTRY_VERIFY(findAny(dialog, "messageBox") != nullptr);
            QVERIFY(!sent("c:8201"));
            QVERIFY(reset->property("visible").toBool());
        }
    }
};

QTEST_MAIN(TestMonitoringDlgsQml)
#include "tst_monitoringdlgs_qml.moc"
