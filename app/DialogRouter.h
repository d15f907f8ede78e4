#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QQmlEngine;
class QJSEngine;

// The dialog catalogue as the window's QML sees it (singleton "DialogRouter"): what an opener
// shows for the valve at hand, and how a dialog file is opened. A dialog is described as a map:
// "dialog" (its file, "" for none), "fallback", "built", "popup", "valveInfo", "kept", "single"
// and "givenInterface".
class DialogRouter : public QObject
{
    Q_OBJECT
public:
    explicit DialogRouter(QObject *parent = nullptr);

    // What the opener (a navigation entry's key or a window control's) opens now.
    Q_INVOKABLE QVariantMap route(const QString &opener, const QString &firmwareVersion, int interfaceType) const;
    // How the dialog file is opened; "dialog" is "" for a file the catalogue does not list.
    Q_INVOKABLE QVariantMap dialog(const QString &file) const;
    // The openers that would open nothing that is part of the program.
    Q_INVOKABLE QStringList unavailableEntries(const QString &firmwareVersion, int interfaceType) const;

    static void registerQmlType();
};
