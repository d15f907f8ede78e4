// Whole firmware updates as the engineer makes them: the program's main window, registered as
// main registers it, the simulated valve with its boot loader, and for "From network" the
// loopback file server. The worker's pauses are shortened.
#include "app/TypeRegistration.h"
#include "command/ValveSProvider.h"
#include "link/ValveFirmwareUpgradeDef.h"
#include "link/ValveFirmwareUpgradeWorker.h"
#include "qmlkit/QmlKitFixture.h"
#include "sim/SimFirmwareImage.h"
#include "sim/ValveSimulator.h"
#include "support/FtpTestServer.h"
#include "support/TestEnvironment.h"
#include "update/FileServerSettings.h"
#include "update/FirmwareUpdateExDlgModel.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace QmlKit;

namespace {

const QByteArray kNewVersion = "624P1D01A0002E0";

void press(QObject *button)
{
    QVERIFY(button);
    QVERIFY(button->property("enabled").toBool());
    QVERIFY(QMetaObject::invokeMethod(button, "click"));
}

// The newest shown message box text below root.
QString lastMessage(QObject *root)
{
    const QList<QObject *> boxes = shownObjects(root, "confirmBox");
    return boxes.isEmpty() ? QString() : boxes.last()->property("contentText").toString();
}

} // namespace

class TestFirmwareUpdateSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    std::unique_ptr<ValveSimulator> mSim;
    std::unique_ptr<QQmlApplicationEngine> mEngine;
    QQuickWindow *mWindow = nullptr;
    QObject *mCore = nullptr;
    QByteArray mCpu1, mCpu2;

    QString port() const { return mSim->devicePath(); }

    // The window as it starts, its device search open.
    void startWindow()
    {
        mEngine = std::make_unique<QQmlApplicationEngine>();
        mEngine->load(QUrl("qrc:/ui/BaseWindow.qml"));
        QCOMPARE(mEngine->rootObjects().size(), 1);
        mWindow = qobject_cast<QQuickWindow *>(mEngine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(mWindow));
        mCore = findAny(mWindow, "coreModel");
        QVERIFY(mCore);
        QTRY_VERIFY(findAny(mWindow, "searchDeviceDlg"));
    }

    // The window with the valve connected and loaded.
    void connectedWindow()
    {
        startWindow();
        if (QTest::currentTestFailed())
            return;
        QMetaObject::invokeMethod(findAny(mWindow, "searchDeviceDlg"), "close");
        QVERIFY(QMetaObject::invokeMethod(mCore, "onCommandConnect", Q_ARG(QString, "Serial"), Q_ARG(QString, port())));
        QTRY_VERIFY_WITH_TIMEOUT(mCore->property("mIsValveConnect").toBool(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(mCore->property("mLoadProgress").toInt(), 100, 20000);
    }

    // "Firmware update", the method's button, "Skip": the update dialog, the valve released.
    QObject *openUpdate(const char *methodButton)
    {
        QMetaObject::invokeMethod(findAny(mWindow, "navigationPanel"), "clickToolFuSelectMethod");
        QObject *select = nullptr;
        [&] { QTRY_VERIFY((select = findAny(mWindow, "fuSelectMethodDlg")) != nullptr); }();
        press(findAny(select, methodButton));
        QObject *question = nullptr;
        [&] { QTRY_VERIFY((question = findAny(mWindow, "fuQuestionBox")) != nullptr); }();
        press(findAny(question, "noButton"));
        QObject *dlg = nullptr;
        [&] { QTRY_VERIFY((dlg = findAny(mWindow, "firmwareUpdateExDlg")) != nullptr); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!mCore->property("mIsValveConnect").toBool(), 10000); }();
        return dlg;
    }

    // As the first page says: the switch up, the reset button.
    void enterBootLoader()
    {
        mSim->setBootSwitch(true);
        mSim->pressResetButton();
    }

    // Page 4 to the end: the switch down, the reset button, the valve found and loaded again.
    void rebootAndExit(QObject *dlg)
    {
        QCOMPARE(dlg->property("step").toInt(), 4);
        QVERIFY(mSim->bootLockSettings().size() == 2);
        for (const ValveSimulator::LineSettings &line : mSim->bootLockSettings())
            QCOMPARE(line.baud, 19200);
        mSim->setBootSwitch(false);
        mSim->pressResetButton();
        QTRY_VERIFY_WITH_TIMEOUT(mCore->property("mIsValveConnect").toBool(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(mCore->property("mLoadProgress").toInt(), 100, 20000);
        QObject *model = dlg->property("model").value<QObject *>();
        QTRY_VERIFY(model->property("mIsReboot").toBool());
        press(findAny(dlg, "rebootButton"));
        QCOMPARE(dlg->property("step").toInt(), 5);
        QPointer<QObject> gone(dlg);
        press(findAny(dlg, "exitButton"));
        QTRY_VERIFY(gone.isNull() || !gone->property("visible").toBool());
        QCOMPARE(mCore->property("mConnectionInfo").toString().section('-', 0, 0), port());
        QTRY_COMPARE_WITH_TIMEOUT(mCore->property("mFirmwareVersion").toString(), QString(kNewVersion), 10000);
        QVERIFY(mCore->property("mIsValveConnect").toBool());
    }

private slots:
    void initTestCase()
    {
        mEnv.installConfig();
        registerAllTypes();
        installWarningCollector();
        ValveFirmwareUpgradeWorker::setPauseDivisorForTest(100);
        ValveFirmwareUpgradeWorker::setByteTimeoutForTest(2000);
        SimImageSpec kernel;
        kernel.blockWords = {60, 40};
        SimImageSpec cpu1;
        cpu1.blockWords = {128, 129};
        cpu1.version = kNewVersion;
        SimImageSpec cpu2;
        cpu2.blockWords = {200};
        cpu2.seed = 5;
        const SimFirmwareImage::Set set = SimFirmwareImage::writeSet(mEnv.baseDir(), kernel, cpu1, cpu2);
        QFile a(set.cpu1App), b(set.cpu2App);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        mCpu1 = a.readAll();
        mCpu2 = b.readAll();
    }

    void init()
    {
        warnings().clear();
        mSim = std::make_unique<ValveSimulator>();
        QVERIFY(mSim->start());
        qputenv("VALVE_EXTRA_PORTS", QFile::encodeName(port()));
        if (QByteArray(QTest::currentTestFunction()) == "bootLoaderBeforeTheProgram") {
            enterBootLoader();
            startWindow();
            return;
        }
        connectedWindow();
    }

    void cleanup()
    {
        mEngine.reset();
        mWindow = nullptr;
        mCore = nullptr;
        settle();
        ValveSProvider::getInstance()->stop();
        // The provider outlives the window: the next window learns of its link from a change.
        ValveSProvider::getInstance()->onChangedIsConnecting(false, false);
        mSim.reset();
        qunsetenv("VALVE_EXTRA_PORTS");
        QVERIFY(releasePictureCaches());
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    // From the program folder's images: released, written at 19200, found and connected again
    // with the new firmware.
    void fromFiles()
    {
        QObject *dlg = openUpdate("localButton");
        QVERIFY(dlg);
        QCOMPARE(dlg->property("portName").toString(), port());
        enterBootLoader();
        QCOMPARE(findAny(dlg, "readyButton")->property("text").toString(), QString("Update start"));
        press(findAny(dlg, "readyButton"));
        QCOMPARE(dlg->property("step").toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(lastMessage(dlg), QString("The firmware has been successfully written to the valve."),
                                  60000);
        rebootAndExit(dlg);
    }

    // From the file server: the version list, the download into ftp/, the same transfer; the
    // downloaded images are gone once the dialog is.
    void fromNetwork()
    {
        FtpTestServer ftp;
        ftp.writeFile("version.txt", "R007\n");
        ftp.writeFile("R007/VALVE_CPU1_R007_FLASH.txt", mCpu1);
        ftp.writeFile("R007/VALVE_CPU2_R007_FLASH.txt", mCpu2);
        QVERIFY(ftp.start());
        FileServerSettings::setLoginForTest(&ftp.login());
        QObject *dlg = openUpdate("networkButton");
        QVERIFY(dlg);
        enterBootLoader();
        press(findAny(dlg, "readyButton"));
        QCOMPARE(dlg->property("step").toInt(), 2);
        QObject *model = dlg->property("model").value<QObject *>();
        QTRY_VERIFY(!model->property("mIsVersionProc").toBool());
        QCOMPARE(findAny(dlg, "versionChoices")->property("count").toInt(), 3); // LATEST, R007, ""
        QCOMPARE(dlg->property("versionName").toString(), QString("LATEST"));
        press(findAny(dlg, "versionButton"));
        QTRY_COMPARE_WITH_TIMEOUT(lastMessage(dlg), QString("The firmware has been successfully written to the valve."),
                                  60000);
        QCOMPARE(model->property("mDnPctCpu1App").toInt(), 100);
        QVERIFY(QFile::exists(mEnv.baseDir() + "/ftp/VALVE_CPU1_R007_FLASH.txt"));
        rebootAndExit(dlg);
        QTRY_VERIFY(!QFile::exists(mEnv.baseDir() + "/ftp/VALVE_CPU1_R007_FLASH.txt"));
        QVERIFY(!QFile::exists(mEnv.baseDir() + "/ftp/VALVE_CPU2_R007_FLASH.txt"));
        FileServerSettings::setLoginForTest(nullptr);
    }

    // A valve in its boot loader when the program starts: the device search finds no valve on
    // its port, so "From files" opens the update without the backup question and without a port;
    // "Next step", the port, "Update start", and after the reboot the valve is connected.
    void bootLoaderBeforeTheProgram()
    {
        QSignalSpy searched(ValveSProvider::getInstance(), &ValveSProvider::signalEventSearchedDevice);
        const QString noValve = QStringLiteral("Serial:D:") + port();
        auto foundNoValve = [&] {
            for (const QList<QVariant> &args : searched)
                for (const QString &entry : args.at(0).toStringList())
                    if (entry.startsWith(noValve))
                        return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(foundNoValve(), 20000);
        QMetaObject::invokeMethod(findAny(mWindow, "searchDeviceDlg"), "close");
        QVERIFY(!mCore->property("mIsValveConnect").toBool());

        QMetaObject::invokeMethod(findAny(mWindow, "navigationPanel"), "clickToolFuSelectMethod");
        QObject *select = nullptr;
        QTRY_VERIFY((select = findAny(mWindow, "fuSelectMethodDlg")) != nullptr);
        press(findAny(select, "localButton"));
        QObject *dlg = nullptr;
        QTRY_VERIFY((dlg = findAny(mWindow, "firmwareUpdateExDlg")) != nullptr);
        QVERIFY(!findAny(mWindow, "fuQuestionBox"));
        QCOMPARE(dlg->property("portName").toString(), QString());
        QCOMPARE(findAny(dlg, "readyButton")->property("text").toString(), QString("Next step"));
        press(findAny(dlg, "readyButton"));
        QCOMPARE(dlg->property("step").toInt(), 1);

        QVERIFY(QMetaObject::invokeMethod(dlg, "refreshPorts"));
        QObject *combo = findAny(dlg, "portCombo");
        int index = -1;
        QVERIFY(QMetaObject::invokeMethod(combo, "find", Q_RETURN_ARG(int, index), Q_ARG(QString, port())));
        QVERIFY(index >= 0);
        QVERIFY(QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index)));
        QCOMPARE(dlg->property("portName").toString(), port());
        QCOMPARE(findAny(dlg, "portButton")->property("text").toString(), QString("Update start"));
        press(findAny(dlg, "portButton"));
        QCOMPARE(dlg->property("step").toInt(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(lastMessage(dlg), QString("The firmware has been successfully written to the valve."),
                                  60000);
        rebootAndExit(dlg);
    }

    // For scripts/screenshot.sh: the update's first page, with its notes and pictures.
    void screenshot()
    {
        const QString target = qEnvironmentVariable("VALVE_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("set VALVE_SCREENSHOT to take the picture");
        QObject *dlg = openUpdate("localButton");
        QVERIFY(dlg);
        auto *window = qobject_cast<QQuickWindow *>(dlg);
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        settle();
        // The pictures have loaded, and a frame drawn after that shows them.
        const QList<QQuickItem *> items = window->contentItem()->findChildren<QQuickItem *>();
        QTRY_VERIFY(std::none_of(items.begin(), items.end(), [](QQuickItem *item) {
            return item->inherits("QQuickImageBase") && item->property("status").toInt() == 2; // Loading
        }));
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(frames.wait());
        const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
        QVERIFY(!picture.isNull());
        QVERIFY2(picture.save(target), qPrintable(target));
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
    }

    // A transfer the valve breaks off: its text is shown, nothing searches or reconnects, and
    // the valve stays released after the dialog has closed.
    void failedTransferLeavesTheValveReleased()
    {
        QSignalSpy searches(ValveSProvider::getInstance(), &ValveSProvider::signalCommandSearch);
        QSignalSpy connects(ValveSProvider::getInstance(), &ValveSProvider::signalCommandConnect);
        QPointer<QObject> dlg = openUpdate("localButton");
        enterBootLoader();
        mSim->withBootLoader([](SimBootLoader &b) {
            b.setFault({SimBootFault::NoPacketAck, ValveFirmwareUpgradeDef::CPU1_ERASE, 0, 0, 0});
        });
        press(findAny(dlg, "readyButton"));
        QTRY_VERIFY_WITH_TIMEOUT(lastMessage(dlg).startsWith("Error message : "), 60000);
        QCOMPARE(lastMessage(dlg), QString("Error message : CPU1 erase: no answer from the boot loader"));
        QCOMPARE(dlg->property("step").toInt(), 3);
        // The progress page shows where it stopped: the kernel written, at the erase.
        QObject *model = dlg->property("model").value<QObject *>();
        QCOMPARE(model->property("mDFUPctCpu1Kernel").toInt(), 100);
        QCOMPARE(model->property("mDFUPctCpu1App").toInt(), 0);
        QCOMPARE(model->property("mUpdateStep").toInt(),
                 FirmwareUpdateExDlgModel::uiStepOf(ValveFirmwareUpgradeDef::CPU1_ERASE));
        QVERIFY(searches.isEmpty());
        QVERIFY(QMetaObject::invokeMethod(dlg, "close"));
        QTRY_VERIFY(dlg.isNull() || !dlg->property("visible").toBool());
        QVERIFY(searches.isEmpty());
        QVERIFY(connects.isEmpty());
        QVERIFY(!mCore->property("mIsValveConnect").toBool());
    }
};

QTEST_MAIN(TestFirmwareUpdateSim)
#include "tst_firmwareupdate_sim.moc"
