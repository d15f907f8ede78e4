#pragma once

// Shared by the QML tests: registers the types through main's own registration, collects every
// QML warning, and builds small QML hosts around the kit.

#include "app/TypeRegistration.h"

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace QmlKit {

inline QStringList &warnings()
{
    static QStringList list;
    return list;
}

inline QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void collectingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        warnings().append(text);
    if (previousHandler())
        previousHandler()(type, context, text);
}

inline void installWarningCollector()
{
    previousHandler() = qInstallMessageHandler(collectingHandler);
}

// Lets queued calls (Qt.callLater, deferred deletes) run.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Qt keeps the pictures of closed windows in process-wide caches that are emptied only by a
// purge and the next rendered frame; call after deleting a test's engine, or the leak check
// reports them at exit.
inline bool releasePictureCaches()
{
    QQuickWindow flush;
    flush.releaseResources();
    flush.show();
    const bool exposed = QTest::qWaitForWindowExposed(&flush);
    flush.close();
    return exposed;
}

inline QObject *create(QQmlEngine &engine, const QByteArray &qml, QString *errors)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl("qrc:/tst_qmlkit_host.qml"));
    QObject *object = component.create();
    if (!object && errors) {
        for (const QQmlError &e : component.errors())
            errors->append(e.toString() + "\n");
    }
    return object;
}

// What a QML test starts from: the types registered as main registers them, every warning
// collected, and an engine of its own for each test function. cleanup() lets what the test
// deleted go while the engine lives, deletes the engine, releases the pictures it left and fails
// the test on any warning; what a test tears down once the engine is gone goes in afterEngine.
struct EngineFixture
{
    std::unique_ptr<QQmlEngine> engine;

    // standIns registers a test's own types under main's names once main's are in: QML finds the
    // latest type registered under a name and version.
    void initTestCase(const std::function<void()> &standIns = {})
    {
        registerAllTypes();
        if (standIns)
            standIns();
        installWarningCollector();
    }
    void init()
    {
        warnings().clear();
        engine = std::make_unique<QQmlEngine>();
    }
    void cleanup(const std::function<void()> &afterEngine = {})
    {
        settle();
        engine.reset();
        settle();
        if (afterEngine)
            afterEngine();
        QVERIFY(releasePictureCaches());
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }

    // An object made from qml in the engine; null, with the errors logged, when it does not load.
    QObject *host(const QByteArray &qml) const
    {
        QString errors;
        QObject *object = create(*engine, qml, &errors);
        if (!object)
            qWarning("%s", qPrintable(errors));
        return object;
    }
};

// A shown window holding a setup frame of either kind (BaseSetupWindow, BaseSetupDlg) as its
// property "frame", with props set and a commit() that only counts; needs QtQuick.Window.
inline QByteArray setupFrameQml(const QByteArray &frame, const QByteArray &props)
{
    return "Window { id: win; visible: true; width: 800; height: 600\n"
           "  property var frame: null\n"
           "  Component { id: comp\n"
           "    " +
        frame +
        " { objectName: \"frame\"; property int commits: 0\n"
        "      function commit() { commits = commits + 1 }\n      " +
        props +
        " } }\n"
        "  Component.onCompleted: { frame = comp.createObject(win); if (frame.show) frame.show(); else frame.open() }\n}\n";
}

// Any object below root (QObject children, recursively) with that object name,
// popups included.
inline QObject *find(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QObject *child : root->children()) {
        if (QObject *hit = find(child, name))
            return hit;
    }
    return nullptr;
}

// Like find, and also through windows' content items and visual children (a Repeater's
// items have no QObject parent).
inline QObject *findAny(QObject *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    QObjectList next = root->children();
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        next << window->contentItem();
    if (auto *item = qobject_cast<QQuickItem *>(root)) {
        for (QQuickItem *child : item->childItems())
            next << child;
    }
    for (QObject *child : next) {
        if (QObject *hit = findAny(child, name))
            return hit;
    }
    return nullptr;
}

// Every shown (visible) object of that name below root, windows' content and popups included,
// in the order of the object tree (the newest popup last).
inline QList<QObject *> shownObjects(QObject *root, const QString &name)
{
    QList<QObject *> found;
    if (!root)
        return found;
    if (root->objectName() == name && root->property("visible").toBool())
        found << root;
    QObjectList next = root->children();
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        next << window->contentItem();
    for (QObject *child : next)
        found << shownObjects(child, name);
    return found;
}

// Row i of a QML ListModel.
inline QJSValue listRow(QObject *listModel, int i)
{
    QJSValue value;
    QMetaObject::invokeMethod(listModel, "get", Q_RETURN_ARG(QJSValue, value), Q_ARG(int, i));
    return value;
}

inline QVariant call(QObject *object, const char *method, const QVariant &arg = QVariant(), bool withArg = false)
{
    QVariant result;
    if (withArg)
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arg));
    else
        QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
    return result;
}

inline void click(QObject *button)
{
    QMetaObject::invokeMethod(button, "click");
}

// Creates a dialog of that file under /ui/dialog/ below a host item, as the main window does,
// with properties (QML property assignments) set, and shows it; the host (kept in host) owns it.
// Null, with the errors in errors, when it fails.
inline QObject *openDialog(QQmlEngine &engine, const QByteArray &type, std::unique_ptr<QObject> &host, QString *errors,
                           const QByteArray &properties = QByteArray())
{
    host.reset(create(engine,
                      "import QtQuick 2.12\nimport \"qrc:/ui/dialog\"\nItem { id: root\n  Component { id: comp; " +
                          type + " { " + properties +
                          " } }\n"
                          "  function make() { var d = comp.createObject(root); d.show(); return d } }\n",
                      errors));
    return host ? call(host.get(), "make").value<QObject *>() : nullptr;
}

// The same with the errors logged.
inline QObject *openDialog(QQmlEngine &engine, const QByteArray &type, std::unique_ptr<QObject> &host,
                           const QByteArray &properties = QByteArray())
{
    QString errors;
    QObject *dialog = openDialog(engine, type, host, &errors, properties);
    if (!host)
        qWarning("%s", qPrintable(errors));
    return dialog;
}

// A dialog file of ui/dialog in an engine of its own, created and shown the way the window
// opens it: as the child of a host item.
struct DialogView
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> host;
    QPointer<QObject> dialog;

    bool open(const QByteArray &type, QString *errors)
    {
        engine = std::make_unique<QQmlEngine>();
        dialog = openDialog(*engine, type, host, errors);
        return dialog;
    }

    // Closing destroys the dialog and its model, as in the program; then the engine goes.
    bool close()
    {
        if (dialog)
            dialog->setProperty("visible", false);
        const bool gone = QTest::qWaitFor([this] { return dialog.isNull(); });
        host.reset();
        engine.reset();
        settle();
        return gone && releasePictureCaches();
    }
};

} // namespace QmlKit
