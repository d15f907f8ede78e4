#pragma once

#include "dialog/DialogModelProperties.h"

#include <QObject>
#include <QString>

// Hand-laid table: one row a line.
// clang-format off
#define DEVNET_ASSEMBLY_ITEM_PROPERTIES(X) \
    X(bool, Enable, enable, true) \
    X(bool, IsSelected, isSelected, false) \
    X(int, Seq, seq, 0) \
    X(int, Index, index, -1) \
    X(QString, Name, name, QString()) \
    X(int, Length, length, 0) \
    X(QString, Type, type, QString()) \
    X(QString, AddInfo, addInfo, QString()) \
    X(int, DepSeq, depSeq, 0)
// clang-format on

// One member of a DeviceNet I/O assembly as the DeviceNet dialogs show it: its place in the
// list (seq), its byte offset inside the assembly while it is selected (index, -1 otherwise),
// and the table's texts. The dialog models own the rows and change them through the setters,
// each of which signals only a change; QML only reads them.
class InterfaceSetupDevNetAssemblyItemModel : public QObject
{
    Q_OBJECT
    DEVNET_ASSEMBLY_ITEM_PROPERTIES(DLG_PROPERTY)

public:
    explicit InterfaceSetupDevNetAssemblyItemModel(QObject *parent = nullptr) : QObject(parent) { }

    DEVNET_ASSEMBLY_ITEM_PROPERTIES(DLG_GETTER)
    DEVNET_ASSEMBLY_ITEM_PROPERTIES(DLG_SETTER)

signals:
    DEVNET_ASSEMBLY_ITEM_PROPERTIES(DLG_SIGNAL)

private:
    DEVNET_ASSEMBLY_ITEM_PROPERTIES(DLG_MEMBER)
};
