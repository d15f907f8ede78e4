#pragma once

#include "dialog/DialogModelProperties.h"

#include <QObject>
#include <QString>

// Hand-laid tables: one row a line. The value text has a setter of its own (it keeps the
// integer with it), so it is not among the rows the setters are made for.
// clang-format off
#define VALVE_PARAM_ITEM_FLAGS(X) \
    X(bool, IsPresent, isPresent, true) \
    X(bool, IsEdit, isEdit, false) \
    X(bool, IsErr, isErr, false) \
    X(QString, TextID, textID, QString()) \
    X(QString, Desc, desc, QString())
#define VALVE_PARAM_ITEM_PROPERTIES(X) \
    VALVE_PARAM_ITEM_FLAGS(X) \
    X(QString, TextValue, textValue, QString())
// clang-format on

// One row of the valve-parameter table: the parameter's two-digit number, its description and
// its value as decimal text. Present while the valve answers its read; edited while the table
// holds a value the valve has not been given; erroneous when the valve kept another value than
// the one written.
class ValveParamExItemModel : public QObject
{
    Q_OBJECT
    VALVE_PARAM_ITEM_PROPERTIES(DLG_PROPERTY)

public:
    explicit ValveParamExItemModel(QObject *parent = nullptr, int index = 0, const QString &desc = QString());

    VALVE_PARAM_ITEM_PROPERTIES(DLG_GETTER)
    VALVE_PARAM_ITEM_FLAGS(DLG_SETTER)

    int index() const { return mIndex; }
    int value() const { return mValue; }
    // Stores the text and its decimal value; signals only when the text changed.
    void setTextValue(const QString &text);

signals:
    VALVE_PARAM_ITEM_PROPERTIES(DLG_SIGNAL)

public slots:
    // The user's (or a file's) value: its decimal text, and the row counts as edited.
    void editValue(int value);

private:
    VALVE_PARAM_ITEM_PROPERTIES(DLG_MEMBER)

    int mIndex = 0;
    int mValue = 0;
};
