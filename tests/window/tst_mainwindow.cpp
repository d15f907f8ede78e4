#include "WindowFixture.h"
#include "app/AccessCode.h"
#include "app/DialogCatalogue.h"
#include "base/QmlEnumDef.h"
#include "chart/RChartView.h"
#include "command/CoreService.h"
#include "command/ValveEnumDef.h"
#include "command/ValveSProvider.h"
#include "mainwindow/QmlCoreModel.h"
#include "pressure/ControlLearnDlgModel.h"
#include "support/ScriptedValve.h"
#include "support/TestEnvironment.h"
#include "support/ValveSProviderTestAccess.h"
#include "valve/SeqTestItemModel.h"
#include "valve/SequencerDlgModel.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace QmlKit;

namespace {

// Entries that need a connected valve, and entries that never do.
const QStringList kConnectedEntries = {
    "clickValveIdentification", "clickValveSetup",           "clickValveCycleCounter", "clickValveParameters",
    "clickValveRecovery",       "clickValvePowerFailStatus", "clickValveCailbration",  "clickSensorSetup",
    "clickSensorAnalysis",      "clickPressureCtrlSetup",    "clickInterfaceSetup",    "clickInterfaceStatus",
    "clickInterfaceTrace",      "clickToolChartAnalyzer",    "clickToolSequencer",     "clickTIRBSettings"};
const QStringList kFreeEntries = {"clickPressureCtrlLearnParam", "clickToolFuSelectMethod",     "clickAdvToolTest",
                                  "clickAdvBackupNRestore",      "clickAdvDiskHoriCalibration", "clickHelpAbout"};
// Controls that follow the model's motion rules.
const QStringList kMotionControls = {"learnButton",   "zeroButton",       "holdButton",        "openButton",
                                     "closeButton",   "simulatorButton",  "cmdPosInput",       "cmdPosSlider",
                                     "setPointPos01", "cmdPressureInput", "cmdPressureSlider", "setPointPressure01"};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    TestEnvironment mEnv;
    WindowFixture::Fixture mFixture;
    QString mStubDir;
    std::unique_ptr<QQmlEngine> mEngine;
    QObject *mWindow = nullptr;

    // The real window; with stubs every dialog is a stub file and counts as built.
    QObject *load(bool stubs, const QVariantMap &state = {}, bool closeSearch = true)
    {
        QByteArray props;
        if (stubs)
            props = "dialogDir: \"" + mStubDir.toUtf8() + "\"\n";
        QString errors;
        mWindow = create(*mEngine, "import \"qrc:/ui\" as Ui\nUi.BaseWindow {\n  " + props + "}\n", &errors);
        if (!mWindow) {
            qWarning("%s", qPrintable(errors));
            return nullptr;
        }
        setState(state);
        settle();
        // The device search opens by itself at start; most tests want it out of the way.
        if (closeSearch) {
            for (QObject *dlg : openDialogs("SearchDeviceDlg") + openDialogs("searchDeviceDlg"))
                QMetaObject::invokeMethod(dlg, "close");
            settle();
        }
        return mWindow;
    }

    static QStringList strings(const QVariant &v)
    {
        return v.canConvert<QJSValue>() ? v.value<QJSValue>().toVariant().toStringList() : v.toStringList();
    }

    QObject *model() { return mWindow->property("coreModel").value<QObject *>(); }
    QStringList calls() { return strings(model()->property("calls")); }
    void clearCalls() { model()->setProperty("calls", QVariantList()); }

    void setState(const QVariantMap &state)
    {
        for (auto it = state.begin(); it != state.end(); ++it)
            QVERIFY2(model()->setProperty(qPrintable(it.key()), it.value()), qPrintable(it.key()));
    }

    QObject *item(const QString &name)
    {
        QObject *o = findAny(mWindow, name);
        if (!o)
            qWarning("no object %s", qPrintable(name));
        return o;
    }

    bool isEnabled(const QString &name)
    {
        QObject *o = item(name);
        return o && o->property("enabled").toBool();
    }

    // The open (visible) dialogs of that name below the window.
    QList<QObject *> openDialogs(const QString &name)
    {
        QList<QObject *> found;
        collect(mWindow, name, found);
        return found;
    }
    static void collect(QObject *root, const QString &name, QList<QObject *> &found)
    {
        for (QObject *child : root->children()) {
            if (child->objectName() == name && child->property("visible").toBool())
                found << child;
            collect(child, name, found);
        }
    }

    QVariant callWindow(const char *fn, const QVariant &arg = QVariant(), bool withArg = false)
    {
        return call(mWindow, fn, arg, withArg);
    }

    void emitSignal(QObject *target, const char *signal)
    {
        QVERIFY(target);
        QVERIFY(QMetaObject::invokeMethod(target, signal));
        settle();
    }

    QObject *messageBox()
    {
        QList<QObject *> boxes = openDialogs("messageBox");
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mFixture.registerTypes());
        installWarningCollector();
        QVERIFY(AccessCode::setCode("4711"));
        // One stub per catalogue row.
        QStringList names, popups;
        for (const DialogCatalogue::Row &row : DialogCatalogue::rows()) {
            names << row.file;
            if (row.flags & DialogCatalogue::Popup)
                popups << row.file;
        }
        mStubDir = mFixture.writeStubs(names, popups);
    }

    void init()
    {
        warnings().clear();
        mEngine = std::make_unique<QQmlEngine>();
    }

    void cleanup()
    {
        delete mWindow;
        mWindow = nullptr;
        settle();
        mEngine.reset();
        settle();
        QVERIFY(releasePictureCaches());
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    // The stand-in has QmlCoreModel's properties, commands and signals, each property of the same
    // kind and with the value the real model starts from: a rename or a new initial value in the
    // model fails here instead of leaving the window tests on a stale picture.
    void fakeModelMatchesTheModel()
    {
        mEnv.writeFile("config/ui/version.txt", "1.2.3\n"); // the stand-in's version
        registerValveResponseMetaTypes();
        QSignalSpy started(CoreService::getInstance(), &CoreService::signalEventStarted);
        auto real = std::make_unique<QmlCoreModel>();
        QVERIFY(!started.isEmpty() || started.wait(5000));
        QString errors;
        std::unique_ptr<QObject> fake(create(*mEngine, WindowFixture::fakeModelQml(), &errors));
        QVERIFY2(fake, qPrintable(errors));
        const QMetaObject *mo = real->metaObject();
        const QMetaObject *fo = fake->metaObject();

        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty prop = mo->property(i);
            const int at = fo->indexOfProperty(prop.name());
            QVERIFY2(at >= 0, prop.name());
            const int type = fo->property(at).userType();
            QVERIFY2(type == (prop.userType() == QMetaType::LongLong ? int(QMetaType::Double) : prop.userType()),
                     prop.name());
            QVariant value = prop.read(real.get());
            QVERIFY(value.convert(type));
            const QVariant stated = fake->property(prop.name());
            QVERIFY2(stated == value,
                     qPrintable(QStringLiteral("%1: %2, the model starts from %3")
                                    .arg(prop.name(), stated.toString(), value.toString())));
        }
        for (int i = fo->propertyOffset(); i < fo->propertyCount(); ++i) {
            const QByteArray name = fo->property(i).name();
            QVERIFY2(name == "calls" || mo->indexOfProperty(name) >= 0, name.constData());
        }
        for (int i = fo->methodOffset(); i < fo->methodCount(); ++i) {
            const QMetaMethod m = fo->method(i);
            if (m.methodType() == QMetaMethod::Signal && m.name().endsWith("Changed"))
                continue; // QML's own property signals
            bool found = false;
            for (int j = mo->methodOffset(); j < mo->methodCount() && !found; ++j) {
                const QMetaMethod r = mo->method(j);
                found = r.name() == m.name() && r.parameterCount() == m.parameterCount() &&
                    (r.methodType() == QMetaMethod::Signal) == (m.methodType() == QMetaMethod::Signal);
            }
            QVERIFY2(found, m.methodSignature().constData());
        }
    }

    // Every catalogue row that has a file opens from the real window, by its opener where it has
    // one, without a warning, and is given the valve's connection text unless its row says not.
    void catalogueRowsOpen_data()
    {
        QTest::addColumn<QString>("file");
        for (const DialogCatalogue::Row &row : DialogCatalogue::rows()) {
            if (row.built())
                QTest::newRow(qPrintable(row.file)) << row.file;
        }
    }
    void catalogueRowsOpen()
    {
        QFETCH(QString, file);
        const DialogCatalogue::Row *row = DialogCatalogue::find(file);
        QVERIFY(row);
        // A valve that the row's opener routes to this row.
        QVariantMap state = {{"mIsValveConnect", true}, {"mConnectionInfo", "Serial:/dev/pts/9"}};
        bool routed = row->opener.isEmpty();
        for (const char *firmware : {"2.10.01DF", "2.10.01E0"}) {
            for (int iface = 0; iface < 32 && !routed; ++iface) {
                if (DialogCatalogue::route(row->opener, firmware, iface) == row) {
                    state.insert("mFirmwareVersion", firmware);
                    state.insert("mInterface", iface);
                    routed = true;
                }
            }
        }
        QVERIFY2(routed, "no valve opens this row");
        QVERIFY(load(false, state));
        // The openers whose window handler does more than open the dialog.
        const QMap<QString, const char *> handlers = {{"clickPortSelection", "showPortSelection"},
                                                      {"clickLocalMode", "openChangeAccess"},
                                                      {"clickValveRecovery", "openRecovery"},
                                                      {"clickToolChartAnalyzer", "openGraphAnalyze"},
                                                      {"clickToolFuSelectMethod", "openFuSelectMethod"},
                                                      {"clickHelpAbout", "openHelpAbout"},
                                                      {"editSetPoint", "openSetPoint"},
                                                      {"clickSetPressureMinMax", "openGraphMinMax"},
                                                      {"modeFatalError", "openFatalError"}};
        QVariant opened;
        if (row->opener.isEmpty())
            QMetaObject::invokeMethod(mWindow, "openDialog", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, file),
                                      Q_ARG(QVariant, QVariant()));
        else if (row->opener == "selectedFirmwareMethod")
            opened = callWindow("openFirmwareUpdate", "local", true);
        else if (handlers.contains(row->opener))
            opened = callWindow(handlers.value(row->opener));
        else
            opened = callWindow("openEntry", row->opener, true);
        QPointer<QObject> dlg = opened.value<QObject *>();
        QVERIFY(dlg);
        settle();
        QVERIFY(dlg->property("visible").toBool());
        const QVariant info = dlg->property("connectInfo");
        if (!(row->flags & DialogCatalogue::NoValveInfo))
            QCOMPARE(info.toString(), QString("Serial:/dev/pts/9"));
        else if (info.isValid())
            QVERIFY(info.toString() != "Serial:/dev/pts/9");
        QMetaObject::invokeMethod(dlg, "close");
        settle();
        QVERIFY(!dlg || !dlg->property("visible").toBool());
    }

    // The display settings dialog at its own size: every row can be scrolled into view with its
    // control clear of its label, and the button bar covers none of them.
    void displaySettingsRowsReachable()
    {
        QVERIFY(load(false));
        QVariant opened;
        QMetaObject::invokeMethod(mWindow, "openDialog", Q_RETURN_ARG(QVariant, opened),
                                  Q_ARG(QVariant, "TIRBSettingsDlg"), Q_ARG(QVariant, QVariant()));
        QPointer<QObject> dlg = opened.value<QObject *>();
        QVERIFY(dlg);
        settle();
        auto *window = qobject_cast<QQuickWindow *>(dlg.data());
        auto *view = qobject_cast<QQuickItem *>(findAny(dlg, "bodyView"));
        auto *rows = qobject_cast<QQuickItem *>(findAny(dlg, "rows"));
        auto *apply = qobject_cast<QQuickItem *>(findAny(dlg, "applyButton"));
        QVERIFY(window && view && rows && apply);
        auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QRectF viewRect = sceneRect(view);
        const QRectF windowRect(0, 0, window->width(), window->height());
        QVERIFY(windowRect.contains(viewRect));
        QVERIFY(windowRect.contains(sceneRect(apply)));
        QVERIFY(!viewRect.intersects(sceneRect(apply)));

        const double maxScroll = qMax(0.0, view->property("contentHeight").toDouble() - view->height());
        int controls = 0;
        for (QQuickItem *row : rows->childItems()) {
            auto *control = row->property("combo").value<QQuickItem *>();
            if (!control)
                control = row->property("field").value<QQuickItem *>();
            if (!control)
                continue;
            ++controls;
            auto *label = row->property("labelItem").value<QQuickItem *>();
            QVERIFY(label);
            QVERIFY2(label->x() + label->width() <= control->x(), qPrintable(row->objectName()));
            QVERIFY2(control->x() + control->width() <= row->width(), qPrintable(row->objectName()));
            const double rowBottom = rows->y() + row->y() + row->height();
            view->setProperty("contentY", qBound(0.0, rowBottom - view->height(), maxScroll));
            QVERIFY2(viewRect.contains(sceneRect(control)), qPrintable(row->objectName()));
        }
        QCOMPARE(controls, 13);
        QMetaObject::invokeMethod(dlg, "close");
        settle();
    }

    // The sequencer lives with the window: its entry shows it, hiding and showing keep its model,
    // its list and a running sequence, and the entry is marked while a run is active.
    void sequencerKeptWithTheWindow()
    {
        QVERIFY(load(false, {{"mIsValveConnect", true}}));
        QPointer<QObject> dlg = mWindow->property("seqTestDlg").value<QObject *>();
        QVERIFY(dlg);
        QVERIFY(!dlg->property("visible").toBool());
        QObject *entry = item("clickToolSequencer");
        QVERIFY(isEnabled("clickToolSequencer"));
        emitSignal(item("navigationPanel"), "clickToolSequencer");
        QVERIFY(dlg->property("visible").toBool());
        QPointer<SequencerDlgModel> seq = qobject_cast<SequencerDlgModel *>(dlg->property("model").value<QObject *>());
        QVERIFY(seq);
        QCOMPARE(seq->items().size(), 1); // the close step the dialog starts with

        // A custom step, which runs whatever the valve's access, in place of the close step.
        seq->onCommandInsertItem(1, QmlEnumDef::SEQ_TYPE_CUSTOM);
        seq->items().at(1)->onCommandSetCommand(QStringLiteral("i:83"));
        call(dlg, "deleteRow", 0, true);
        const QList<SeqTestItemModel *> steps = seq->items();
        QCOMPARE(steps.size(), 1);
        QVERIFY(!entry->property("isOn").toBool());
        seq->onCommandRun();
        QCOMPARE(seq->runState(), int(SequencerDlgModel::RunRunning));
        QVERIFY(entry->property("isOn").toBool());

        QMetaObject::invokeMethod(dlg, "close");
        settle();
        QVERIFY(dlg && seq);
        QVERIFY(!dlg->property("visible").toBool());
        QCOMPARE(seq->runState(), int(SequencerDlgModel::RunRunning));
        QVERIFY(entry->property("isOn").toBool());
        emitSignal(item("navigationPanel"), "clickToolSequencer");
        QVERIFY(dlg->property("visible").toBool());
        QCOMPARE(dlg->property("model").value<QObject *>(), seq.data());
        QCOMPARE(seq->items(), steps);
        QCOMPARE(dlg->property("rows").value<QObject *>()->property("count").toInt(), 1);

        seq->onCommandStop();
        QVERIFY(!entry->property("isOn").toBool());
    }

    // With a valve every navigation entry is enabled: no dialog is left unbuilt.
    void unbuiltEntriesDisabled()
    {
        QVERIFY(load(false, {{"mIsValveConnect", true}, {"mIsSupportPFO", true}}));
        const QStringList unavailable = strings(mWindow->property("unavailableEntries"));
        for (const QString &key : kConnectedEntries + kFreeEntries)
            QCOMPARE(isEnabled(key), !unavailable.contains(key));
        // Every dialog of the navigation is built.
        QVERIFY2(unavailable.isEmpty(), qPrintable(unavailable.join(", ")));
    }

    void enablingTable_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("rs232Test");
        QTest::addColumn<bool>("motion");
        QTest::newRow("no valve") << false << int(ValveEnumDef::ACCESS_LOCAL) << false << false;
        QTest::newRow("remote") << true << int(ValveEnumDef::ACCESS_REMOTE) << false << false;
        QTest::newRow("locked remote") << true << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << false << false;
        QTest::newRow("local") << true << int(ValveEnumDef::ACCESS_LOCAL) << false << true;
        QTest::newRow("RS232 test, remote") << true << int(ValveEnumDef::ACCESS_REMOTE) << true << true;
        QTest::newRow("RS232 test, no valve") << false << int(ValveEnumDef::ACCESS_REMOTE) << true << false;
    }
    void enablingTable()
    {
        QFETCH(bool, connected);
        QFETCH(int, access);
        QFETCH(bool, rs232Test);
        QFETCH(bool, motion);
        QVERIFY(load(true,
                     {{"mIsValveConnect", connected},
                      {"mAccess", access},
                      {"mIsRS232Test", rs232Test},
                      {"mIsSupportPFO", true},
                      {"mMode", int(ValveEnumDef::MODE_POSITION)},
                      {"mMotionEnable", motion},
                      {"mHoldEnable", motion},
                      {"mSimulationEnable", motion}}));
        for (const QString &key : kConnectedEntries)
            QVERIFY2(isEnabled(key) == connected, qPrintable(key));
        for (const QString &key : kFreeEntries)
            QVERIFY2(isEnabled(key), qPrintable(key));
        for (const QString &name : kMotionControls)
            QVERIFY2(isEnabled(name) == motion, qPrintable(name));
        QCOMPARE(isEnabled("localButton"), connected);
        QCOMPARE(isEnabled("remoteButton"), connected);
        QVERIFY(isEnabled("portSelectionButton"));
        QVERIFY(isEnabled("analyzeButton"));
        QCOMPARE(item("localIndicator")->property("visible").toBool(),
                 connected && access == ValveEnumDef::ACCESS_LOCAL);
        QCOMPARE(item("remoteIndicator")->property("visible").toBool(),
                 connected && access != ValveEnumDef::ACCESS_LOCAL);
    }

    // The device search opens without a click, and a picked port connects.
    void searchAtStart()
    {
        QVERIFY(load(true, {}, false));
        QList<QObject *> search = openDialogs("SearchDeviceDlg");
        QCOMPARE(search.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(search.first(), "selectPort", Q_ARG(QString, "Serial"),
                                          Q_ARG(QString, "/dev/pts/7")));
        QCOMPARE(calls(), QStringList({"onCommandConnect(Serial,/dev/pts/7)"}));
        QMetaObject::invokeMethod(search.first(), "close");
        settle();
        emitSignal(item("portSelectionButton"), "click");
        QCOMPARE(openDialogs("SearchDeviceDlg").size(), 1);
    }

    // What the first frame does not show is made just after it: the entries of the closed groups
    // and the status panel's warning rows; a group opened before then gets its entries at once.
    void hiddenPartsMadeOnNeed_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("entry");
        QTest::newRow("sensor") << "groupSensor"
                                << "clickSensorAnalysis";
        QTest::newRow("pressure control") << "groupPressureCtrl"
                                          << "clickPressureCtrlLearnParam";
        QTest::newRow("interface") << "groupInterface"
                                   << "clickInterfaceTrace";
        QTest::newRow("advanced tool") << "groupAdvancedTool"
                                       << "clickAdvDiskHoriCalibration";
    }
    void hiddenPartsMadeOnNeed()
    {
        QFETCH(QString, group);
        QFETCH(QString, entry);
        QVERIFY(load(true));
        QVERIFY(findAny(mWindow, entry));
        QVERIFY(findAny(mWindow, "pfoMissingRow"));
        delete mWindow;

        QString errors;
        mWindow =
            create(*mEngine, "import \"qrc:/ui\" as Ui\nUi.NavigationPanel { closedGroupsMade: false }\n", &errors);
        QVERIFY2(mWindow, qPrintable(errors));
        QVERIFY(!findAny(mWindow, entry));
        QVERIFY(findAny(mWindow, group)->setProperty("isExpend", true));
        QObject *made = findAny(mWindow, entry);
        QVERIFY(made);
        QVERIFY(made->property("width").toReal() > 0);
    }

    // Without power-fail support its entry stays off; without a company "About" does.
    void entryConditions()
    {
        QVERIFY(load(true, {{"mIsValveConnect", true}, {"mIsSupportPFO", false}, {"mCompany", 0}}));
        QVERIFY(!isEnabled("clickValvePowerFailStatus"));
        QVERIFY(!isEnabled("clickHelpAbout"));
        QVERIFY(isEnabled("clickValveSetup"));
    }

    // Each control follows the model's rule it is bound to (the rules themselves: tst_coremodel).
    void controlRules_data()
    {
        QTest::addColumn<bool>("motion");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("simulation");
        QTest::newRow("all") << true << true << true;
        QTest::newRow("no hold") << true << false << true;
        QTest::newRow("simulator only") << false << false << true;
        QTest::newRow("none") << false << false << false;
    }
    void controlRules()
    {
        QFETCH(bool, motion);
        QFETCH(bool, hold);
        QFETCH(bool, simulation);
        QVERIFY(load(true, {{"mMotionEnable", motion}, {"mHoldEnable", hold}, {"mSimulationEnable", simulation}}));
        for (const QString &name : kMotionControls) {
            const bool expected = name == "holdButton" ? hold : name == "simulatorButton" ? simulation : motion;
            QVERIFY2(isEnabled(name) == expected, qPrintable(name));
        }
    }

    // An open window bars opening another one and dims nothing unless it is modal.
    void openWindowBarsOpening()
    {
        QVERIFY(load(
            true, {{"mIsValveConnect", true}, {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)}, {"mMotionEnable", true}}));
        QVERIFY(isEnabled("clickValveSetup"));
        emitSignal(item("navigationPanel"), "clickValveSetup");
        QCOMPARE(openDialogs("ValveSetupDlg").size(), 1);
        for (const char *name :
             {"clickValveSetup", "clickHelpAbout", "portSelectionButton", "analyzeButton", "learnButton", "zeroButton"})
            QVERIFY2(!isEnabled(name), qPrintable(name));
        QVERIFY(isEnabled("openButton"));
        QVERIFY(item("dimLayer")->property("visible").toBool());
        QMetaObject::invokeMethod(openDialogs("ValveSetupDlg").first(), "close");
        settle();
        QVERIFY(isEnabled("clickValveSetup"));
        QVERIFY(!item("dimLayer")->property("visible").toBool());
    }

    void positionScaling_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::newRow("100") << 100 << 12340 << "12.34"
                             << "12.34";
        QTest::newRow("1000") << 1000 << 12340 << "123.4"
                              << "123.4";
        QTest::newRow("10000") << 10000 << 12340 << "1234"
                               << "1234";
        QTest::newRow("100000") << 100000 << 12340 << "12340"
                                << "12340";
    }
    void positionScaling()
    {
        QFETCH(int, resolution);
        QFETCH(int, raw);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QVERIFY(load(true,
                     {{"mIsValveConnect", true},
                      {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)},
                      {"mPosResolution", resolution},
                      {"mCurrPos", raw},
                      {"mTargetPos", raw},
                      {"mControlMode", int(ValveEnumDef::MODE_POSITION)},
                      {"mMode", int(ValveEnumDef::MODE_POSITION)},
                      {"mSetPoint01Position", 50000}}));
        QCOMPARE(item("currPosText")->property("text").toString(), shown);
        QCOMPARE(item("targetPosText")->property("text").toString(), shown);
        QCOMPARE(item("setPointPos01")->property("text").toString(),
                 QString::number(qRound(50000.0 * resolution / 100000)));

        QObject *input = item("cmdPosInput");
        QObject *field = input->property("textField").value<QObject *>();
        clearCalls();
        field->setProperty("text", typed);
        QMetaObject::invokeMethod(input, "commit");
        settle();
        // The same value again is written again (the valve may have moved meanwhile).
        QMetaObject::invokeMethod(input, "commit");
        settle();
        const QString write = QString("onCommandWritePosition(%1)").arg(raw);
        QCOMPARE(calls(), QStringList({write, write}));

        // A set-point button moves to its raw value.
        clearCalls();
        emitSignal(item("setPointPos01"), "click");
        QCOMPARE(calls(), QStringList({"onCommandWritePosition(50000)"}));
    }

    // The target is shown only while position control is active.
    void positionTargetHidden()
    {
        QVERIFY(load(true, {{"mTargetPos", 12340}, {"mControlMode", int(ValveEnumDef::MODE_PRESSURE)}}));
        QCOMPARE(item("targetPosText")->property("text").toString(), QString());
    }

    void pressureSetPoint_data()
    {
        QTest::addColumn<double>("fullScale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("write");
        QTest::newRow("50 of 1000") << 1000.0 << "50"
                                    << "onCommandWritePressure(50000)";
        QTest::newRow("full scale") << 1000.0 << "1000"
                                    << "onCommandWritePressure(1000000)";
        QTest::newRow("0.5 of 1.333") << 1.333 << "0.5"
                                      << "onCommandWritePressure(375094)";
        QTest::newRow("no full scale") << 0.0 << "5"
                                       << "onCommandWritePressure(0)";
    }
    void pressureSetPoint()
    {
        QFETCH(double, fullScale);
        QFETCH(QString, typed);
        QFETCH(QString, write);
        QVERIFY(load(true,
                     {{"mIsValveConnect", true},
                      {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)},
                      {"mConvertedFullScale", fullScale},
                      {"mPressureFixedN", 3}}));
        QObject *input = item("cmdPressureInput");
        clearCalls();
        input->property("textField").value<QObject *>()->setProperty("text", typed);
        QMetaObject::invokeMethod(input, "commit");
        settle();
        QCOMPARE(calls(), QStringList({write}));
    }

    void pressureRange_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<bool>("range");
        QTest::newRow("at full scale") << 1000.0 << false;
        QTest::newRow("above full scale") << 1000.5 << true;
    }
    void pressureRange()
    {
        QFETCH(double, current);
        QFETCH(bool, range);
        QVERIFY(load(true,
                     {{"mConvertedFullScale", 1000.0},
                      {"mConvertedRTPressure", current},
                      {"mPressureFixedN", 2},
                      {"mConvertedTPressure", 12.345},
                      {"mControlMode", int(ValveEnumDef::MODE_PRESSURE)}}));
        QCOMPARE(item("rangeIndicator")->property("visible").toBool(), range);
        QCOMPARE(item("currPressureText")->property("text").toString(), QString::number(current, 'f', 2));
        QCOMPARE(item("targetPressureText")->property("text").toString(), QString("12.35"));
    }

    void statusBar_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("scanRate");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("scanText");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("loadBar");
        QTest::newRow("fast, loading") << true << 1000 << 50 << "scan-rate : 1000ms" << false << true;
        QTest::newRow("slow, loaded") << true << 1001 << 100 << "scan-rate : 1001ms" << true << false;
        QTest::newRow("1 %") << true << 10 << 1 << "scan-rate : 10ms" << false << true;
        QTest::newRow("99 %") << true << 10 << 99 << "scan-rate : 10ms" << false << true;
        QTest::newRow("not connected") << false << 2000 << 0 << "scan-rate : -" << false << false;
    }
    void statusBar()
    {
        QFETCH(bool, connected);
        QFETCH(int, scanRate);
        QFETCH(int, progress);
        QFETCH(QString, scanText);
        QFETCH(bool, red);
        QFETCH(bool, loadBar);
        QVERIFY(load(true,
                     {{"mIsValveConnect", connected},
                      {"mScanRate", scanRate},
                      {"mLoadProgress", progress},
                      {"mValveID", "VID-0042"},
                      {"mConnectionInfo", "Serial:/dev/pts/3"}}));
        QObject *scan = item("scanRate"
                             "Text");
        QCOMPARE(scan->property("text").toString(), scanText);
        QCOMPARE(scan->property("color").value<QColor>(), QColor(red ? "#FF0000" : "#000000"));
        QCOMPARE(item("statusText")->property("text").toString(),
                 QString(connected ? "status : connect" : "status : disconnect"));
        QCOMPARE(item("serialNumberText")->property("text").toString(), QString("VID-0042"));
        QCOMPARE(item("connectedValveText")->property("visible").toBool(), connected);
        QCOMPARE(item("statusBar")->property("color").value<QColor>(), QColor(connected ? "#F5F5F5" : "#59FF0000"));
        QObject *bar = item("loadBar");
        QCOMPARE(bar->property("visible").toBool(), loadBar);
        auto *fill = qobject_cast<QQuickItem *>(item("loadFill"));
        QVERIFY(qAbs(fill->width() - bar->property("width").toReal() * progress / 100.0) < 0.01);
    }

    void calibrationChoice_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("01DF") << "2.10.01DF"
                              << "ValveCailbrationDlg";
        QTest::newRow("01E0") << "2.10.01E0"
                              << "ValveCalibrationExDlg";
        QTest::newRow("lower case") << "2.10.01e0"
                                    << "ValveCalibrationExDlg";
        QTest::newRow("not hex") << "2.10.01EZ"
                                 << "ValveCailbrationDlg";
        QTest::newRow("none") << ""
                              << "ValveCailbrationDlg";
    }
    // The entry asks for the PIN first; only then the real dialog of the firmware's variant opens.
    void calibrationChoice()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, dialog);
        QVERIFY(load(false, {{"mIsValveConnect", true}, {"mFirmwareVersion", firmware}}));
        emitSignal(item("clickValveCailbration"), "clicked");
        QList<QObject *> pins = openDialogs("passwordDlg");
        QCOMPARE(pins.size(), 1);
        QVERIFY(openDialogs(dialog).isEmpty());
        find(pins.first(), "inputPIN")->property("textField").value<QObject *>()->setProperty("text", "4711");
        QMetaObject::invokeMethod(pins.first(), "confirm");
        QTRY_COMPARE(openDialogs(dialog).size(), 1);
    }

    void interfaceChoice_data()
    {
        QTest::addColumn<int>("iface");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("status");
        using E = ValveEnumDef;
        QTest::newRow("EtherCAT") << int(E::INTERFACE_ETHERCAT) << "InterfaceSetupEtherCATDlg"
                                  << "InterfaceStatusEtherCATDlg";
        QTest::newRow("DeviceNet") << int(E::INTERFACE_DEVICENET) << "InterfaceSetupDevNetDlg"
                                   << "InterfaceStatusDNetDlg";
        QTest::newRow("RS232") << int(E::INTERFACE_RS232) << "InterfaceSetupRS232Dlg"
                               << "InterfaceStatusRS232Dlg";
        QTest::newRow("RS232 analog") << int(E::INTERFACE_RS232_WITH_ANALOGOUTPUT) << "InterfaceSetupRS232Dlg"
                                      << "InterfaceStatusRS232Dlg";
        QTest::newRow("RS485") << int(E::INTERFACE_RS485) << "InterfaceSetupRS232Dlg"
                               << "InterfaceStatusRS232Dlg";
        QTest::newRow("RS485 analog") << int(E::INTERFACE_RS485_WITH_ANALOGOUTPUT) << "InterfaceSetupRS232Dlg"
                                      << "InterfaceStatusRS232Dlg";
        QTest::newRow("Ethernet") << int(E::INTERFACE_ETHERNET) << "InterfaceSetupEtherNETDlg"
                                  << "InterfaceStatusRS232Dlg";
        QTest::newRow("Ethernet analog") << int(E::INTERFACE_ETHERNET_WITH_ANALOGOUTPUT) << "InterfaceSetupEtherNETDlg"
                                         << "InterfaceStatusRS232Dlg";
        QTest::newRow("Profibus") << int(E::INTERFACE_PROFIBUS) << "InterfaceSetupProfibusDlg"
                                  << "InterfaceStatusProfibusDlg";
        QTest::newRow("logic") << int(E::INTERFACE_LOGIC) << "InterfaceSetupLogicDlg"
                               << "InterfaceStatusLogicDlg";
        QTest::newRow("CC-Link") << int(E::INTERFACE_CCLINK) << "InterfaceSetupLogicDlg"
                                 << "InterfaceStatusLogicDlg";
    }
    void interfaceChoice()
    {
        QFETCH(int, iface);
        QFETCH(QString, setup);
        QFETCH(QString, status);
        QVERIFY(load(true, {{"mIsValveConnect", true}, {"mInterface", iface}, {"mConnectionInfo", "Serial:/dev/x"}}));
        QObject *navigation = item("navigationPanel");
        emitSignal(navigation, "clickInterfaceSetup");
        QList<QObject *> setups = openDialogs(setup);
        QCOMPARE(setups.size(), 1);
        QCOMPARE(setups.first()->property("connectInfo").toString(), QString("Serial:/dev/x"));
        QMetaObject::invokeMethod(setups.first(), "close");
        settle();
        emitSignal(navigation, "clickInterfaceStatus");
        QList<QObject *> statuses = openDialogs(status);
        QCOMPARE(statuses.size(), 1);
        if (status == "InterfaceStatusRS232Dlg")
            QCOMPARE(statuses.first()->property("userInterface").toInt(), iface);
    }

    // The extended sensor and controller setups give way to the basic ones on an error.
    void setupFallback_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<bool>("built"); // the program's own dialogs, the report coming from the model
        QTest::newRow("sensor") << QByteArray("clickSensorSetup") << "SensorSetupExDlg"
                                << "SensorSetupDlg" << false;
        QTest::newRow("pressure control") << QByteArray("clickPressureCtrlSetup") << "PressureCtrlFlotSetupDlg"
                                          << "PressureCtrlSetupDlg" << false;
        QTest::newRow("pressure control, built") << QByteArray("clickPressureCtrlSetup") << "PressureCtrlFlotSetupDlg"
                                                 << "PressureCtrlSetupDlg" << true;
    }
    void setupFallback()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, first);
        QFETCH(QString, fallback);
        QFETCH(bool, built);
        QVERIFY(load(!built, {{"mIsValveConnect", true}}));
        emitSignal(item("navigationPanel"), entry.constData());
        QCOMPARE(openDialogs(first).size(), 1);
        QVERIFY(openDialogs(fallback).isEmpty());
        QObject *reporter = openDialogs(first).first();
        if (built)
            reporter = reporter->property("model").value<QObject *>();
        emitSignal(reporter, "signalEventOccurErr");
        QVERIFY(openDialogs(first).isEmpty());
        QCOMPARE(openDialogs(fallback).size(), 1);
    }

    // The set-point dialog gets the main window's pressure scale under its own names and
    // follows it, from either panel.
    void setPointDialogGetsTheScale_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("position panel") << "positionPanel";
        QTest::newRow("pressure panel") << "pressurePanel";
    }
    void setPointDialogGetsTheScale()
    {
        QFETCH(QString, panel);
        QVERIFY(load(false,
                     {{"mIsValveConnect", true},
                      {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)},
                      {"mConvertedFullScale", 1333.2},
                      {"mFullScale", 1000.0},
                      {"mFullScaleUnit", 4},
                      {"mStdFullScale", 1000000.0},
                      {"mPressureConvertFactor", 0.001},
                      {"mPressureFixedN", 3},
                      {"mPressureDpUnit", 2}}));
        emitSignal(item(panel), "editSetPoint");
        QList<QObject *> dialogs = openDialogs("SetPointPositionDlg");
        QCOMPARE(dialogs.size(), 1);
        QObject *dlg = dialogs.first();
        QCOMPARE(dlg->property("convertedFullScale").toDouble(), 1333.2);
        QCOMPARE(dlg->property("sensorfullScale").toDouble(), 1000.0);
        QCOMPARE(dlg->property("sensorFullScaleUnit").toInt(), 4);
        QCOMPARE(dlg->property("stdFullScale").toDouble(), 1000000.0);
        QCOMPARE(dlg->property("pressureConvertFactor").toDouble(), 0.001);
        QCOMPARE(dlg->property("pressureFixedN").toInt(), 3);
        QCOMPARE(dlg->property("pressureDpUnit").toInt(), 2);
        QCOMPARE(findAny(dlg, "unitText")->property("text").toString(), QStringLiteral("[mbar]"));
        setState({{"mPressureDpUnit", 4}, {"mConvertedFullScale", 1000.0}});
        QCOMPARE(dlg->property("pressureDpUnit").toInt(), 4);
        QCOMPARE(dlg->property("convertedFullScale").toDouble(), 1000.0);
        QCOMPARE(findAny(dlg, "unitText")->property("text").toString(), QStringLiteral("[Torr]"));
    }

    // One fatal-error dialog however often the mode comes back; leaving the mode keeps it.
    void fatalErrorOnce()
    {
        QVERIFY(load(true, {{"mIsValveConnect", true}}));
        emitSignal(item("navigationPanel"), "clickValveRecovery");
        emitSignal(item("navigationPanel"), "clickValveRecovery");
        QCOMPARE(openDialogs("ValveRecoveryDlg").size(), 1);

        setState({{"mMode", int(ValveEnumDef::MODE_FATAL_ERROR)}});
        settle();
        QCOMPARE(openDialogs("FatalErrorDlg").size(), 1);
        QVERIFY(openDialogs("ValveRecoveryDlg").isEmpty());
        for (int mode : {int(ValveEnumDef::MODE_POSITION), int(ValveEnumDef::MODE_FATAL_ERROR),
                         int(ValveEnumDef::MODE_HOLD), int(ValveEnumDef::MODE_FATAL_ERROR)}) {
            setState({{"mMode", mode}});
            settle();
            QCOMPARE(openDialogs("FatalErrorDlg").size(), 1);
        }
        QObject *fatal = openDialogs("FatalErrorDlg").first();
        emitSignal(fatal, "clickRecovery");
        emitSignal(fatal, "clickRecovery");
        QCOMPARE(openDialogs("ValveRecoveryDlg").size(), 1);

        QMetaObject::invokeMethod(fatal, "close");
        settle();
        QVERIFY(mWindow->property("fatalErrorDlgObj").value<QObject *>() == nullptr);
        setState({{"mMode", int(ValveEnumDef::MODE_POSITION)}});
        setState({{"mMode", int(ValveEnumDef::MODE_FATAL_ERROR)}});
        settle();
        QCOMPARE(openDialogs("FatalErrorDlg").size(), 1);
    }

    // The real dialogs: a valve that keeps entering its fatal-error mode has one fatal-error
    // dialog, whose "Recovery" (once the first reads are in) opens one recovery dialog.
    void fatalErrorAndRecoveryDialogs()
    {
        ScriptedValve valve(testProvider(), ScriptedValve::Delivery::Auto);
        simEnterFatalError(valve.model.state(), 27);
        QVERIFY(load(false, {{"mIsValveConnect", true}}));
        for (int mode :
             {int(ValveEnumDef::MODE_FATAL_ERROR), int(ValveEnumDef::MODE_INIT), int(ValveEnumDef::MODE_FATAL_ERROR),
              int(ValveEnumDef::MODE_CLOSED), int(ValveEnumDef::MODE_FATAL_ERROR)}) {
            setState({{"mMode", mode}});
            settle();
            QCOMPARE(openDialogs("fatalErrorDlg").size(), 1);
        }
        QObject *fatal = openDialogs("fatalErrorDlg").first();
        QObject *recovery = findAny(fatal, "recoveryButton");
        QVERIFY(!recovery->property("enabled").toBool());
        QTRY_VERIFY(recovery->property("enabled").toBool());
        // Enabled as the last of the first reads goes out.
        QCOMPARE(valve.commands().mid(0, 3), QStringList({"i:50", "b:3310", "b:3311"}));
        emitSignal(recovery, "click");
        QVERIFY(openDialogs("fatalErrorDlg").isEmpty());
        QCOMPARE(openDialogs("valveRecoveryDlg").size(), 1);
        emitSignal(item("navigationPanel"), "clickValveRecovery");
        QCOMPARE(openDialogs("valveRecoveryDlg").size(), 1);
        // Entering the mode again puts the fatal-error dialog in the recovery dialog's place.
        setState({{"mMode", int(ValveEnumDef::MODE_CLOSED)}});
        setState({{"mMode", int(ValveEnumDef::MODE_FATAL_ERROR)}});
        settle();
        QCOMPARE(openDialogs("fatalErrorDlg").size(), 1);
        QVERIFY(openDialogs("valveRecoveryDlg").isEmpty());
    }

    void closingSavesManualRecord_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("recording") << true;
        QTest::newRow("not recording") << false;
    }
    void closingSavesManualRecord()
    {
        QFETCH(bool, recording);
        QVERIFY(load(true, {{"mIsRecord", recording}, {"mIsAutoRecord", true}}));
        clearCalls();
        QMetaObject::invokeMethod(mWindow, "close");
        settle();
        QCOMPARE(calls(), recording ? QStringList({"onCommandSaveRecordData()"}) : QStringList());
    }

    // A manual recording that stops asks where to save it; an automatic one does not.
    void recordStopAsksForFile()
    {
        QVERIFY(load(true, {{"mIsAutoRecord", true}}));
        setState({{"mIsAutoRecord", false}, {"mIsRecord", true}});
        settle();
        QObject *dialog = findAny(mWindow, "recordFileDialog"); // made when first asked for
        QVERIFY(!dialog || !dialog->property("visible").toBool());
        setState({{"mIsRecord", false}});
        settle();
        dialog = item("recordFileDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->property("visible").toBool());
        QCOMPARE(dialog->property("title").toString(), QString("Save record as"));
        QCOMPARE(strings(dialog->property("nameFilters")), QStringList({"Text files (*.txt)"}));
        QVERIFY(!dialog->property("selectExisting").toBool());
        QMetaObject::invokeMethod(dialog, "close");
        settle();
        QVERIFY(calls().isEmpty());
        // The offscreen platform's note when the widget file dialog is shown, not ours.
        warnings().removeAll("This plugin does not support propagateSizeHints()");
    }

    // A chosen record file reaches the model as the dialog's URL (the model reads it as a path).
    void recordFileChosen()
    {
        QVERIFY(load(true));
        const QUrl url = QUrl::fromLocalFile(mEnv.baseDir() + "/my record.txt");
        callWindow("onRecordFileChosen", url, true);
        QCOMPARE(calls(), QStringList({"onCommandSaveRecordData(" + url.toString() + ")"}));
    }

    // Errors the model reports reach the user, once per open box.
    void modelErrorShown()
    {
        QVERIFY(load(true));
        QVERIFY(QMetaObject::invokeMethod(model(), "signalEventOccurError", Q_ARG(QString, "File save failed.")));
        settle();
        QObject *box = messageBox();
        QVERIFY(box);
        QCOMPARE(box->property("contentText").toString(), QString("File save failed."));
        QCOMPARE(box->property("titleText").toString(), QString("Error"));
        QVERIFY(QMetaObject::invokeMethod(model(), "signalEventOccurError", Q_ARG(QString, "E:refused")));
        settle();
        QVERIFY(messageBox());
        QCOMPARE(messageBox()->property("contentText").toString(), QString("E:refused"));
    }

    void accessButtons_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("changeAccessDialogs");
        QTest::newRow("remote") << int(ValveEnumDef::ACCESS_REMOTE) << 1;
        QTest::newRow("locked remote") << int(ValveEnumDef::ACCESS_LOCKED_REMOTE) << 1;
        QTest::newRow("local") << int(ValveEnumDef::ACCESS_LOCAL) << 0;
    }
    void accessButtons()
    {
        QFETCH(int, access);
        QFETCH(int, changeAccessDialogs);
        QVERIFY(load(true, {{"mIsValveConnect", true}, {"mAccess", access}}));
        emitSignal(item("localButton"), "click");
        QCOMPARE(openDialogs("ChangeAccessDlg").size(), changeAccessDialogs);
        QVERIFY(calls().isEmpty());
        for (QObject *d : openDialogs("ChangeAccessDlg"))
            QMetaObject::invokeMethod(d, "close");
        settle();
        emitSignal(item("remoteButton"), "click");
        QCOMPARE(calls(), QStringList({"onCommandWriteAccess(1)"}));
    }

    // Nothing animates what cannot be seen: an idle window with no valve runs no animation, and a
    // connected one pulses only the lamp that is lit.
    void animationsOnlyWhereShown_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("pulsing");
        QTest::newRow("no valve") << false << QStringList();
        QTest::newRow("connected, remote") << true << QStringList({"remoteIndicator"});
    }
    void animationsOnlyWhereShown()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, pulsing);
        QVERIFY(load(true, {{"mIsValveConnect", connected}, {"mAccess", int(ValveEnumDef::ACCESS_REMOTE)}}));
        QStringList running;
        for (QObject *o : mWindow->findChildren<QObject *>()) {
            if (o->inherits("QQuickAbstractAnimation") && o->property("running").toBool())
                running << o->parent()->objectName();
        }
        QCOMPARE(running, pulsing);
    }

    void motionButtons()
    {
        QVERIFY(load(true,
                     {{"mIsValveConnect", true},
                      {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)},
                      {"mMode", int(ValveEnumDef::MODE_POSITION)}}));
        for (const char *b : {"openButton", "closeButton", "holdButton", "simulatorButton"})
            emitSignal(item(b), "click");
        emitSignal(item("controlPanel"), "clickSoftOpen");
        emitSignal(item("controlPanel"), "clickSoftClose");
        for (const char *b : {"recordButton", "autoRecordButton", "pauseButton"})
            emitSignal(item(b), "click");
        QCOMPARE(calls(),
                 QStringList({"onCommandOpenPosition()", "onCommandClosePosition()", "onCommandHoldPosition()",
                              "onCommandSimulation()", "onCommandSoftOpen()", "onCommandSoftClose()",
                              "onCommandClickRecord()", "onCommandClickAutoRecord()", "onCommandClickPause()"}));
    }

    // Backup first or skip it when a valve is connected; straight to the update without one.
    void firmwareFlow_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("backup");
        QTest::newRow("no valve") << false << false;
        QTest::newRow("skip") << true << false;
        QTest::newRow("backup") << true << true;
    }
    void firmwareFlow()
    {
        QFETCH(bool, connected);
        QFETCH(bool, backup);
        QVERIFY(load(true, {{"mIsValveConnect", connected}}));
        emitSignal(item("navigationPanel"), "clickToolFuSelectMethod");
        QList<QObject *> select = openDialogs("FUSelectMethodDlg");
        QCOMPARE(select.size(), 1);
        QVERIFY(QMetaObject::invokeMethod(select.first(), "selectedMethod", Q_ARG(QString, "network")));
        QMetaObject::invokeMethod(select.first(), "close");
        settle();
        if (connected) {
            QVERIFY(openDialogs("FirmwareUpdateExDlg").isEmpty());
            QList<QObject *> boxes = openDialogs("fuQuestionBox");
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first()->property("okText").toString(), QString("Backup"));
            QCOMPARE(boxes.first()->property("noText").toString(), QString("Skip"));
            emitSignal(find(boxes.first(), backup ? "okButton" : "noButton"), "click");
        }
        if (backup) {
            QVERIFY(openDialogs("FirmwareUpdateExDlg").isEmpty());
            QList<QObject *> backups = openDialogs("AdvancedToolBackupNRestoreDlg");
            QCOMPARE(backups.size(), 1);
            QCOMPARE(backups.first()->property("firmwareUpdateMethod").toString(), QString("network"));
            QCOMPARE(backups.first()->property("backupCalls").toInt(), 1);
            QMetaObject::invokeMethod(backups.first(), "close");
            settle();
        }
        QList<QObject *> updates = openDialogs("FirmwareUpdateExDlg");
        QCOMPARE(updates.size(), 1);
        QCOMPARE(updates.first()->property("method").toString(), QString("network"));

        // Restoring from the update dialog opens the backup dialog in restore mode.
        emitSignal(updates.first(), "clickRestoreSettings");
        QList<QObject *> restores = openDialogs("AdvancedToolBackupNRestoreDlg");
        QCOMPARE(restores.size(), 1);
        QCOMPARE(restores.first()->property("restoreCalls").toInt(), 1);
    }

    void analyzeLoadsLiveChart()
    {
        QVERIFY(load(true, {{"mIsValveConnect", true}}));
        emitSignal(item("analyzeButton"), "click");
        QList<QObject *> dialogs = openDialogs("GraphAnalyzeDlg");
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first()->property("loadedFrom").value<QObject *>(), item("chartView"));
    }

    // The model's chart points and scale factors reach the chart as the model gives them.
    void graphPointsReachChart()
    {
        QVERIFY(load(true));
        auto *chart = qobject_cast<RChartView *>(item("chartView"));
        QVERIFY(chart);
        setState({{"mChartPosFactor", 0.01}, {"mChartPressureFactor", 0.0013332}});
        QCOMPARE(chart->yAxis01Factor(), 0.01);
        QCOMPARE(chart->yAxis02Factor(), 0.0013332);
        QVERIFY(QMetaObject::invokeMethod(model(), "signalEventAddChartPoint", Q_ARG(double, 3600.0),
                                          Q_ARG(double, 100.0), Q_ARG(double, 300.0), Q_ARG(double, 200.0),
                                          Q_ARG(double, 400.0)));
        QCOMPARE(chart->liveRing().count(), 1);
        const RChartPointData p = chart->liveRing().at(0);
        QCOMPARE(p.key, 3600.0);
        QCOMPARE(p.y01, 100.0);
        QCOMPARE(p.y01Dash, 300.0);
        QCOMPARE(p.y02, 200.0);
        QCOMPARE(p.y02Dash, 400.0);
        // A new connection clears the chart.
        setState({{"mIsValveConnect", true}});
        QCOMPARE(chart->liveRing().count(), 0);
    }

    // The window's own dialogs: the min/max check and the version shown.
    // A right-click on the chart opens its menu, made on that first click; its entry opens the
    // pressure range dialog.
    void chartContextMenu()
    {
        QVERIFY(load(false));
        auto *area = qobject_cast<QQuickItem *>(item("contextArea"));
        QVERIFY(area);
        QVERIFY(QTest::qWaitForWindowExposed(area->window()));
        QVERIFY(!findAny(mWindow, "contextMenu"));
        const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        QTest::mouseClick(area->window(), Qt::RightButton, Qt::NoModifier, centre);
        settle();
        QCOMPARE(openDialogs("contextMenu").size(), 1);
        emitSignal(item("setPressureMinMaxItem"), "triggered");
        QCOMPARE(openDialogs("graphMinMaxDlg").size(), 1);
    }

    void graphMinMax_data()
    {
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("equal") << "5"
                               << "5" << false;
        QTest::newRow("min above max") << "6"
                                       << "5" << false;
        QTest::newRow("ordered") << "0.5"
                                 << "750" << true;
    }
    void graphMinMax()
    {
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(bool, accepted);
        QVERIFY(load(false,
                     {{"mMinMainPressureChart", 1.5},
                      {"mMaxMainPressureChart", 900.0},
                      {"mPressureFixedN", 2},
                      {"mPressureDpUnit", 2}}));
        QObject *dlg = callWindow("openGraphMinMax").value<QObject *>();
        QVERIFY(dlg);
        QCOMPARE(dlg->property("isModal").toBool(), false);
        QCOMPARE(dlg->property("strUnit").toString(), QString("mbar"));
        auto field = [&](const char *name) { return find(dlg, name)->property("textField").value<QObject *>(); };
        QCOMPARE(field("minInput")->property("text").toString(), QString("1.50"));
        QCOMPARE(field("maxInput")->property("text").toString(), QString("900.00"));
        field("minInput")->setProperty("text", min);
        field("maxInput")->setProperty("text", max);
        QPointer<QObject> guard(dlg);
        emitSignal(find(dlg, "applyButton"), "click");
        if (accepted) {
            QCOMPARE(calls(), QStringList({"onCommandSetMinMaxPressureChart(" + min + "," + max + ")"}));
            QVERIFY(!guard || !guard->property("visible").toBool());
        } else {
            QVERIFY(calls().isEmpty());
            QVERIFY(guard && guard->property("visible").toBool());
            QObject *box = find(dlg, "messageBox");
            QVERIFY(box);
            QCOMPARE(box->property("contentText").toString(), QString("Too big min value."));
        }
    }

    void helpAbout()
    {
        QVERIFY(load(false, {{"mTIRBVersion", "4.5.6"}, {"mCompany", int(ValveEnumDef::COMPANY_DURK)}}));
        emitSignal(item("navigationPanel"), "clickHelpAbout");
        QList<QObject *> dialogs = openDialogs("helpAboutDlg");
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(find(dialogs.first(), "versionText")->property("text").toString(), QString("4.5.6"));
        QCOMPARE(find(dialogs.first(), "picture")->property("source").toUrl(), QUrl("qrc:/image/img_durk.png"));
        emitSignal(find(dialogs.first(), "aboutCloseButton"), "click");
        QVERIFY(openDialogs("helpAboutDlg").isEmpty());
    }

    // The learn dialog lives as long as the window: hiding keeps its model and its state, the
    // control panel's "Learn" shows it, and its lamp follows the run.
    void learnDialogKept()
    {
        QVERIFY(load(false,
                     {{"mIsValveConnect", true},
                      {"mAccess", int(ValveEnumDef::ACCESS_LOCAL)},
                      {"mMode", int(ValveEnumDef::MODE_POSITION)}}));
        QPointer<QObject> dlg = mWindow->property("controlLearnDlg").value<QObject *>();
        QVERIFY(dlg);
        QVERIFY(!dlg->property("visible").toBool());
        auto *model = dlg->property("model").value<ControlLearnDlgModel *>();
        QVERIFY(model);
        ValveSProvider *provider = ValveSProvider::getInstance();
        const auto status = [&](const QString &line) {
            ValveResponseDto reply(ValveSProviderTestAccess::makeRequest(
                provider, &ValveSProvider::staticProcReadLearnStatus, nullptr, "i:32", "i:32", 8, model, 0));
            reply.setOutcome(true, line, QDateTime::currentDateTime());
            provider->onResponseData(reply);
            settle();
        };
        QObject *lamp = find(item("learnButton"), "lamp");
        QVERIFY(lamp);

        emitSignal(item("controlPanel"), "clickLearn");
        QVERIFY(dlg->property("visible").toBool());
        QCOMPARE(model->step(), int(ControlLearnDlgModel::StateLoading));
        status("i:3210000000");
        QVERIFY(mWindow->property("isLearnRunning").toBool());
        QVERIFY(item("learnButton")->property("isOn").toBool());
        QCOMPARE(lamp->property("color").value<QColor>(), QColor("#24A7FF"));

        QMetaObject::invokeMethod(dlg, "close");
        settle();
        QVERIFY(dlg && !dlg->property("visible").toBool());
        QCOMPARE(dlg->property("model").value<ControlLearnDlgModel *>(), model);
        QCOMPARE(model->step(), int(ControlLearnDlgModel::StateMonitoring));
        QVERIFY(item("learnButton")->property("isOn").toBool());
        emitSignal(item("controlPanel"), "clickLearn");
        QVERIFY(dlg->property("visible").toBool());
        QCOMPARE(model->step(), int(ControlLearnDlgModel::StateMonitoring));
        QMetaObject::invokeMethod(dlg, "close");
        settle();

        // The run ends while the dialog is hidden: it comes back with the result.
        status("i:3200000000");
        QVERIFY(dlg->property("visible").toBool());
        QCOMPARE(model->strStatus(), QStringLiteral("finished"));
        QVERIFY(!mWindow->property("isLearnRunning").toBool());
        QCOMPARE(lamp->property("color").value<QColor>(), QColor("#E4E4E4"));
        QMetaObject::invokeMethod(dlg, "close");
        settle();
        QVERIFY(dlg);
        QCOMPARE(model->strStatus(), QStringLiteral("ready"));
    }

    void windowTexts()
    {
        QVERIFY(load(false, {{"mCompany", int(ValveEnumDef::COMPANY_RAVE)}, {"mTIRBVersion", "1.0.7"}}));
        QCOMPARE(mWindow->property("title").toString(), QString("KTD - RAVELTO Quorvane"));
        QCOMPARE(item("versionText")->property("text").toString(), QString("Vserion 1.0.7"));
        setState({{"mCompany", int(ValveEnumDef::COMPANY_DURK)}});
        QCOMPARE(mWindow->property("title").toString(), QString("New Quorvane"));
        auto *window = qobject_cast<QQuickWindow *>(mWindow);
        window->resize(2048, 1410);
        settle();
        const int id = qmlTypeId("GUISetting", 1, 0, "GUISetting");
        QCOMPARE(mEngine->singletonInstance<QObject *>(id)->property("scale").toReal(), 2.0);
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
