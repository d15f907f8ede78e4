#pragma once

#include "dialog/DialogModelProperties.h"

#include <QObject>
#include <QString>

// clang-format off
#define LEARN_PARAM_ITEM_PROPERTIES(X) \
    X(bool, IsPresent, isPresent, false) \
    X(QString, ValueText, valueText, QString()) \
    X(int, Idx, idx, 0) \
    X(int, Point, point, 0) \
    X(bool, Err, err, false)
// clang-format on

// One entry of the valve's learned data set: its text is the three-digit index and eight value
// characters ("04200012345"). A text of another length is erroneous; it is kept normalised to the
// entry's index and its value digits in eight places, so a file written from it stays readable.
class PressureCtrlLearnParamItemModel : public QObject
{
    Q_OBJECT
    LEARN_PARAM_ITEM_PROPERTIES(DLG_PROPERTY)

public:
    static constexpr int kTextLength = 11;

    explicit PressureCtrlLearnParamItemModel(QObject *parent = nullptr, int idx = 0);

    LEARN_PARAM_ITEM_PROPERTIES(DLG_GETTER)

    // The entry as loaded from text: present, erroneous unless 11 characters long.
    void load(const QString &text);
    // Back to not loaded: the index with eight zeros, no curve point.
    void clear();
    // The index in three digits, as it leads the entry's text.
    static QString indexText(int idx);

signals:
    LEARN_PARAM_ITEM_PROPERTIES(DLG_SIGNAL)

private:
    LEARN_PARAM_ITEM_PROPERTIES(DLG_SETTER)
    void setValueTextNormalised(const QString &text);

    LEARN_PARAM_ITEM_PROPERTIES(DLG_MEMBER)
};
