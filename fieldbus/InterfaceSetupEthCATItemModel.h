#pragma once

#include "dialog/DialogModelProperties.h"

#include <QObject>
#include <QString>

// Hand-laid tables: one row a line.
// clang-format off
#define ETHCAT_ITEM_EDIT(X) \
    X(bool, IsEdit, getIsEdit, false)
#define ETHCAT_ITEM_VALUES(X) \
    X(bool, ErrDataType, getErrDataType, false) \
    X(bool, ErrRangeFrom, getErrRangeFrom, false) \
    X(bool, ErrRangeTo, getErrRangeTo, false) \
    X(int, DataType, getDataType, 0) \
    X(QString, RangeFrom, getRangeFrom, QStringLiteral("0")) \
    X(QString, RangeTo, getRangeTo, QStringLiteral("1000000"))
// clang-format on

// One process-data item of the EtherCAT setup dialog. Every setter emits only on a change;
// each but setIsEdit then marks the item edited.
class InterfaceSetupEthCATItemModel : public QObject
{
    Q_OBJECT
    ETHCAT_ITEM_EDIT(DLG_WRITABLE_PROPERTY)
    ETHCAT_ITEM_VALUES(DLG_WRITABLE_PROPERTY)

public:
    explicit InterfaceSetupEthCATItemModel(QObject *parent = nullptr) : QObject(parent) { }

    ETHCAT_ITEM_EDIT(DLG_GETTER)
    ETHCAT_ITEM_VALUES(DLG_GETTER)
    bool hasError() const { return mErrDataType || mErrRangeFrom || mErrRangeTo; }

public slots:
    ETHCAT_ITEM_EDIT(DLG_SETTER)
    ETHCAT_ITEM_VALUES(DLG_EDITING_SETTER)

signals:
    ETHCAT_ITEM_EDIT(DLG_SIGNAL)
    ETHCAT_ITEM_VALUES(DLG_SIGNAL)

private:
    ETHCAT_ITEM_EDIT(DLG_MEMBER)
    ETHCAT_ITEM_VALUES(DLG_MEMBER)
};
