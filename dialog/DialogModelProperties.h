#pragma once

// A dialog model declares its properties once, as a table of rows X(type, Name, getter, initial),
// and expands the table with these macros in its own class:
//
//     #define MY_DLG_PROPERTIES(X) X(int, Speed, speed, 1000) X(bool, ErrSpeed, errSpeed, false)
//     class MyDlgModel : public DialogModelBase
//     {
//         Q_OBJECT
//         MY_DLG_PROPERTIES(DLG_PROPERTY)
//     public:
//         MY_DLG_PROPERTIES(DLG_GETTER)
//     signals:
//         MY_DLG_PROPERTIES(DLG_SIGNAL)
//     private:
//         MY_DLG_PROPERTIES(DLG_SETTER)
//         MY_DLG_PROPERTIES(DLG_MEMBER)
//     };
//
// Each row gives the read-only QML property mName, read through getter(), notified by
// signalEventChangedName(type value), stored in the member mName (starting at initial) and
// written through setName(), which stores and emits only when the value changes.
//
// An item that QML edits (a row of a list the dialog shows) declares its rows with
// DLG_WRITABLE_PROPERTY instead, so QML writes mName through setName, and may take
// DLG_EDITING_SETTER, which after a change also marks the item edited (its setIsEdit(true)).

#include <cmath>

namespace DialogModelProperties {

template<typename T> bool differs(const T &a, const T &b)
{
    return !(a == b);
}

// Not a number on either side counts as a change.
inline bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

} // namespace DialogModelProperties

#define DLG_PROPERTY(type, name, getter, init) Q_PROPERTY(type m##name READ getter NOTIFY signalEventChanged##name)
#define DLG_GETTER(type, name, getter, init) \
    type getter() const \
    { \
        return m##name; \
    }
#define DLG_SIGNAL(type, name, getter, init) void signalEventChanged##name(type value);
#define DLG_MEMBER(type, name, getter, init) type m##name = init;
// The setter's rule: store and signal only a change, then run what follows (then).
#define DLG_SETTER_THEN(type, name, then) \
    void set##name(const type &value) \
    { \
        if (!DialogModelProperties::differs(m##name, value)) \
            return; \
        m##name = value; \
        emit signalEventChanged##name(m##name); \
        then \
    }
#define DLG_SETTER(type, name, getter, init) DLG_SETTER_THEN(type, name, )
#define DLG_WRITABLE_PROPERTY(type, name, getter, init) \
    Q_PROPERTY(type m##name READ getter WRITE set##name NOTIFY signalEventChanged##name)
#define DLG_EDITING_SETTER(type, name, getter, init) DLG_SETTER_THEN(type, name, setIsEdit(true);)
