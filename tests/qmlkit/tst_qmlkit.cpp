#include "app/AccessCode.h"
#include "base/PressureUnitTable.h"
#include "qmlkit/QmlKitFixture.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFontInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <memory>

using namespace QmlKit;

namespace {

const char *const kSingletons[][2] = {
    {"qrc:/uiengine/FontManager.qml", "FontManager"}, {"qrc:/uiengine/UnitUtil.qml", "UnitUtil"},
    {"qrc:/uiengine/MathUtil.qml", "MathUtil"},       {"qrc:/uiengine/StrUtil.qml", "StrUtil"},
    {"qrc:/uiengine/GUISetting.qml", "GUISetting"},   {"qrc:/ui/GlobalUiValue.qml", "GlobalUiValue"},
};

// The shared dialogs and dialog pieces of the kit under ui/dialog (other dialogs there have their own tests).
const char *const kKitDialogs[] = {"BaseSetupWindow",           "BaseSetupDlg",        "CloseConfirmDlg",
                                   "ProgressConfirmDlg",        "NoticeDlg",           "PasswordDlg",
                                   "ChangeAccessDlg",           "SetupBody",           "SetupChoiceRow",
                                   "InterfaceSetupDigitalIO",   "InterfaceStatusNote", "InterfaceStatusStateRow",
                                   "InterfaceStatusTableTitle", "SetupFrameCore"};

const QByteArray kImports = "import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport \"qrc:/control\"\n"
                            "import \"qrc:/ui/dialog\"\nimport GlobalUiValue 1.0\nimport ValveEnumDef 1.0\n";

} // namespace

class TestQmlKit : public QObject
{
    Q_OBJECT
private:
    TestEnvironment mEnv;
    EngineFixture mQml;

    QObject *host(const QByteArray &body) { return mQml.host(kImports + body); }

    QObject *globalUi()
    {
        const int id = qmlTypeId("GlobalUiValue", 1, 0, "GlobalUiValue");
        return mQml.engine->singletonInstance<QObject *>(id);
    }

    int modalCount() { return globalUi()->property("refModalWindow").toInt(); }
    int nonModalCount() { return globalUi()->property("refNonModalWindow").toInt(); }
    bool needDim() { return globalUi()->property("needDim").toBool(); }
    bool disableBtns() { return globalUi()->property("disableWinCreateBtn").toBool(); }

    QObject *setupHost(const QByteArray &frame, const QByteArray &props = QByteArray())
    {
        return host(setupFrameQml(frame, props));
    }

    // Windows are made the way the main window makes its dialogs: createObject from QML.
    QObject *windowFactory()
    {
        return host("Item { id: root\n"
                    "  Component { id: comp; RWindow { property int kept: 0 } }\n"
                    "  function make(props) { return comp.createObject(root, props) } }\n");
    }

    QObject *makeWindow(QObject *factory, const QVariantMap &props)
    {
        return call(factory, "make", props, true).value<QObject *>();
    }

    // A shown window with an open PIN dialog (dlg); trues and falses count its results.
    QObject *passwordHost()
    {
        return host("Window { visible: true; width: 800; height: 600\n"
                    "  property var dlg: dlg\n  property int trues: 0\n  property int falses: 0\n"
                    "  PasswordDlg { id: dlg; onResult: { if (value) trues++; else falses++ } }\n"
                    "  Component.onCompleted: dlg.open()\n}\n");
    }

    // Types entry into the PIN dialog and presses Confirm.
    static void confirmEntry(QObject *dlg, const QString &entry)
    {
        qvariant_cast<QObject *>(find(dlg, "inputPIN")->property("textField"))->setProperty("text", entry);
        click(find(dlg, "confirmButton"));
    }

    static void typeText(QWindow *window, const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window, *c);
    }

    // A closed frame destroys itself, so a gone frame counts as closed.
    static bool isShown(const QPointer<QObject> &frame) { return frame && frame->property("visible").toBool(); }

private slots:
    void initTestCase()
    {
        mQml.initTestCase(); // the real enumerations and models, as main registers them
        QVERIFY(AccessCode::setCode("4711"));
    }
    void init() { mQml.init(); }
    void cleanup() { mQml.cleanup(); }

    // Every file of the kit compiles, instantiates, opens and closes without a single warning.
    void everyFileLoadsCleanly_data()
    {
        QTest::addColumn<QByteArray>("qml");
        for (const auto &s : kSingletons) {
            QTest::newRow(s[0]) << QByteArray("import ") + s[1] + " 1.0\nItem { property var s: " + s[1] + " }\n";
        }
        QStringList kitFiles;
        for (const char *dir : {":/control", ":/uiengine"}) {
            QDirIterator it(dir, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                kitFiles << it.next();
        }
        for (const char *name : kKitDialogs)
            kitFiles << QString(":/ui/dialog/%1.qml").arg(name);
        kitFiles.sort();
        QVERIFY(kitFiles.size() > 20);
        for (const QString &file : kitFiles) {
            const QString type = QFileInfo(file).baseName();
            bool singleton = false;
            for (const auto &s : kSingletons)
                singleton = singleton || type == s[1];
            if (singleton)
                continue;
            const QByteArray dir = QFileInfo(file).path().mid(1).toUtf8();
            QTest::newRow(qPrintable(file)) << "import \"qrc:" + dir +
                    "\" as Kit\n"
                    "Window { visible: true; width: 1024; height: 705\n"
                    "  Kit." +
                    type.toUtf8() +
                    " { id: item }\n"
                    "  Component.onCompleted: { if (item.open) item.open(); else if (item.show) item.show() }\n"
                    "}\n";
        }
    }
    void everyFileLoadsCleanly()
    {
        QFETCH(QByteArray, qml);
        QObject *object = host(qml);
        QVERIFY(object);
        settle();
        delete object;
        settle();
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void windowCounts_data()
    {
        QTest::addColumn<bool>("isModal");
        QTest::addColumn<bool>("doNotDestroy");
        QTest::newRow("modal") << true << false;
        QTest::newRow("non-modal") << false << false;
        QTest::newRow("modal, stays") << true << true;
        QTest::newRow("non-modal, stays") << false << true;
    }
    void windowCounts()
    {
        QFETCH(bool, isModal);
        QFETCH(bool, doNotDestroy);
        std::unique_ptr<QObject> root(windowFactory());
        QVERIFY(root);
        QPointer<QObject> window = makeWindow(root.get(), {{"isModal", isModal}, {"doNotDestroy", doNotDestroy}});
        QVERIFY(window);
        QCOMPARE(modalCount() + nonModalCount(), 0);
        QVERIFY(!disableBtns());

        QMetaObject::invokeMethod(window, "show");
        QCOMPARE(modalCount(), isModal ? 1 : 0);
        QCOMPARE(nonModalCount(), isModal ? 0 : 1);
        QCOMPARE(needDim(), isModal);
        QVERIFY(disableBtns());
        window->setProperty("kept", 42);

        QMetaObject::invokeMethod(window, "close");
        QCOMPARE(modalCount() + nonModalCount(), 0);
        QVERIFY(!needDim());
        QVERIFY(!disableBtns());
        if (!doNotDestroy) {
            QTRY_VERIFY(window.isNull());
            return;
        }
        settle();
        QVERIFY(window);
        QCOMPARE(window->property("kept").toInt(), 42);

        // Shown again, it counts again.
        QMetaObject::invokeMethod(window, "show");
        QCOMPARE(modalCount(), isModal ? 1 : 0);
        QCOMPARE(nonModalCount(), isModal ? 0 : 1);
        QMetaObject::invokeMethod(window, "close");
        QCOMPARE(modalCount() + nonModalCount(), 0);
        delete window;
        QCOMPARE(modalCount() + nonModalCount(), 0);
    }

    // Dimming lasts while any modal window is open; a window destroyed while shown
    // (its owner went first) does not stay counted.
    void dimFollowsModalWindows()
    {
        std::unique_ptr<QObject> root(windowFactory());
        QVERIFY(root);
        QPointer<QObject> a = makeWindow(root.get(), {});
        QPointer<QObject> b = makeWindow(root.get(), {});
        QPointer<QObject> c = makeWindow(root.get(), {{"isModal", false}});
        for (QObject *w : {a.data(), b.data(), c.data()})
            QMetaObject::invokeMethod(w, "show");
        QCOMPARE(modalCount(), 2);
        QCOMPARE(nonModalCount(), 1);
        QMetaObject::invokeMethod(a, "close");
        QVERIFY(needDim());
        delete b;
        QCOMPARE(modalCount(), 0);
        QVERIFY(!needDim());
        QVERIFY(disableBtns());
        QMetaObject::invokeMethod(c, "close");
        QVERIFY(!disableBtns());
        QTRY_VERIFY(a.isNull() && c.isNull());
    }

    void popupDestroysItselfUnlessKept_data()
    {
        QTest::addColumn<bool>("doNotDestroy");
        QTest::newRow("destroyed") << false;
        QTest::newRow("kept") << true;
    }
    void popupDestroysItselfUnlessKept()
    {
        QFETCH(bool, doNotDestroy);
        std::unique_ptr<QObject> root(host(QByteArray("Window { visible: true; property var popup: popup\n"
                                                      "  RPopup { id: popup; doNotDestroy: ") +
                                           (doNotDestroy ? "true" : "false") + " } }"));
        QVERIFY(root);
        QPointer<QObject> popup = qvariant_cast<QObject *>(root->property("popup"));
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        // Popups are not windows: they never count.
        QCOMPARE(modalCount() + nonModalCount(), 0);
        QMetaObject::invokeMethod(popup, "close");
        if (doNotDestroy) {
            QTRY_VERIFY(!popup->property("visible").toBool());
            settle();
            QVERIFY(popup);
        } else {
            QTRY_VERIFY(popup.isNull());
        }
    }

    // A frame handed its model shows the model's step, texts, edit state and access, and
    // follows them; without a model it keeps its defaults.
    void frameBindsModel_data()
    {
        QTest::addColumn<QByteArray>("frame");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"})
            QTest::newRow(frame) << QByteArray(frame);
    }
    void frameBindsModel()
    {
        QFETCH(QByteArray, frame);
        std::unique_ptr<QObject> root(setupHost(
            frame,
            "model: QtObject { property int mProgress: 40; property string mStrStatus: \"loading\"\n"
            "  property string mErrMsg: \"e1\"; property string mErrMsg2: \"e2\"\n"
            "  property int mAccessMode: 1; property bool mIsRS232Test: true; property bool mIsEdit: true }"));
        QVERIFY(root);
        QObject *dlg = qvariant_cast<QObject *>(root->property("frame"));
        QVERIFY(dlg);
        const QList<std::pair<const char *, QVariant>> shown = {
            {"progress", 40}, {"strStatus", "loading"}, {"errMsg", "e1"}, {"errMsg2", "e2"},
            {"access", 1},    {"isRS232Test", true},    {"isEdit", true},
        };
        for (const auto &p : shown)
            QCOMPARE(dlg->property(p.first), p.second);

        QObject *model = qvariant_cast<QObject *>(dlg->property("model"));
        QVERIFY(model);
        model->setProperty("mProgress", 100);
        model->setProperty("mIsEdit", false);
        QCOMPARE(dlg->property("progress").toInt(), 100);
        QCOMPARE(dlg->property("isEdit").toBool(), false);

        dlg->setProperty("model", QVariant::fromValue<QObject *>(nullptr));
        QCOMPARE(dlg->property("progress").toInt(), 0);
        QCOMPARE(dlg->property("strStatus").toString(), QString());
        QCOMPARE(dlg->property("access").toInt(), 0);
        QCOMPARE(dlg->property("isEdit").toBool(), false);
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    // Apply checks the access the frame's model reports, and follows the model as it changes;
    // a dialog that gives the constant local access over its model is never asked.
    void accessCheckFollowsModel_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("modelAccess");
        QTest::addColumn<bool>("modelRS232Test");
        QTest::addColumn<QByteArray>("given"); // what the dialog sets over its model
        QTest::addColumn<bool>("asksForAccess");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            const QByteArray f(frame);
            QTest::addRow("%s local", frame) << f << 0 << false << QByteArray() << false;
            QTest::addRow("%s remote", frame) << f << 1 << false << QByteArray() << true;
            QTest::addRow("%s locked remote", frame) << f << 2 << false << QByteArray() << true;
            QTest::addRow("%s remote, RS232 test", frame) << f << 1 << true << QByteArray() << false;
            QTest::addRow("%s remote, dialog gives local", frame)
                << f << 1 << false << QByteArray("access: ValveEnumDef.ACCESS_LOCAL") << false;
        }
    }
    void accessCheckFollowsModel()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, modelAccess);
        QFETCH(bool, modelRS232Test);
        QFETCH(QByteArray, given);
        QFETCH(bool, asksForAccess);
        std::unique_ptr<QObject> root(
            setupHost(frame,
                      "model: QtObject { property int mProgress: 100; property string mStrStatus: \"ready\"\n"
                      "  property string mErrMsg: \"\"; property string mErrMsg2: \"\"\n"
                      "  property int mAccessMode: " +
                          QByteArray::number(modelAccess) + "; property bool mIsRS232Test: " +
                          (modelRS232Test ? "true" : "false") + "; property bool mIsEdit: false }\n" + given));
        QVERIFY(root);
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        QVERIFY(dlg);
        QObject *model = qvariant_cast<QObject *>(dlg->property("model"));
        QVERIFY(model);

        call(dlg, "apply"); // nothing edited yet
        QCOMPARE(dlg->property("commits").toInt(), 0);
        QVERIFY(!find(root.get(), "changeAccessDlg"));

        model->setProperty("mIsEdit", true);
        call(dlg, "apply");
        QPointer<QObject> access = find(root.get(), "changeAccessDlg");
        QCOMPARE(access != nullptr, asksForAccess);
        if (access) {
            QCOMPARE(dlg->property("commits").toInt(), 0);
            click(find(access, "ignoreButton"));
            QTRY_VERIFY(access.isNull());
        }
        QCOMPARE(dlg->property("commits").toInt(), 1);

        // The valve went local meanwhile: the next Apply writes at once.
        model->setProperty("mAccessMode", 0);
        call(dlg, "apply");
        QCOMPARE(dlg->property("commits").toInt(), 2);
        QVERIFY(!find(root.get(), "changeAccessDlg"));
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    void accessCheck_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<bool>("isRS232Test");
        QTest::addColumn<bool>("asksForAccess");
        QTest::addColumn<int>("commits");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            const QByteArray f(frame);
            QTest::addRow("%s local", frame) << f << 0 << true << false << false << 1;
            QTest::addRow("%s remote", frame) << f << 1 << true << false << true << 0;
            QTest::addRow("%s locked remote", frame) << f << 2 << true << false << true << 0;
            QTest::addRow("%s remote, RS232 test", frame) << f << 1 << true << true << false << 1;
            QTest::addRow("%s not edited", frame) << f << 1 << false << false << false << 0;
            QTest::addRow("%s local, not edited", frame) << f << 0 << false << false << false << 0;
        }
    }
    void accessCheck()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, access);
        QFETCH(bool, isEdit);
        QFETCH(bool, isRS232Test);
        QFETCH(bool, asksForAccess);
        QFETCH(int, commits);
        std::unique_ptr<QObject> root(setupHost(frame));
        QVERIFY(root);
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        dlg->setProperty("access", access);
        dlg->setProperty("isEdit", isEdit);
        dlg->setProperty("isRS232Test", isRS232Test);
        call(dlg, "apply");
        QCOMPARE(dlg->property("commits").toInt(), commits);
        QCOMPARE(find(root.get(), "changeAccessDlg") != nullptr, asksForAccess);
    }

    // The change-access answer decides: true writes, false shows "Mode change failed."
    // and writes nothing; "Ignore" goes on; the title bar's close just closes.
    void changeAccessAnswer_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("commits");
        QTest::addColumn<bool>("errorShown");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            QTest::addRow("%s switched", frame) << QByteArray(frame) << "true" << 1 << false;
            QTest::addRow("%s refused", frame) << QByteArray(frame) << "false" << 0 << true;
            QTest::addRow("%s ignore", frame) << QByteArray(frame) << "ignore" << 1 << false;
            QTest::addRow("%s closed", frame) << QByteArray(frame) << "close" << 0 << false;
        }
    }
    void changeAccessAnswer()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, answer);
        QFETCH(int, commits);
        QFETCH(bool, errorShown);
        std::unique_ptr<QObject> root(setupHost(frame, "access: ValveEnumDef.ACCESS_REMOTE; isEdit: true"));
        QVERIFY(root);
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        call(dlg, "apply");
        QPointer<QObject> access = find(root.get(), "changeAccessDlg");
        QVERIFY(access);
        QObject *localButton = find(access, "localModeButton");
        QVERIFY(localButton->property("enabled").toBool()); // its own model, idle
        access->setProperty("model", QVariant::fromValue<QObject *>(nullptr));
        QVERIFY(!localButton->property("enabled").toBool());

        // Stands in for the access model: counts the switch requests.
        std::unique_ptr<QObject> model(host("QtObject { property int mProgress: 100; property int requests: 0\n"
                                            "  signal signalEventResult(bool value)\n"
                                            "  function onCommandChangeLocalMode() { requests++; mProgress = 0 } }"));
        access->setProperty("model", QVariant::fromValue(model.get()));
        QVERIFY(localButton->property("enabled").toBool());

        if (answer == "true" || answer == "false") {
            click(localButton);
            QCOMPARE(model->property("requests").toInt(), 1);
            QVERIFY(!localButton->property("enabled").toBool());
            QCOMPARE(dlg->property("commits").toInt(), 0);
            model->setProperty("mProgress", 100);
            QMetaObject::invokeMethod(model.get(), "signalEventResult", Q_ARG(bool, answer == "true"));
        } else if (answer == "ignore") {
            click(find(access, "ignoreButton"));
        } else {
            QMetaObject::invokeMethod(find(access, "titleBar"), "clickClose");
        }
        QTRY_VERIFY(access.isNull());
        QVERIFY(dlg);
        QCOMPARE(dlg->property("commits").toInt(), commits);
        QObject *box = find(root.get(), "messageBox");
        QCOMPARE(box != nullptr, errorShown);
        if (box) {
            QCOMPARE(box->property("titleText").toString(), QString("Error"));
            QCOMPARE(box->property("contentText").toString(), QString("Mode change failed."));
        }
    }

    void closeQuestions_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("doNotDestroy");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("progress");
        QTest::addColumn<bool>("isEdit");
        QTest::addColumn<QString>("expected"); // "closed", a question's object name
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            const QByteArray f(frame);
            QTest::addRow("%s idle", frame) << f << false << "" << 0 << false << "closed";
            QTest::addRow("%s ready", frame) << f << false << "ready" << 100 << false << "closed";
            QTest::addRow("%s loading", frame) << f << false << "loading" << 40 << false << "progressConfirmDlg";
            QTest::addRow("%s loading, edited", frame) << f << false << "loading" << 40 << true << "progressConfirmDlg";
            QTest::addRow("%s edited", frame) << f << false << "ready" << 100 << true << "closeConfirmDlg";
            QTest::addRow("%s kept, loading", frame) << f << true << "loading" << 40 << true << "closed";
        }
    }
    void closeQuestions()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, doNotDestroy);
        QFETCH(QString, status);
        QFETCH(int, progress);
        QFETCH(bool, isEdit);
        QFETCH(QString, expected);
        std::unique_ptr<QObject> root(setupHost(frame));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        dlg->setProperty("doNotDestroy", doNotDestroy);
        dlg->setProperty("strStatus", status);
        dlg->setProperty("progress", progress);
        dlg->setProperty("isEdit", isEdit);
        QTRY_VERIFY(isShown(dlg));
        QMetaObject::invokeMethod(find(dlg, "titleBar"), "clickClose");
        if (expected == "closed") {
            QTRY_VERIFY(!isShown(dlg));
            return;
        }
        QVERIFY(find(root.get(), expected));
        QVERIFY(isShown(dlg));
    }

    // The buttons of the two questions: Save applies, Don't Save and Yes close, back stays.
    void questionButtons_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("frameClosed");
        QTest::addColumn<int>("commits");
        for (const char *frame : {"BaseSetupWindow", "BaseSetupDlg"}) {
            const QByteArray f(frame);
            QTest::addRow("%s save", frame) << f << "closeConfirmDlg"
                                            << "saveButton" << false << 1;
            QTest::addRow("%s don't save", frame) << f << "closeConfirmDlg"
                                                  << "dontSaveButton" << true << 0;
            QTest::addRow("%s yes", frame) << f << "progressConfirmDlg"
                                           << "yesButton" << true << 0;
            QTest::addRow("%s back", frame) << f << "progressConfirmDlg"
                                            << "backButton" << false << 0;
        }
    }
    void questionButtons()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, question);
        QFETCH(QString, button);
        QFETCH(bool, frameClosed);
        QFETCH(int, commits);
        std::unique_ptr<QObject> root(setupHost(frame, "isEdit: true"));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        QTRY_VERIFY(isShown(dlg));
        call(dlg, question == "closeConfirmDlg" ? "openCloseConfirmDlg" : "openProgressConfirmDlg");
        QPointer<QObject> q = find(root.get(), question);
        QVERIFY(q);
        click(find(q, button));
        QTRY_VERIFY(q.isNull());
        QCOMPARE(dlg ? dlg->property("commits").toInt() : 0, commits);
        if (frameClosed)
            QTRY_VERIFY(!isShown(dlg));
        else
            QVERIFY(isShown(dlg));
    }

    void closesAtComplete()
    {
        std::unique_ptr<QObject> root(setupHost("BaseSetupWindow", "isCloseAtComplete: true; progress: 10"));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        QTRY_VERIFY(isShown(dlg));
        dlg->setProperty("progress", 60);
        QVERIFY(isShown(dlg));
        dlg->setProperty("progress", 100);
        QTRY_VERIFY(dlg.isNull() || !isShown(dlg));
    }

    void messages_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("error") << "showErrMessage"
                               << "Error"
                               << "icon-alret.png";
        QTest::newRow("information") << "showMessage"
                                     << "Information"
                                     << "icon-info.png";
    }
    void messages()
    {
        QFETCH(QString, function);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        std::unique_ptr<QObject> root(setupHost("BaseSetupWindow"));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        QObject *box = call(dlg, qPrintable(function), "text of the box", true).value<QObject *>();
        QVERIFY(box);
        QCOMPARE(box->property("titleText").toString(), title);
        QCOMPARE(box->property("contentText").toString(), QString("text of the box"));
        QVERIFY(
            qvariant_cast<QObject *>(box->property("msgIcon"))->property("source").toUrl().toString().endsWith(icon));
    }

    void passwordDialog_data()
    {
        QTest::addColumn<QStringList>("entries"); // "!" presses Cancel, "@" presses Enter in the input
        QTest::addColumn<int>("trueResults");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("checkShown");
        QTest::newRow("right code") << QStringList {"4711"} << 1 << false << false;
        QTest::newRow("wrong code") << QStringList {"1234"} << 0 << true << true;
        QTest::newRow("wrong, then right") << QStringList {"1234", "4711"} << 1 << false << true;
        QTest::newRow("empty") << QStringList {""} << 0 << true << true;
        QTest::newRow("enter key") << QStringList {"@4711"} << 1 << false << false;
        QTest::newRow("confirmed twice") << QStringList {"4711", "4711"} << 1 << false << false;
        QTest::newRow("cancel") << QStringList {"!"} << 0 << false << false;
    }
    void passwordDialog()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, trueResults);
        QFETCH(bool, open);
        QFETCH(bool, checkShown);
        std::unique_ptr<QObject> root(passwordHost());
        QVERIFY(root);
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("dlg"));
        QTRY_VERIFY(dlg->property("opened").toBool());
        QObject *input = find(dlg, "inputPIN");
        QObject *field = qvariant_cast<QObject *>(input->property("textField"));
        QCOMPARE(field->property("echoMode").toInt(), 2); // TextInput.Password
        QObject *checkText = find(dlg, "checkPasswordText");
        QVERIFY(!checkText->property("visible").toBool());
        QObject *confirm = find(dlg, "confirmButton");
        for (const QString &entry : entries) {
            if (dlg.isNull())
                break;
            if (entry == "!") {
                click(find(dlg, "cancelButton"));
            } else if (entry.startsWith('@')) {
                field->setProperty("text", entry.mid(1));
                QMetaObject::invokeMethod(input, "enterClicked");
            } else {
                field->setProperty("text", entry);
                click(confirm);
                // A second press while the first is checked, or before the close takes effect,
                // must not report again.
                if (entries.size() == 2 && entries[0] == entries[1])
                    QMetaObject::invokeMethod(dlg, "confirm");
            }
            QTRY_VERIFY(dlg.isNull() || !dlg->property("checking").toBool());
        }
        QCOMPARE(root->property("trues").toInt(), trueResults);
        QCOMPARE(root->property("falses").toInt(), 0);
        if (open) {
            settle();
            QVERIFY(dlg);
            QVERIFY(dlg->property("visible").toBool());
            QCOMPARE(checkText->property("visible").toBool(), checkShown);
        } else {
            QTRY_VERIFY(dlg.isNull());
        }
    }

    // Typed as a user does: the dialog puts the input in focus itself, Return confirms,
    // and the characters are never shown.
    void passwordDialogByKeyboard()
    {
        std::unique_ptr<QObject> root(passwordHost());
        QVERIFY(root);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("dlg"));
        QTRY_VERIFY(dlg->property("opened").toBool());
        QObject *field = qvariant_cast<QObject *>(find(dlg, "inputPIN")->property("textField"));
        QTRY_VERIFY(field->property("activeFocus").toBool());

        typeText(window, "1234");
        QCOMPARE(field->property("text").toString(), QString("1234"));
        QVERIFY(!field->property("displayText").toString().contains("1234"));
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(find(dlg, "checkPasswordText")->property("visible").toBool());
        QCOMPARE(root->property("trues").toInt(), 0);

        // The wrong entry is selected, so the next code replaces it.
        typeText(window, "4711");
        QCOMPARE(field->property("text").toString(), QString("4711"));
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(root->property("trues").toInt(), 1);
        QTRY_VERIFY(dlg.isNull());
    }

    // A real mouse click on the title bar's close button reaches the frame's close logic.
    void closeButtonByMouse()
    {
        std::unique_ptr<QObject> root(setupHost("BaseSetupWindow"));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("frame"));
        auto *frame = qobject_cast<QQuickWindow *>(dlg.data());
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        auto *button = qobject_cast<QQuickItem *>(find(dlg, "closeButton"));
        QVERIFY(button && button->isVisible());
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(!isShown(dlg));
    }

    // Without a readable code file no entry opens the protected action.
    void passwordDialogWithoutCodeFile()
    {
        TestEnvironment empty;
        const EmptyInstallDir install; // no shipped default either
        std::unique_ptr<QObject> root(passwordHost());
        QObject *dlg = qvariant_cast<QObject *>(root->property("dlg"));
        qvariant_cast<QObject *>(find(dlg, "inputPIN")->property("textField"))->setProperty("text", "0000");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("access code file missing"));
        click(find(dlg, "confirmButton"));
        QTRY_VERIFY(find(dlg, "checkPasswordText")->property("visible").toBool());
        QCOMPARE(root->property("trues").toInt(), 0);
    }

    // The hash is computed off the GUI thread: right after Confirm the dialog says it is
    // checking, Confirm is off and no answer is there yet; the event loop keeps turning until
    // the answer arrives.
    void passwordCheckKeepsTheDialogResponsive()
    {
        std::unique_ptr<QObject> root(passwordHost());
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("dlg"));
        QTRY_VERIFY(dlg->property("opened").toBool());
        // Counts event-loop turns until the answer.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        connect(root.get(), SIGNAL(truesChanged()), &timer, SLOT(stop()));
        timer.start(5);
        confirmEntry(dlg, "4711");
        QVERIFY(dlg->property("checking").toBool());
        QVERIFY(find(dlg, "checkingText")->property("visible").toBool());
        QVERIFY(!find(dlg, "checkPasswordText")->property("visible").toBool());
        QVERIFY(!find(dlg, "confirmButton")->property("enabled").toBool());
        QCOMPARE(root->property("trues").toInt(), 0);
        QTRY_COMPARE(root->property("trues").toInt(), 1);
        QVERIFY2(ticks > 0, "the event loop stood still while the code was checked");
        QTRY_VERIFY(dlg.isNull());
    }

    // Cancel still works while a check runs; the late answer reaches nobody.
    void passwordCancelWhileChecking()
    {
        std::unique_ptr<QObject> root(passwordHost());
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("dlg"));
        QTRY_VERIFY(dlg->property("opened").toBool());
        confirmEntry(dlg, "4711");
        QVERIFY(dlg->property("checking").toBool());
        QObject *cancel = find(dlg, "cancelButton");
        QVERIFY(cancel->property("enabled").toBool());
        click(cancel);
        QTRY_VERIFY(!dlg || !dlg->property("visible").toBool());
        QThreadPool::globalInstance()->waitForDone();
        settle();
        QCOMPARE(root->property("trues").toInt() + root->property("falses").toInt(), 0);
    }

    void noticeConfirms()
    {
        std::unique_ptr<QObject> root(host("Window { visible: true; property var dlg: dlg; property int confirms: 0\n"
                                           "  NoticeDlg { id: dlg; msg: \"done\"; onSignalConfirm: confirms++ }\n"
                                           "  Component.onCompleted: dlg.open()\n}\n"));
        QPointer<QObject> dlg = qvariant_cast<QObject *>(root->property("dlg"));
        QVERIFY(!find(dlg, "closeButton")->property("visible").toBool());
        click(find(dlg, "okButton"));
        QCOMPARE(root->property("confirms").toInt(), 1);
        QTRY_VERIFY(dlg.isNull());
    }

    void smallControls()
    {
        std::unique_ptr<QObject> root(host("Item { width: 300; height: 300\n"
                                           "  property var hidden: hidden\n  property var shown: shown\n"
                                           "  property var title: title\n"
                                           "  RKeyValueListItem { id: hidden; isHide: true; keyText: \"k\" }\n"
                                           "  RKeyValueListItem { id: shown; keyText: \"k\" }\n"
                                           "  RPopupTilte { id: title }\n}\n"));
        QVERIFY(root);
        QCOMPARE(root->property("hidden").value<QObject *>()->property("height").toReal(), 0.0);
        QTRY_VERIFY(root->property("shown").value<QObject *>()->property("height").toReal() > 0.0);
        QCOMPARE(root->property("title").value<QObject *>()->property("title").toString(), QString("Port Selection"));
    }

    // The panels' scroll bar shows while the content is taller than its view, follows the view,
    // and moves it when its thumb is dragged.
    void panelScrollBarFollowsContent()
    {
        std::unique_ptr<QObject> root(mQml.host(kImports + "import QtQuick.Templates 2.12 as T\n"
                                           "Window { visible: true; width: 200; height: 200\n"
                                           "  property var view: view\n  property var bar: bar\n"
                                           "  property alias content: box.height\n"
                                           "  Flickable { id: view; objectName: \"view\"; width: 100; height: 100\n"
                                           "    contentHeight: box.height\n"
                                           "    T.ScrollBar.vertical: RScrollBar { id: bar\n"
                                           "      policy: view.contentHeight > view.height ? T.ScrollBar.AlwaysOn"
                                           " : T.ScrollBar.AlwaysOff }\n"
                                           "    Item { id: box; width: 100; height: 50 } }\n}\n"));
        QVERIFY(root);
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *bar = root->property("bar").value<QQuickItem *>();
        auto *view = root->property("view").value<QQuickItem *>();
        QVERIFY(!bar->isVisible());

        root->setProperty("content", 400);
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->height(), view->height());
        QCOMPARE(bar->property("size").toReal(), 0.25);
        auto *thumb = bar->property("contentItem").value<QQuickItem *>();
        QTRY_COMPARE(thumb->opacity(), 1.0);
        QVERIFY(thumb->height() > 0.0);

        view->setProperty("contentY", 300);
        QTRY_COMPARE(bar->property("position").toReal(), 0.75);

        const QPoint grab = bar->mapToScene(QPointF(bar->width() / 2, thumb->y() + thumb->height() / 2)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(window, grab - QPoint(0, 30));
        QTest::mouseMove(window, grab - QPoint(0, 75));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, grab - QPoint(0, 75));
        QTRY_VERIFY(view->property("contentY").toReal() < 1.0);

        root->setProperty("content", 60);
        QTRY_VERIFY(!bar->isVisible());
    }

    // A text the controls mean as bold is drawn in the bold face: the bold font loads under the
    // same family name as the regular one, so the name alone picks the regular face.
    void boldTextsUseTheBoldFace_data()
    {
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<bool>("bold");
        QTest::newRow("text") << QByteArray("RText { text: \"Sensor\" }") << false;
        QTest::newRow("bold text") << QByteArray("RText { text: \"Sensor\"; isBold: true }") << true;
        QTest::newRow("title button") << QByteArray("RTitleButton { textSource: \"Setup\" }") << true;
        QTest::newRow("group button") << QByteArray("RExButton { width: 200 }") << true;
        QTest::newRow("popup title") << QByteArray("RPopupTilte { }") << true;
        QTest::newRow("key and value") << QByteArray("RKeyValueListItem { keyText: \"k\"; valueText: \"v\" }") << true;
        QTest::newRow("slider axis") << QByteArray("RYAxis { width: 40; height: 200 }") << true;
    }
    void boldTextsUseTheBoldFace()
    {
        QFETCH(QByteArray, control);
        QFETCH(bool, bold);
        std::unique_ptr<QObject> root(host("Item { width: 300; height: 300\n  " + control + "\n}\n"));
        QVERIFY(root);
        const auto texts = [&root] {
            QList<QObject *> found;
            const auto items = root->findChildren<QQuickItem *>();
            for (QQuickItem *item : items) {
                if (item->inherits("QQuickText"))
                    found << item;
            }
            return found;
        };
        QTRY_VERIFY(!texts().isEmpty()); // the axis makes its labels once laid out
        bool anyBold = false;
        for (QObject *text : texts())
            anyBold = anyBold || QFontInfo(text->property("font").value<QFont>()).bold();
        QCOMPARE(anyBold, bold);
    }

    // The lamp pulses only while it is asked to and can be seen (itself and the group it sits in);
    // a pulse that stops leaves the lamp lit.
    void lampPulseFollowsVisibility_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("groupShown");
        QTest::newRow("running, shown") << true << true << true;
        QTest::newRow("running, hidden") << true << false << true;
        QTest::newRow("running, group hidden") << true << true << false;
        QTest::newRow("stopped, shown") << false << true << true;
    }
    void lampPulseFollowsVisibility()
    {
        QFETCH(bool, running);
        QFETCH(bool, shown);
        QFETCH(bool, groupShown);
        std::unique_ptr<QObject> root(host("Item { property var group: group\n  property var lamp: lamp\n"
                                           "  Item { id: group\n"
                                           "    RCircleIndicator { id: lamp } } }\n"));
        QVERIFY(root);
        QObject *group = root->property("group").value<QObject *>();
        QObject *lamp = root->property("lamp").value<QObject *>();
        QObject *pulse = lamp->findChild<QObject *>("pulse");
        QVERIFY(pulse);
        QVERIFY(pulse->property("running").toBool());
        lamp->setProperty("running", running);
        lamp->setProperty("visible", shown);
        group->setProperty("visible", groupShown);
        const bool pulsing = running && shown && groupShown;
        QCOMPARE(pulse->property("running").toBool(), pulsing);
        if (!pulsing)
            QCOMPARE(lamp->property("opacity").toReal(), 1.0);
        // shown again (or asked again), it pulses again
        lamp->setProperty("running", true);
        lamp->setProperty("visible", true);
        group->setProperty("visible", true);
        QVERIFY(pulse->property("running").toBool());
    }

    // A long connection text in a narrow dialog takes a line of its own above the status and the
    // errors: none of them is cut, and all lie whole inside the bar.
    void statusBarKeepsStatusVisible()
    {
        std::unique_ptr<QObject> root(
            host("Item { width: 560; height: 40\n"
                 "  property var bar: bar\n"
                 "  RPopupStatusBar { id: bar; width: 560; status: \"scan-rate 52 ms\";\n"
                 "    errMsg: \"communication error\"; connectInfo: \"/dev/pts/0-38400-7-1-E\";\n"
                 "    valveID: \"6-1-2-4EP-4-4-AA-A-S-1A00-0000-0001000000\" }\n}\n"));
        QVERIFY(root);
        auto *bar = qobject_cast<QQuickItem *>(root->property("bar").value<QObject *>());
        QVERIFY(bar);
        auto *box = bar->findChild<QQuickItem *>("connectionBox");
        auto *status = bar->findChild<QQuickItem *>("statusText");
        auto *err = bar->findChild<QQuickItem *>("errText");
        QVERIFY(box && status && err);
        const QRectF barRect(0, 0, bar->width(), bar->height());
        const QRectF boxRect = box->mapRectToItem(bar, QRectF(0, 0, box->width(), box->height()));
        QVERIFY(barRect.contains(boxRect));
        const QList<QQuickItem *> texts = box->findChildren<QQuickItem *>() << status << err;
        for (QQuickItem *text : texts) {
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            if (text == status || text == err) {
                const QRectF r = text->mapRectToItem(bar, QRectF(0, 0, text->width(), text->height()));
                QVERIFY2(r.top() >= boxRect.bottom() && barRect.contains(r), qPrintable(text->objectName()));
            }
        }
    }

    void inputNumber_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action"); // "enter", "up", "down"
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << QByteArray("") << "12"
                               << "enter"
                               << "12" << 12.0;
        QTest::newRow("clamped high") << QByteArray("minValue: 0; maxValue: 100") << "250"
                                      << "enter"
                                      << "100" << 100.0;
        QTest::newRow("clamped low") << QByteArray("minValue: 5; maxValue: 100") << "1"
                                     << "enter"
                                     << "5" << 5.0;
        QTest::newRow("decimals") << QByteArray("fixedN: 2") << "1.5"
                                  << "enter"
                                  << "1.50" << 1.5;
        QTest::newRow("zero fill") << QByteArray("padN: 4") << "7"
                                   << "enter"
                                   << "0007" << 7.0;
        QTest::newRow("step up") << QByteArray("stepValue: 0.5; fixedN: 1; minValue: 0; maxValue: 2") << "1.8"
                                 << "up"
                                 << "2.0" << 2.0;
        QTest::newRow("step down") << QByteArray("stepValue: 1; minValue: 0; maxValue: 10") << "3"
                                   << "down"
                                   << "2" << 2.0;
        QTest::newRow("hex") << QByteArray("isHexMode: true; padN: 4") << "1f"
                             << "enter"
                             << "001F" << 31.0;
        QTest::newRow("hex step") << QByteArray("isHexMode: true; padN: 2; stepValue: 1") << "0F"
                                  << "up"
                                  << "10" << 16.0;
        QTest::newRow("garbage keeps value") << QByteArray("") << "-"
                                             << "enter"
                                             << "0" << 0.0;
    }
    void inputNumber()
    {
        QFETCH(QByteArray, props);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(double, value);
        std::unique_ptr<QObject> root(host("Item { property var input: input; property var last: undefined\n"
                                           "  RInputNumber { id: input; " +
                                           props +
                                           "\n"
                                           "    onChangedValue: last = value } }\n"));
        QVERIFY(root);
        QObject *input = root->property("input").value<QObject *>();
        QObject *field = input->property("textField").value<QObject *>();
        field->setProperty("text", typed);
        if (action == "enter")
            call(input, "commit");
        else
            call(input, "step", action == "up" ? 1 : -1, true);
        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(input->property("value").toDouble(), value);
        if (text != "0")
            QCOMPARE(root->property("last").toDouble(), value);
    }

    // Leaving the field commits what was typed, except in explicit-input mode, where only
    // Return or Enter commits and leaving restores the committed value.
    void inputNumberFocusOut_data()
    {
        QTest::addColumn<bool>("explicitMode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("changes");
        QTest::newRow("commits") << false << "42" << 1;
        QTest::newRow("explicit restores") << true << "0" << 0;
    }
    void inputNumberFocusOut()
    {
        QFETCH(bool, explicitMode);
        QFETCH(QString, text);
        QFETCH(int, changes);
        std::unique_ptr<QObject> root(
            host(QByteArray("Window { visible: true; property var input: input; property int changes: 0\n"
                            "  property int focusOuts: 0\n"
                            "  RInputNumber { id: input; isEexplicitInputMode: ") +
                 (explicitMode ? "true" : "false") +
                 "\n    onChangedValue: changes++; onFocusOutTextField: focusOuts++ } }\n"));
        QVERIFY(root);
        QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QWindow *>(root.get())));
        QObject *input = root->property("input").value<QObject *>();
        auto *field = qobject_cast<QQuickItem *>(input->property("textField").value<QObject *>());
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        field->setProperty("text", "42");
        call(input, "focusOut");
        QVERIFY(!field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(root->property("changes").toInt(), changes);
        QCOMPARE(root->property("focusOuts").toInt(), 1);
    }

    void utilities_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("Torr to Pa") << "UnitUtil.convert(4, 2, 0)" << QVariant(266.64);
        QTest::newRow("Pa to Torr") << "UnitUtil.convert(0, 1000, 4)" << QVariant(7.501);
        QTest::newRow("atm to Torr") << "UnitUtil.convert(6, 1, 4)" << QVariant(760.002);
        QTest::newRow("same unit") << "UnitUtil.convert(3, 5, 3)" << QVariant(5);
        QTest::newRow("volt not converted") << "UnitUtil.convert(9, 5, 0)" << QVariant(5);
        QTest::newRow("Pa's name") << "UnitUtil.name(0)" << QVariant("pa");
        QTest::newRow("Torr's name") << "UnitUtil.name(4)" << QVariant("Torr");
        QTest::newRow("psf's name") << "UnitUtil.name(8)" << QVariant("psf");
        QTest::newRow("volt has no name") << "UnitUtil.name(9)" << QVariant("");
        QTest::newRow("table is 9 by 9") << "UnitUtil.convertFactor.length * UnitUtil.convertFactor[8].length"
                                         << QVariant(81);
        QTest::newRow("log10") << "MathUtil.log10(1000)" << QVariant(3.0);
        QTest::newRow("log10round") << "MathUtil.log10round(0.0012)" << QVariant(-3);
        QTest::newRow("floor") << "MathUtil.floor(-1.5)" << QVariant(-2);
        QTest::newRow("fixed decimals") << "StrUtil.realNumberToString(1.23456, 2)" << QVariant("1.23");
        QTest::newRow("auto decimals small") << "StrUtil.realNumberToString(0.012345, -1)" << QVariant("0.01235");
        QTest::newRow("auto decimals large") << "StrUtil.realNumberToString(12345.6, -1)" << QVariant("12346");
        QTest::newRow("auto decimals zero") << "StrUtil.realNumberCalcFixedN(0, -1)" << QVariant(0);
        QTest::newRow("decimals added") << "StrUtil.decimalText('1.5', 4)" << QVariant("1.5000");
        QTest::newRow("decimals cut") << "StrUtil.decimalText(' 0.150 ', 2)" << QVariant("0.15");
        QTest::newRow("decimals rounded") << "StrUtil.decimalText('0.12345', 4)" << QVariant("0.1235");
        QTest::newRow("decimals of no number") << "StrUtil.decimalText('ab', 4)" << QVariant("0.0000");
        QTest::newRow("decimals of empty") << "StrUtil.decimalText('', 2)" << QVariant("0.00");
        QTest::newRow("decimals, comma") << "StrUtil.decimalText('1,5', 2)" << QVariant("0.00");
        QTest::newRow("decimals, hexadecimal") << "StrUtil.decimalText('0x10', 2)" << QVariant("0.00");
        QTest::newRow("decimals, no minus zero") << "StrUtil.decimalText('-0.00001', 4)" << QVariant("0.0000");
        QTest::newRow("decimals, negative") << "StrUtil.decimalText('-2.5', 2)" << QVariant("-2.50");
        QTest::newRow("decimal value") << "StrUtil.decimalValue('1e2')" << QVariant(100.0);
        QTest::newRow("clock") << "StrUtil.msecToString(3723000)" << QVariant("01:02:03");
        QTest::newRow("clock zero") << "StrUtil.msecToString(999)" << QVariant("00:00:00");
        QTest::newRow("clock negative") << "StrUtil.msecToString(-5000)" << QVariant("00:00:00");
        QTest::newRow("scale follows") << "(GUISetting.scale = 2, GUISetting.popup_nor_width / 500)" << QVariant(2.0);
        QTest::newRow("fonts loaded")
            << "FontManager.nanumGothicName + '|' + FontManager.nanumGothicBName + '|' + FontManager.codingName"
            << QVariant("DejaVu Sans|DejaVu Sans|DejaVu Sans Mono");
    }
    void utilities()
    {
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        std::unique_ptr<QObject> root(host("import UnitUtil 1.0\nimport MathUtil 1.0\nimport StrUtil 1.0\n"
                                           "import GUISetting 1.0\nimport FontManager 1.0\n"
                                           "Item { function run() { return " +
                                           expression.toUtf8() + " } }\n"));
        QVERIFY(root);
        const QVariant result = call(root.get(), "run");
        if (expected.userType() == QMetaType::Double)
            QVERIFY2(qFuzzyCompare(result.toDouble(), expected.toDouble()), qPrintable(result.toString()));
        else
            QCOMPARE(result.toString(), expected.toString());
    }

    // QML reads the native unit table: it equals it cell by cell.
    void unitTableMatchesNative()
    {
        std::unique_ptr<QObject> root(
            host("import UnitUtil 1.0\nItem { function run() { return UnitUtil.convertFactor } }\n"));
        QVERIFY(root);
        const QVariantList rows = call(root.get(), "run").toList();
        const PressureUnitTable &native = pressureUnitTable();
        QCOMPARE(rows.size(), PressureUnitTable::kUnitCount);
        for (int from = 0; from < PressureUnitTable::kUnitCount; ++from) {
            const QVariantList row = rows[from].toList();
            QCOMPARE(row.size(), PressureUnitTable::kUnitCount);
            for (int to = 0; to < PressureUnitTable::kUnitCount; ++to)
                QVERIFY2(row[to].toDouble() == native.factor[from][to],
                         qPrintable(QString("%1 -> %2").arg(from).arg(to)));
        }
    }

    // Axis labels are in order, within the range, never closer than allowed, and distinct numbers in
    // plain digits with at least fixedN decimals.
    void axisLabels_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QStringList>("mustHave");
        QTest::newRow("linear") << QByteArray("from: 0; to: 10") << QStringList {"0", "10"};
        QTest::newRow("linear fine") << QByteArray("from: 0; to: 1") << QStringList {"0.0", "1.0"};
        QTest::newRow("log") << QByteArray("from: 0.001; to: 1000; isLogType: true")
                             << QStringList {"0.001", "1", "1000"};
        QTest::newRow("raw position scale")
            << QByteArray("from: 0; to: 100000; fixedN: 0") << QStringList {"0", "100000"};
        QTest::newRow("steps finer than fixedN")
            << QByteArray("from: 0; to: 1; fixedN: 0") << QStringList {"0.0", "1.0"};
        QTest::newRow("quarter steps") << QByteArray("from: 0; to: 2.5")
                                       << QStringList {"0.00", "0.25", "0.50", "2.50"};
        QTest::newRow("log decades below fixedN")
            << QByteArray("from: 0.00001; to: 1; isLogType: true; fixedN: 0") << QStringList {"0.00001", "0.001", "1"};
        QTest::newRow("fixedN kept") << QByteArray("from: 0; to: 1000; fixedN: 2") << QStringList {"0.00", "1000.00"};
        QTest::newRow("empty range") << QByteArray("from: 5; to: 5") << QStringList {};
        QTest::newRow("log of zero") << QByteArray("from: 0; to: 100; isLogType: true") << QStringList {};
    }
    void axisLabels()
    {
        QFETCH(QByteArray, props);
        QFETCH(QStringList, mustHave);
        std::unique_ptr<QObject> root(host("Item { property var axis: axis\n"
                                           "  RYAxis { id: axis; width: 60; height: 300; minLabelGapHeight: 20; " +
                                           props + " } }\n"));
        QVERIFY(root);
        settle();
        QObject *axis = root->property("axis").value<QObject *>();
        QStringList texts;
        QList<qreal> ys;
        for (const QVariant &v : axis->property("labelItems").toList()) {
            QObject *label = v.value<QObject *>();
            texts << label->property("text").toString();
            ys << label->property("y").toReal() + label->property("height").toReal() / 2;
        }
        for (const QString &m : mustHave)
            QVERIFY2(texts.contains(m), qPrintable(texts.join(',')));
        if (mustHave.isEmpty())
            QVERIFY(texts.isEmpty());
        for (int i = 1; i < ys.size(); ++i) {
            QVERIFY(ys[i] < ys[i - 1]); // rising values go up
            QVERIFY(ys[i - 1] - ys[i] >= 15.0 - 0.01);
        }
        for (qreal y : ys)
            QVERIFY(y >= -0.5 && y <= 300.5);
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
        for (const QString &t : texts)
            QVERIFY2(!t.contains('e') && !t.startsWith("-0"), qPrintable(texts.join(',')));
    }

    void sliderSelectsValue_data()
    {
        QTest::addColumn<bool>("isLog");
        QTest::addColumn<double>("selected");
        QTest::newRow("linear") << false << 25.0;
        QTest::newRow("log") << true << 10.0;
    }
    void sliderSelectsValue()
    {
        QFETCH(bool, isLog);
        QFETCH(double, selected);
        std::unique_ptr<QObject> root(
            host(QByteArray("Item { property var slider: slider; property real last: -1\n"
                            "  RSlider { id: slider; height: 300; axisFrom: 1; axisTo: 100; isLogType: ") +
                 (isLog ? "true" : "false") + "\n    onSelectedValue: last = value } }\n"));
        QVERIFY(root);
        QObject *slider = root->property("slider").value<QObject *>();
        QMetaObject::invokeMethod(slider, "selectValue", Q_ARG(QVariant, selected), Q_ARG(QVariant, false));
        QCOMPARE(root->property("last").toDouble(), -1.0);
        QVERIFY(qFuzzyCompare(slider->property("realValue").toDouble(), selected));
        QMetaObject::invokeMethod(slider, "selectValue", Q_ARG(QVariant, selected), Q_ARG(QVariant, true));
        QVERIFY(qFuzzyCompare(root->property("last").toDouble(), selected));
        if (isLog) // half way up a 1..100 log slider is 10
            QVERIFY(qFuzzyCompare(slider->property("position").toDouble(), 0.5));
    }
};

QTEST_MAIN(TestQmlKit)
#include "tst_qmlkit.moc"
