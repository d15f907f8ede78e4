#include "LayoutCheck.h"
#include "SimWindowFixture.h"
#include "app/DialogCatalogue.h"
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

namespace {

struct Row
{
    const char *tag; // the dialog's file name, or what the row shows
    const char *module; // the interface the valve presents; rows of one module share a connection
    const char *opener; // the window's function that opens it ("kept": a dialog the window keeps)
    const char *arg;
    // A step the user takes before looking: a flag of the dialog set, or its function called with prepareArg.
    const char *prepare;
    const char *prepareArg;
};

// The firmware dialog releases the valve: its rows come last, on a valve of their own.
const Row kRows[] = {
    {"BaseWindow", "logic", "main", "", "", ""},
    // The longest pressure the panels show, the sensor's full scale.
    {"BaseWindow at full scale", "logic", "main", "", "fullScale", ""},
    {"SearchDeviceDlg", "logic", "showPortSelection", "", "", ""},
    {"ChangeAccessDlg", "logic", "openChangeAccess", "", "", ""},
    {"ValveIdentificationExDlg", "logic", "openDialog", "ValveIdentificationExDlg", "unlock", ""},
    {"ValveSetupDlg", "logic", "openDialog", "ValveSetupDlg", "", ""},
    {"ValveParamExDlg", "logic", "openDialog", "ValveParamExDlg", "", ""},
    {"ValveCycleCounterDlg", "logic", "openDialog", "ValveCycleCounterDlg", "", ""},
    {"ValvePowerFailStatusDlg", "logic", "openDialog", "ValvePowerFailStatusDlg", "", ""},
    {"ValveRecoveryDlg", "logic", "openRecovery", "", "", ""},
    {"ValveCalibrationExDlg", "logic", "openDialog", "ValveCalibrationExDlg", "", ""},
    {"ValveCailbrationDlg", "logic", "openDialog", "ValveCailbrationDlg", "", ""},
    {"SensorSetupExDlg", "logic", "openDialog", "SensorSetupExDlg", "", ""},
    {"SensorSetupDlg", "logic", "openDialog", "SensorSetupDlg", "", ""},
    {"SensorAnalyzerDlg", "logic", "openDialog", "SensorAnalyzerDlg", "", ""},
    {"PressureCtrlFlotSetupDlg", "logic", "openDialog", "PressureCtrlFlotSetupDlg", "", ""},
    {"PressureCtrlSetupDlg", "logic", "openDialog", "PressureCtrlSetupDlg", "", ""},
    {"PressureCtrlLearnParamDlg", "logic", "openDialog", "PressureCtrlLearnParamDlg", "", ""},
    {"InterfaceSetupLogicDlg", "logic", "openDialog", "InterfaceSetupLogicDlg", "", ""},
    {"InterfaceStatusLogicDlg", "logic", "openEntry", "clickInterfaceStatus", "", ""},
    {"InterfaceTraceDlg", "logic", "openDialog", "InterfaceTraceDlg", "", ""},
    {"GraphAnalyzeDlg", "logic", "openGraphAnalyze", "", "", ""},
    {"SequencerDlg", "logic", "kept", "seqTestDlg", "", ""},
    {"ControlLearnDlg", "logic", "kept", "controlLearnDlg", "", ""},
    {"ControlZeroDlg", "logic", "openDialog", "ControlZeroDlg", "", ""},
    {"SetPointPositionDlg", "logic", "openSetPoint", "", "", ""},
    {"GraphMinMaxDlg", "logic", "openGraphMinMax", "", "", ""},
    {"FUSelectMethodDlg", "logic", "openFuSelectMethod", "", "", ""},
    {"firmware question box", "logic", "onSelectedFirmwareMethod", "local", "", ""},
    {"TIRBSettingsDlg", "logic", "openDialog", "TIRBSettingsDlg", "", ""},
    {"AdvancedToolTestDlg", "logic", "openDialog", "AdvancedToolTestDlg", "", ""},
    {"AdvancedToolBackupNRestoreDlg", "logic", "openDialog", "AdvancedToolBackupNRestoreDlg", "", ""},
    {"AdvancedToolDiskHoriCalibDlg", "logic", "openDialog", "AdvancedToolDiskHoriCalibDlg", "", ""},
    {"HelpAboutDlg", "logic", "openHelpAbout", "", "", ""},
    {"FatalErrorDlg", "logic", "openFatalError", "", "", ""},
    {"InterfaceSetupRS232Dlg", "rs232", "openDialog", "InterfaceSetupRS232Dlg", "", ""},
    {"InterfaceStatusRS232Dlg", "rs232", "openEntry", "clickInterfaceStatus", "", ""},
    {"InterfaceSetupEtherNETDlg", "ethernet", "openDialog", "InterfaceSetupEtherNETDlg", "", ""},
    {"InterfaceStatusRS232Dlg (Ethernet)", "ethernet", "openEntry", "clickInterfaceStatus", "", ""},
    {"InterfaceSetupDevNetDlg", "devicenet", "openDialog", "InterfaceSetupDevNetDlg", "", ""},
    {"InterfaceStatusDNetDlg", "devicenet", "openEntry", "clickInterfaceStatus", "", ""},
    {"InterfaceSetupProfibusDlg", "profibus", "openDialog", "InterfaceSetupProfibusDlg", "", ""},
    {"InterfaceStatusProfibusDlg", "profibus", "openEntry", "clickInterfaceStatus", "", ""},
    {"InterfaceSetupEtherCATDlg", "ethercat", "openDialog", "InterfaceSetupEtherCATDlg", "", ""},
    {"InterfaceStatusEtherCATDlg", "ethercat", "openEntry", "clickInterfaceStatus", "", ""},
    {"FirmwareUpdateExDlg", "logic/released", "openFirmwareUpdate", "local", "", ""},
    {"firmware result box", "logic/released", "openFirmwareUpdate", "local", "showMessage",
     "The firmware has been successfully written to the valve."},
};

// The catalogue's dialogs that are part of the program.
QStringList builtDialogs()
{
    QStringList names;
    for (const DialogCatalogue::Row &row : DialogCatalogue::rows()) {
        if (row.built())
            names << row.file;
    }
    return names;
}

} // namespace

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
        if (!mSim.startAndConnect(*mValve))
            return false;
        // Kept only once connected: after a failed connect the module's next row tries afresh
        // instead of looking at a window without a valve.
        mModule = module;
        return true;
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
        if ((*dialog)->property("opened").isValid() &&
            !QTest::qWaitFor([&] { return (*dialog)->property("opened").toBool(); }))
            return nullptr;
        if (auto *w = qobject_cast<QQuickWindow *>(*dialog)) {
            if (!QTest::qWaitForWindowExposed(w))
                return nullptr;
            return before.contains(w) ? nullptr : w;
        }
        return mSim.window;
    }

    // Waits for the dialog's load (a dialog without progress, or one that keeps polling, is
    // looked at once its first values are in).
    static void awaitLoad(QObject *dialog)
    {
        const QVariant progress = dialog->property("progress");
        if (progress.isValid())
            (void)QTest::qWaitFor([&] { return dialog->property("progress").toInt() >= 100; }, 15000);
        settle();
    }

    // The window drawn once more, with what the last step changed.
    static void awaitFrame(QQuickWindow *window)
    {
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(swapped.wait(5000));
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

    // The table holds a row for every dialog of the program.
    void everyDialogHasARow()
    {
        const QStringList built = builtDialogs();
        QVERIFY(built.size() > 30);
        QStringList tags;
        for (const Row &r : kRows)
            tags << QString(r.tag);
        for (const QString &name : built)
            QVERIFY2(tags.contains(name), qPrintable(name));
    }

    void dialogFitsAndShowsAll_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<QByteArray>("prepare");
        QTest::addColumn<QString>("prepareArg");
        for (const Row &r : kRows)
            QTest::newRow(r.tag) << QByteArray(r.module) << QByteArray(r.opener) << QString(r.arg)
                                 << QByteArray(r.prepare) << QString(r.prepareArg);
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
        if (prepare == "fullScale") {
            mValve->withState([](SimValveState &s) { s.pressure = s.targetPressure = 1000000; });
            QTRY_VERIFY_WITH_TIMEOUT(mSim.core->property("mCurrPressure").toDouble() >= 1000000, 10000);
        } else if (!prepareArg.isEmpty()) {
            QVariant popup;
            QVERIFY(
                QMetaObject::invokeMethod(dialog, prepare, Q_RETURN_ARG(QVariant, popup), Q_ARG(QVariant, prepareArg)));
            QVERIFY(popup.value<QObject *>());
            QTRY_VERIFY(popup.value<QObject *>()->property("opened").toBool());
        } else if (!prepare.isEmpty()) {
            QVERIFY(dialog->setProperty(prepare, true));
        }
        settle();
        awaitFrame(window);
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
