#include "LayoutCheck.h"
#include "SimWindowFixture.h"
#include "sim/ValveSimulator.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

using namespace QmlKit;

// Every dialog the window opens, loaded from a simulated valve presenting the interface of its
// row, checked at the main window's smallest size: it fits, every control and text can be
// scrolled into view whole and shows all of its text, and no button covers anything.
// With VALVE_DIALOG_SHOTS naming a folder, each dialog's picture is saved there as it loads.

class TestDialogLayoutSim : public QObject
{
    Q_OBJECT
    TestEnvironment mEnv;
    SimWindowFixture::Window mSim;
    std::unique_ptr<ValveSimulator> mValve;
    QByteArray mModule;

    // The window connected to a valve presenting that interface (the module's name up to "/");
    // kept for the rows that follow with the same module.
    bool connectTo(const QByteArray &module)
    {
        if (mValve && mModule == module)
            return true;
        disconnectValve();
        mValve = std::make_unique<ValveSimulator>();
        const QByteArray iface = module.split('/').first();
        mValve->withState([&](SimValveState &s) { QVERIFY(simSetInterface(s.config, iface)); });
        mModule = module;
        return mSim.startAndConnect(*mValve);
    }

    void disconnectValve()
    {
        if (!mValve)
            return;
        mSim.cleanup();
        mValve->stop();
        mValve.reset();
        mModule.clear();
        qunsetenv("VALVE_EXTRA_PORTS");
    }

    static QList<QQuickWindow *> shownWindows()
    {
        QList<QQuickWindow *> list;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
                list << q;
        }
        return list;
    }

    // Runs the window's opener; the window that shows because of it, or the main window for a
    // popup inside it.
    QQuickWindow *open(const QByteArray &opener, const QString &arg, QObject **dialog)
    {
        const QList<QQuickWindow *> before = shownWindows();
        QVariant opened;
        if (opener == "kept") {
            opened = mSim.window->property(qPrintable(arg));
            QMetaObject::invokeMethod(opened.value<QObject *>(), "show");
        } else if (arg.isEmpty()) {
            QMetaObject::invokeMethod(mSim.window, opener, Q_RETURN_ARG(QVariant, opened));
        } else if (opener == "openDialog") {
            QMetaObject::invokeMethod(mSim.window, opener, Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, arg),
                                      Q_ARG(QVariant, QVariant()));
        } else {
            QMetaObject::invokeMethod(mSim.window, opener, Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, arg));
        }
        *dialog = opened.value<QObject *>();
        if (!*dialog)
            return nullptr;
        if (auto *w = qobject_cast<QQuickWindow *>(*dialog)) {
            if (!QTest::qWaitForWindowExposed(w))
                return nullptr;
            return before.contains(w) ? nullptr : w;
        }
        return mSim.window;
    }

    // Waits for the dialog's load; a dialog without progress (or one that keeps polling) is
    // given a moment to fill.
    static void awaitLoad(QObject *dialog)
    {
        const QVariant progress = dialog->property("progress");
        if (progress.isValid())
            (void)QTest::qWaitFor([&] { return dialog->property("progress").toInt() >= 100; }, 15000);
        settle();
        QTest::qWait(200); // repaint after the last values
        settle();
    }

    void save(QQuickWindow *window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("VALVE_DIALOG_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        // The offscreen screen keeps each window's backing store, the software renderer's picture.
        const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
        QVERIFY2(picture.save(QDir(dir).filePath(name + ".png")), qPrintable(name));
    }

private slots:
    void initTestCase() { SimWindowFixture::initTestCase(mEnv); }

    void cleanupTestCase() { disconnectValve(); }

    void dialogFitsAndShowsAll_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QString>("arg");
        // A step the user takes before looking: a flag of the dialog set, or its function called with the text.
        QTest::addColumn<QByteArray>("prepare");
        QTest::addColumn<QString>("prepareArg");

        const QByteArray logic = "logic";
        QTest::newRow("BaseWindow") << logic << QByteArray("main") << QString() << QByteArray() << QString();
        QTest::newRow("SearchDeviceDlg") << logic << QByteArray("showPortSelection") << QString() << QByteArray()
                                         << QString();
        QTest::newRow("ChangeAccessDlg") << logic << QByteArray("openChangeAccess") << QString() << QByteArray()
                                         << QString();
        QTest::newRow("ValveIdentificationExDlg")
            << logic << QByteArray("openDialog") << "ValveIdentificationExDlg" << QByteArray("unlock") << QString();
        for (const char *name :
             {"ValveSetupDlg", "ValveParamExDlg", "ValveCycleCounterDlg", "ValvePowerFailStatusDlg",
              "ValveCalibrationExDlg", "ValveCailbrationDlg", "SensorSetupExDlg", "SensorSetupDlg", "SensorAnalyzerDlg",
              "PressureCtrlFlotSetupDlg", "PressureCtrlSetupDlg", "PressureCtrlLearnParamDlg", "InterfaceSetupLogicDlg",
              "InterfaceTraceDlg", "TIRBSettingsDlg", "AdvancedToolTestDlg", "AdvancedToolBackupNRestoreDlg",
              "AdvancedToolDiskHoriCalibDlg", "ControlZeroDlg"})
            QTest::newRow(name) << logic << QByteArray("openDialog") << name << QByteArray() << QString();
        QTest::newRow("ValveRecoveryDlg")
            << logic << QByteArray("openRecovery") << QString() << QByteArray() << QString();
        QTest::newRow("InterfaceStatusLogicDlg")
            << logic << QByteArray("openInterfaceStatus") << QString() << QByteArray() << QString();
        QTest::newRow("GraphAnalyzeDlg") << logic << QByteArray("openGraphAnalyze") << QString() << QByteArray()
                                         << QString();
        QTest::newRow("SequencerDlg") << logic << QByteArray("kept") << "seqTestDlg" << QByteArray() << QString();
        QTest::newRow("ControlLearnDlg") << logic << QByteArray("kept") << "controlLearnDlg" << QByteArray()
                                         << QString();
        QTest::newRow("FUSelectMethodDlg")
            << logic << QByteArray("openFuSelectMethod") << QString() << QByteArray() << QString();
        QTest::newRow("HelpAboutDlg") << logic << QByteArray("openHelpAbout") << QString() << QByteArray() << QString();
        QTest::newRow("SetPointPositionDlg")
            << logic << QByteArray("openSetPoint") << QString() << QByteArray() << QString();
        QTest::newRow("GraphMinMaxDlg") << logic << QByteArray("openGraphMinMax") << QString() << QByteArray()
                                        << QString();
        QTest::newRow("FatalErrorDlg") << logic << QByteArray("openFatalError") << QString() << QByteArray()
                                       << QString();
        QTest::newRow("firmware question box")
            << logic << QByteArray("onSelectedFirmwareMethod") << "local" << QByteArray() << QString();
        const struct
        {
            const char *module;
            const char *setup;
        } interfaces[] = {{"rs232", "InterfaceSetupRS232Dlg"},
                          {"ethernet", "InterfaceSetupEtherNETDlg"},
                          {"devicenet", "InterfaceSetupDevNetDlg"},
                          {"profibus", "InterfaceSetupProfibusDlg"},
                          {"ethercat", "InterfaceSetupEtherCATDlg"}};
        for (const auto &i : interfaces) {
            QTest::newRow(i.setup) << QByteArray(i.module) << QByteArray("openDialog") << i.setup << QByteArray()
                                   << QString();
            QTest::newRow(qPrintable(QString("status(%1)").arg(i.module)))
                << QByteArray(i.module) << QByteArray("openInterfaceStatus") << QString() << QByteArray() << QString();
        }
        // The firmware dialog releases the valve: last, on a valve of their own.
        const QByteArray released = "logic/released";
        QTest::newRow("FirmwareUpdateExDlg")
            << released << QByteArray("openFirmwareUpdate") << "local" << QByteArray() << QString();
        QTest::newRow("firmware result box")
            << released << QByteArray("openFirmwareUpdate") << "local" << QByteArray("showMessage")
            << "The firmware has been successfully written to the valve.";
    }
    void dialogFitsAndShowsAll()
    {
        QFETCH(QByteArray, module);
        QFETCH(QByteArray, opener);
        QFETCH(QString, arg);
        QFETCH(QByteArray, prepare);
        QFETCH(QString, prepareArg);
        if (!connectTo(module))
            return;
        const QSize smallest = mSim.window->minimumSize();
        QCOMPARE(mSim.window->size(), smallest);
        warnings().clear();

        QObject *dialog = mSim.window;
        QQuickWindow *window = mSim.window;
        if (opener != "main") {
            window = open(opener, arg, &dialog);
            QVERIFY2(window, "no window showed");
        }
        QPointer<QObject> guard = dialog;
        awaitLoad(dialog);
        QVariant ignored;
        if (!prepareArg.isEmpty())
            QVERIFY(QMetaObject::invokeMethod(dialog, prepare, Q_RETURN_ARG(QVariant, ignored),
                                              Q_ARG(QVariant, prepareArg)));
        else if (!prepare.isEmpty())
            QVERIFY(dialog->setProperty(prepare, true));
        settle();
        save(window, QTest::currentDataTag());

        QVERIFY2(window->width() <= smallest.width() && window->height() <= smallest.height(),
                 qPrintable(QString("%1 x %2").arg(window->width()).arg(window->height())));
        const QStringList problems = LayoutCheck::problems(window);
        if (dialog != mSim.window) {
            QMetaObject::invokeMethod(dialog, "close");
            QTRY_VERIFY(!guard || !guard->property("visible").toBool());
        }
        for (const QString &p : problems)
            qInfo("%s", qPrintable(p));
        QVERIFY2(problems.isEmpty(), qPrintable(QString("%1 layout faults, listed above").arg(problems.size())));
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }
};

QTEST_MAIN(TestDialogLayoutSim)
#include "tst_dialoglayout_sim.moc"
