#include "command/ValveSProvider.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/ScriptedValve.h"
#include "valve/ValveSetupDlgModel.h"

#include <QColor>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// The views of the valve setup, advanced test, both ADC calibration and sensor zero dialogs,
// loaded as the main window loads them, against a scripted valve: which commands ask for local
// access first, what the buttons say, what the values show.
class TestValveDialogViews : public QObject
{
    Q_OBJECT
    ValveSProvider *mProvider = nullptr;
    std::unique_ptr<ScriptedValve> mValve;
    EngineFixture mQml;
    std::unique_ptr<QObject> mHost;
    QPointer<QObject> mDialog;

    // The valve's access mode and position, as its status line reports them.
    void setValve(int access, qint64 position)
    {
        SimValveState &s = mValve->model.state();
        s.access = access;
        s.position = position;
        s.targetPosition = position;
        mValve->poll();
    }

    QObject *open(const QString &name)
    {
        mDialog = openDialog(*mQml.engine, name.toUtf8(), mHost);
        return mDialog;
    }

    QObject *item(const QString &name) { return findAny(mDialog, name); }

    // What the dialog wrote to the valve (its reads left out).
    QStringList writes() const
    {
        QStringList out;
        for (const QString &c : mValve->sent) {
            if (!c.startsWith("i:"))
                out << c;
        }
        return out;
    }

    QObject *visiblePopup(const QString &name)
    {
        QObject *popup = findAny(mDialog, name);
        return popup && popup->property("visible").toBool() ? popup : nullptr;
    }

private slots:
    void initTestCase()
    {
        mProvider = loadedTestProvider();
        mQml.initTestCase();
    }

    void init()
    {
        mQml.init();
        mValve = std::make_unique<ScriptedValve>(mProvider, ScriptedValve::Delivery::Auto);
        mValve->model.state().config.zeroEnable = false;
    }

    void cleanup()
    {
        delete mDialog;
        mHost.reset();
        mQml.cleanup([this] {
            mValve.reset();
            mProvider->setIsRS232Test(false);
        });
    }

    // Commands that change the valve ask for local access first, unless the valve is local or
    // the RS232 test is on; once the change-access dialog reports success the command runs.
    // The zero dialog's "Open" and "Enable", the RS232 test button and the valve setup's Apply
    // never ask.
    void accessCheckBeforeACommand_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<QString>("command"); // the write that goes out (at once or after the change)
        const int remote = ValveEnumDef::ACCESS_REMOTE;
        const int local = ValveEnumDef::ACCESS_LOCAL;
        QTest::newRow("soft open, remote") << "AdvancedToolTestDlg"
                                           << "softOpenButton" << remote << false << qint64(0) << true << "OS:";
        QTest::newRow("soft open, local") << "AdvancedToolTestDlg"
                                          << "softOpenButton" << local << false << qint64(0) << false << "OS:";
        QTest::newRow("soft open, RS232 test") << "AdvancedToolTestDlg"
                                               << "softOpenButton" << remote << true << qint64(0) << false << "OS:";
        QTest::newRow("test mode, remote") << "AdvancedToolTestDlg"
                                           << "testModeButton" << remote << false << qint64(0) << true << "n:0101";
        QTest::newRow("encoder zero, remote")
            << "AdvancedToolTestDlg"
            << "encoderZeroButton" << remote << false << qint64(0) << true << "n:0201";
        QTest::newRow("RS232 test button, remote") << "AdvancedToolTestDlg"
                                                   << "rs232TestButton" << remote << false << qint64(0) << false << "";
        QTest::newRow("calibration, remote") << "ValveCalibrationExDlg"
                                             << "zeroButton1" << remote << false << qint64(0) << true << "G:12";
        QTest::newRow("calibration, local") << "ValveCalibrationExDlg"
                                            << "gainButton2" << local << false << qint64(0) << false << "G:03";
        QTest::newRow("older gain, remote") << "ValveCailbrationDlg"
                                            << "gainButton" << remote << false << qint64(0) << true << "G:";
        QTest::newRow("older zero enable, remote")
            << "ValveCailbrationDlg"
            << "zeroEnableButton" << remote << false << qint64(0) << true << "s:0121002500";
        QTest::newRow("ZERO, remote") << "ControlZeroDlg"
                                      << "zeroButton" << remote << false << qint64(100000) << true << "Z:";
        QTest::newRow("ZERO, local") << "ControlZeroDlg"
                                     << "zeroButton" << local << false << qint64(100000) << false << "Z:";
        QTest::newRow("Open, remote") << "ControlZeroDlg"
                                      << "openButton" << remote << false << qint64(0) << false << "O:";
        QTest::newRow("Enable, remote") << "ControlZeroDlg"
                                        << "enableButton" << remote << false << qint64(0) << false << "s:0121002500";
        QTest::newRow("valve setup Apply, remote")
            << "ValveSetupDlg"
            << "applyButton" << remote << false << qint64(0) << false << "V:001000";
    }
    void accessCheckBeforeACommand()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(int, access);
        QFETCH(bool, rs232);
        QFETCH(qint64, position);
        QFETCH(bool, asks);
        QFETCH(QString, command);
        mValve->model.state().config.sensorOp = 2;
        mValve->model.state().config.ratio = 2500;
        mProvider->readSensorConfig(mProvider, 0);
        setValve(access, position);
        mProvider->setIsRS232Test(rs232);
        QVERIFY(open(dialog));
        QObject *target = item(button);
        QVERIFY(target);
        QTRY_VERIFY(target->property("enabled").toBool());
        if (dialog == "ValveSetupDlg")
            mDialog->property("model").value<ValveSetupDlgModel *>()->onCommandSetEdit(true);
        const bool rs232Before = mProvider->isRS232Test();

        click(target);
        settle();
        QObject *change = visiblePopup("changeAccessDlg");
        QCOMPARE(change != nullptr, asks);
        if (asks) {
            QVERIFY(writes().isEmpty());
            QMetaObject::invokeMethod(change, "report", Q_ARG(QVariant, true));
        }
        if (command.isEmpty()) {
            QCOMPARE(mProvider->isRS232Test(), !rs232Before);
            QVERIFY(writes().isEmpty());
            return;
        }
        QTRY_VERIFY(!writes().isEmpty());
        QCOMPARE(writes().first(), command);
    }

    // A refused change of access runs nothing and says so.
    void refusedAccessChangeRunsNothing()
    {
        setValve(ValveEnumDef::ACCESS_REMOTE, 0);
        QVERIFY(open("AdvancedToolTestDlg"));
        click(item("softCloseButton"));
        settle();
        QObject *change = visiblePopup("changeAccessDlg");
        QVERIFY(change);
        QMetaObject::invokeMethod(change, "report", Q_ARG(QVariant, false));
        settle();
        QObject *box = visiblePopup("messageBox");
        QVERIFY(box);
        QCOMPARE(box->property("contentText").toString(), QStringLiteral("Mode change failed."));
        QVERIFY(writes().isEmpty());
    }

    // Button texts follow the valve: the test mode from the status line, the RS232 test from the
    // provider, the older calibration's zero adjustment from the configuration read, which also
    // keeps the calibration buttons disabled while it is on.
    void buttonTextsFollowTheValve()
    {
        setValve(ValveEnumDef::ACCESS_LOCAL, 0);
        QVERIFY(open("AdvancedToolTestDlg"));
        QObject *testMode = item("testModeButton");
        QCOMPARE(testMode->property("text").toString(), QStringLiteral("Test mode on"));
        click(testMode);
        QTRY_VERIFY(mValve->model.state().flags[0] & 4);
        QCOMPARE(testMode->property("text").toString(), QStringLiteral("Test mode on"));
        mValve->poll();
        QCOMPARE(testMode->property("text").toString(), QStringLiteral("Test mode off"));
        QObject *rs232 = item("rs232TestButton");
        QCOMPARE(rs232->property("text").toString(), QStringLiteral("RS232 Test on"));
        click(rs232);
        QCOMPARE(rs232->property("text").toString(), QStringLiteral("RS232 Test off"));
        delete mDialog;
        settle();

        mValve->model.state().config.zeroEnable = true;
        QVERIFY(open("ValveCailbrationDlg"));
        QObject *zeroEnable = item("zeroEnableButton");
        QVERIFY(!zeroEnable->property("enabled").toBool()); // until the configuration is read
        QTRY_VERIFY(zeroEnable->property("enabled").toBool());
        QCOMPARE(zeroEnable->property("text").toString(), QStringLiteral("Disable"));
        QVERIFY(!item("gainButton")->property("enabled").toBool());
        QVERIFY(!item("zeroButton")->property("enabled").toBool());
        click(zeroEnable);
        QTRY_COMPARE(zeroEnable->property("text").toString(), QStringLiteral("Enable"));
        QTRY_VERIFY(item("gainButton")->property("enabled").toBool());
        QVERIFY(item("zeroButton")->property("enabled").toBool());
    }

    // A finished calibration is reported in a message box: success in words, a refusal with
    // the valve's text.
    void calibrationResultIsReported_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("text");
        QTest::newRow("completed") << "ValveCalibrationExDlg"
                                   << "gainButton0" << false << "Caribration is Completed";
        QTest::newRow("refused") << "ValveCalibrationExDlg"
                                 << "gainButton0" << true << "E:000070";
        QTest::newRow("older, completed") << "ValveCailbrationDlg"
                                          << "zeroButton" << false << "Caribration is Completed";
        QTest::newRow("older, refused") << "ValveCailbrationDlg"
                                        << "zeroButton" << true << "E:000070";
    }
    void calibrationResultIsReported()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, button);
        QFETCH(bool, refused);
        QFETCH(QString, text);
        if (refused) {
            mValve->refuse("G:", "E:000070", 1);
            mValve->refuse("Z:", "E:000070", 1);
        }
        setValve(ValveEnumDef::ACCESS_LOCAL, 0);
        QVERIFY(open(dialog));
        QObject *target = item(button);
        QTRY_VERIFY(target->property("enabled").toBool());
        click(target);
        QObject *box = nullptr;
        QTRY_VERIFY((box = visiblePopup("messageBox")) != nullptr);
        QCOMPARE(box->property("contentText").toString(), text);
    }

    // The zero dialog shows the position in three digits, the offsets in volts (red while their
    // read fails) and which sensor port the operation leaves out.
    void zeroDialogShowsPositionAndOffsets_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("positionText");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("notSupported");
        QTest::newRow("open, two sensors") << qint64(100000) << "100 %" << 2 << "";
        QTest::newRow("99999, sensor 1 only") << qint64(99999) << "099 %" << 1 << "Sensor port 2 not supported!";
        QTest::newRow("5000, sensor 2 only") << qint64(5000) << "005 %" << 3 << "Sensor port 1 not supported!";
    }
    void zeroDialogShowsPositionAndOffsets()
    {
        QFETCH(qint64, position);
        QFETCH(QString, positionText);
        QFETCH(int, op);
        QFETCH(QString, notSupported);
        mValve->model.state().config.sensorOp = op;
        mValve->model.state().config.sensorOffset[0] = -123;
        mValve->model.state().config.sensorOffset[1] = 45;
        mProvider->readSensorConfig(mProvider, 0);
        QTRY_COMPARE(mProvider->sensorOperation(), op);
        setValve(ValveEnumDef::ACCESS_LOCAL, position);
        mValve->fail("i:61", -1); // every read of sensor 2 fails
        QVERIFY(open("ControlZeroDlg"));
        QCOMPARE(item("positionText")->property("text").toString(), positionText);
        QCOMPARE(item("notSupportedText")->property("text").toString(), notSupported);
        if (op != 3) {
            QTRY_COMPARE(item("sensor01OffsetValue")->property("text").toString(), QStringLiteral("-0.001 Volt"));
            QCOMPARE(item("sensor01OffsetValue")->property("color").value<QColor>(), QColor("#000000"));
        }
        if (op != 1) {
            QTRY_COMPARE(item("sensor02OffsetValue")->property("color").value<QColor>(), QColor("#FF0000"));
            QCOMPARE(item("sensor02OffsetValue")->property("text").toString(), QStringLiteral("0.000 Volt"));
        }
    }

    // The valve setup shows what it loaded, offers the power-failure target only with the
    // power-fail option, sends the chosen entries and paints what the valve did not take red.
    void valveSetupShowsAndApplies()
    {
        mValve->model.state().valveSpeed = 750;
        mValve->model.state().config.hwConfig = "00210000";
        mProvider->readHWConfig(nullptr, 0);
        QTRY_VERIFY(!mProvider->isSupportPFO());
        setValve(ValveEnumDef::ACCESS_REMOTE, 0);
        // The valve keeps its synchronisation mode.
        mValve->model.addHandler("s:04", [](SimValveState &s, const QByteArray &line) {
            const char mode = s.config.valveSetup.at(7);
            s.config.valveSetup = line.mid(4);
            s.config.valveSetup[7] = mode;
            return line;
        });
        QVERIFY(open("ValveSetupDlg"));
        auto *model = mDialog->property("model").value<ValveSetupDlgModel *>();
        QObject *apply = item("applyButton");
        QTRY_VERIFY(apply->property("enabled").toBool());
        auto combo = [&](const char *name) { return item(name)->property("combo").value<QObject *>(); };
        QObject *speed = item("speedField")->property("field").value<QObject *>();
        QCOMPARE(find(speed, "textField")->property("text").toString(), QStringLiteral("750"));
        QCOMPARE(combo("eventSyncChoice")->property("currentIndex").toInt(), 3);
        QCOMPARE(combo("syncModeChoice")->property("currentIndex").toInt(), 1);
        QVERIFY(!combo("targetPosPowerFailChoice")->property("enabled").toBool());
        QVERIFY(combo("targetPosNetworkFailChoice")->property("enabled").toBool());
        QVERIFY(!model->isEdit());

        click(apply); // nothing changed: nothing sent
        QVERIFY(writes().isEmpty());
        QObject *networkFail = combo("targetPosNetworkFailChoice");
        networkFail->setProperty("currentIndex", 2);
        QMetaObject::invokeMethod(networkFail, "activated", Q_ARG(int, 2));
        QObject *syncMode = combo("syncModeChoice");
        syncMode->setProperty("currentIndex", 0);
        QVERIFY(model->isEdit());
        click(apply);
        QTRY_VERIFY(model->step() == ValveSetupDlgModel::StepDone);
        QCOMPARE(writes(), (QStringList {"V:000750", "s:0410012030"}));
        QVERIFY(model->errSyncMode());
        QCOMPARE(syncMode->property("textColor").value<QColor>(), QColor("#FF0000"));
        QCOMPARE(networkFail->property("textColor").value<QColor>(), QColor("#000000"));
        QVERIFY(model->isEdit());
    }
};

QTEST_MAIN(TestValveDialogViews)
#include "tst_valvedialogviews.moc"
