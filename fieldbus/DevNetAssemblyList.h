#pragma once

#include "base/DNetAssemblyRecord.h"
#include "fieldbus/InterfaceSetupDevNetAssemblyItemModel.h"

#include <QList>
#include <QString>

// One I/O assembly list of the DeviceNet dialogs: its rows in table order, addressed by their
// 1-based position (seq), and the selection rules both dialogs share. The module's member mask
// has 32 bits, bit i for the row at position i + 1: rows beyond position 32 are disabled and
// can never be selected. Not owning: the rows are children of the dialog model.
class DevNetAssemblyList
{
public:
    using Item = InterfaceSetupDevNetAssemblyItemModel;
    static constexpr int kMaskBits = 32;

    // One row per record, in record order, each a child of parent.
    void build(const QList<DNetAssemblyRecord> &records, QObject *parent);
    // Appends the dummy member (1 byte), numbered after the last row (1 in an empty list).
    Item *appendDummy(QObject *parent);

    int count() const { return mItems.size(); }
    // The row at position seq; null outside 1..count.
    Item *at(int seq) const { return seq >= 1 && seq <= mItems.size() ? mItems.at(seq - 1) : nullptr; }
    Item *last() const { return mItems.isEmpty() ? nullptr : mItems.last(); }
    static bool inMask(int seq) { return seq >= 1 && seq <= kMaskBits; }

    // Selects or deselects the row at seq; selecting also deselects the row its dependent seq
    // names (one direction only). False, and nothing changed, for a seq outside the list or
    // the mask. Offsets are not renumbered: call renumber() when the selection is complete.
    bool change(int seq, bool isSelect);
    // A deselected row loses its offset.
    static void setSelected(Item *item, bool isSelect);
    // Each selected row's offset is the byte total of the selected rows before it.
    void renumber();

    // Bytes of the selected rows; without the last row when leaveLast is true.
    int selectedBytes(bool leaveLast = false) const;
    // The selected rows' names joined with ",".
    QString memberText() const;
    // The member mask and its text as written: eight lower-case hexadecimal digits.
    quint32 mask() const;
    QString maskText() const;

private:
    static Item *newItem(QObject *parent);

    QList<Item *> mItems;
};
