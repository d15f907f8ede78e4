#pragma once

// Geometry of a shown window, as a person would meet it: every control and text can be scrolled
// into view whole, no button or scroll bar lies over another control or text, and no text is cut
// off, elided or runs into a neighbour. problems() lists what it finds, one line per fault.

#include "qmlkit/QmlKitFixture.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace LayoutCheck {

// The type names along an item's class chain, QML types without their generated suffix.
inline QStringList typeChain(const QObject *o)
{
    QStringList names;
    for (const QMetaObject *mo = o->metaObject(); mo; mo = mo->superClass()) {
        QString name = QString::fromLatin1(mo->className());
        const int cut = name.indexOf("_QML");
        names << (cut > 0 ? name.left(cut) : name);
    }
    return names;
}

inline bool isOneOf(const QObject *o, std::initializer_list<const char *> types)
{
    const QStringList chain = typeChain(o);
    return std::any_of(types.begin(), types.end(), [&](const char *t) { return chain.contains(t); });
}

inline bool isButton(const QObject *o)
{
    return isOneOf(o, {"RButton", "RTitleButton", "QQuickAbstractButton"});
}

inline bool isControl(const QObject *o)
{
    return isButton(o) ||
        isOneOf(o,
                {"RComboBox", "QQuickComboBox", "RInputText", "RInputNumber", "RSwitch", "QQuickSlider",
                 "QQuickTextInput", "QQuickTextEdit", "QQuickSpinBox"});
}

inline bool isText(const QQuickItem *item)
{
    return isOneOf(item, {"QQuickText"}) && !item->property("text").toString().trimmed().isEmpty();
}

inline bool covers(const QObject *o)
{
    return isButton(o) || isOneOf(o, {"QQuickScrollBar"});
}

inline bool shown(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0.0;
}

inline QString describe(const QQuickItem *item)
{
    QString text = typeChain(item).first();
    if (!item->objectName().isEmpty())
        text += " '" + item->objectName() + "'";
    const QString shownText = item->property("text").toString();
    if (!shownText.isEmpty())
        text += " \"" + shownText.left(40) + "\"";
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->objectName().isEmpty()) {
            text += " in '" + p->objectName() + "'";
            break;
        }
    }
    return text;
}

// The area the item paints in scene coordinates: for a text the laid-out text, which may run
// beyond the item.
inline QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(isOneOf(item, {"QQuickText"}) ? item->boundingRect()
                                                              : QRectF(0, 0, item->width(), item->height()));
}

// What of the window's scene the item can show: the window cut by every clipping ancestor.
inline QRectF viewport(const QQuickItem *item, const QQuickWindow *window)
{
    QRectF area(0, 0, window->width(), window->height());
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        // A popup's content belongs inside its box.
        if (p->clip() || isOneOf(p, {"QQuickPopupItem"}))
            area &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    }
    return area;
}

// The outermost control the item belongs to (a field's text, a combo box's label), or the item.
inline const QQuickItem *owner(const QQuickItem *item)
{
    const QQuickItem *found = item;
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (isControl(p))
            found = p;
    }
    return found;
}

inline bool isAncestor(const QQuickItem *a, const QQuickItem *b)
{
    for (const QQuickItem *p = b->parentItem(); p; p = p->parentItem()) {
        if (p == a)
            return true;
    }
    return false;
}

inline void findPopups(QQuickItem *root, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : root->childItems()) {
        if (!shown(child))
            continue;
        if (isOneOf(child, {"QQuickPopupItem"}))
            found << child;
        findPopups(child, found);
    }
}

// The part of the window a person can work with: the topmost open popup (what lies under a
// modal popup is out of reach), else the whole scene.
inline QQuickItem *rootItem(QQuickWindow *window)
{
    QQuickItem *root = window->contentItem();
    while (root->parentItem())
        root = root->parentItem();
    QList<QQuickItem *> popups;
    findPopups(root, popups);
    return popups.isEmpty() ? root : popups.last();
}

// Every shown control and text, and every shown flickable, below root.
inline void collect(QQuickItem *root, QList<QPointer<QQuickItem>> &leaves, QList<QPointer<QQuickItem>> &views)
{
    for (QQuickItem *child : root->childItems()) {
        // Folded away (a hidden list row has no height and clips its content).
        if (!shown(child) || (child->clip() && (child->width() < 1 || child->height() < 1)))
            continue;
        if (isOneOf(child, {"QQuickFlickable"}))
            views << child;
        if ((isControl(child) || isText(child) || isOneOf(child, {"QQuickScrollBar"})) && child->width() >= 1 &&
            child->height() >= 1)
            leaves << child;
        collect(child, leaves, views);
    }
}

inline void scrollTo(QQuickItem *view, const char *pos, const char *origin, const char *size, const char *extent,
                     double from, double to)
{
    const double at = view->property(pos).toDouble();
    const double min = view->property(origin).toDouble();
    const double length = view->property(extent).toDouble();
    const double max = std::max(min, min + view->property(size).toDouble() - length);
    double next = at;
    if (to - from > length || from < at)
        next = from;
    else if (to > at + length)
        next = to - length;
    next = std::clamp(next, min, max);
    if (next != at)
        view->setProperty(pos, next);
}

// Scrolls every flickable around the item so that the item shows, innermost first.
inline void bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!isOneOf(p, {"QQuickFlickable"}))
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        if (!content)
            continue;
        const QRectF r = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        scrollTo(p, "contentY", "originY", "contentHeight", "height", r.top(), r.bottom());
        scrollTo(p, "contentX", "originX", "contentWidth", "width", r.left(), r.right());
    }
}

inline bool within(const QRectF &inner, const QRectF &outer)
{
    return inner.left() >= outer.left() - 1 && inner.top() >= outer.top() - 1 && inner.right() <= outer.right() + 1 &&
        inner.bottom() <= outer.bottom() + 1;
}

// A text that shows all of itself: not elided, and a field's text no wider than the field.
inline QString textFault(const QQuickItem *item)
{
    if (isOneOf(item, {"QQuickText"}) && item->property("truncated").toBool())
        return "text cut off: " + describe(item);
    if (isOneOf(item, {"QQuickTextInput"})) {
        const double room =
            item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        if (item->property("contentWidth").toDouble() > room + 1)
            return "field text wider than its field: " + describe(item);
    }
    return QString();
}

inline void addOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list << text;
}

// Buttons and scroll bars over other controls or texts, and texts over texts, as laid out now.
inline void overlaps(QQuickWindow *window, const QList<QPointer<QQuickItem>> &leaves, QStringList &out)
{
    for (int i = 0; i < leaves.size(); ++i) {
        for (int j = i + 1; j < leaves.size(); ++j) {
            QQuickItem *a = leaves[i];
            QQuickItem *b = leaves[j];
            if (!a || !b || owner(a) == owner(b) || isAncestor(a, b) || isAncestor(b, a))
                continue;
            const bool relevant = covers(a) || covers(b) || (isText(a) && isText(b)) || (isText(a) && isControl(b)) ||
                (isControl(a) && isText(b)) || (isControl(a) && isControl(b));
            if (!relevant)
                continue;
            const QRectF both = (sceneRect(a) & viewport(a, window)) & (sceneRect(b) & viewport(b, window));
            if (both.width() > 1 && both.height() > 1)
                addOnce(out, "overlap: " + describe(a) + " and " + describe(b));
        }
    }
}

// Items of a frame's body that reach beyond it, where the frame cuts them off (inner scrolled
// views are left alone: their content is meant to extend).
inline void beyondBody(QQuickItem *body, QQuickItem *item, QStringList &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (!shown(child) || child->width() < 1 || child->height() < 1)
            continue;
        const QRectF r = child->mapRectToItem(body, QRectF(0, 0, child->width(), child->height()));
        if (r.bottom() > body->height() + 1 || r.right() > body->width() + 1)
            addOnce(out, "beyond the dialog's body: " + describe(child));
        if (!isOneOf(child, {"QQuickFlickable"}) && !child->clip())
            beyondBody(body, child, out);
    }
}

inline QStringList problems(QQuickWindow *window)
{
    QStringList out;
    // An open popup has a title bar naming it.
    QQuickItem *top = rootItem(window);
    if (isOneOf(top, {"QQuickPopupItem"})) {
        QObject *title = QmlKit::findAny(top, "titleBar");
        if (!title || title->property("title").toString().isEmpty())
            addOnce(out, "popup without a title: " + describe(top));
    }
    if (auto *body = qobject_cast<QQuickItem *>(QmlKit::findAny(rootItem(window), "contentBody")))
        beyondBody(body, body, out);
    QList<QPointer<QQuickItem>> leaves;
    QList<QPointer<QQuickItem>> views;
    collect(rootItem(window), leaves, views);

    for (const QPointer<QQuickItem> &leaf : leaves) {
        if (!leaf || isOneOf(leaf, {"QQuickScrollBar"}))
            continue;
        bringIntoView(leaf);
        if (!leaf)
            continue;
        if (!within(sceneRect(leaf), viewport(leaf, window)))
            addOnce(out, "not wholly in view: " + describe(leaf));
        const QString fault = textFault(leaf);
        if (!fault.isEmpty())
            addOnce(out, fault);
    }
    // Overlaps at both ends of every scrolled view.
    for (const char *end : {"start", "end"}) {
        for (const QPointer<QQuickItem> &view : views) {
            if (!view)
                continue;
            const bool atStart = QByteArray(end) == "start";
            const double min = view->property("originY").toDouble();
            const double max = std::max(min, min + view->property("contentHeight").toDouble() - view->height());
            view->setProperty("contentY", atStart ? min : max);
        }
        QList<QPointer<QQuickItem>> now;
        QList<QPointer<QQuickItem>> ignored;
        collect(rootItem(window), now, ignored);
        overlaps(window, now, out);
    }
    return out;
}

} // namespace LayoutCheck
