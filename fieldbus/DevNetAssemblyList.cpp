#include "fieldbus/DevNetAssemblyList.h"

#include <QQmlEngine>
#include <QStringList>

DevNetAssemblyList::Item *DevNetAssemblyList::newItem(QObject *parent)
{
    auto *item = new Item(parent);
    // Handed to QML by the models' queries, never given to it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void DevNetAssemblyList::build(const QList<DNetAssemblyRecord> &records, QObject *parent)
{
    mItems.clear();
    for (const DNetAssemblyRecord &r : records) {
        Item *item = newItem(parent);
        item->setSeq(r.seq);
        item->setName(r.name);
        item->setLength(r.length);
        item->setType(r.type);
        item->setAddInfo(r.additionalInfo);
        item->setDepSeq(r.dependentSeq);
        mItems.append(item);
        item->setEnable(inMask(mItems.size()));
    }
}

DevNetAssemblyList::Item *DevNetAssemblyList::appendDummy(QObject *parent)
{
    Item *item = newItem(parent);
    item->setSeq(mItems.isEmpty() ? 1 : mItems.last()->seq() + 1);
    item->setName(QStringLiteral("dummy"));
    item->setLength(1);
    item->setType(QStringLiteral("INT"));
    item->setAddInfo(QStringLiteral("dummy parameter"));
    mItems.append(item);
    item->setEnable(inMask(mItems.size()));
    return item;
}

void DevNetAssemblyList::setSelected(Item *item, bool isSelect)
{
    if (item->isSelected() == isSelect)
        return;
    // The offset goes first, so a listener of the selection sees the row's final state.
    if (!isSelect)
        item->setIndex(-1);
    item->setIsSelected(isSelect);
}

bool DevNetAssemblyList::change(int seq, bool isSelect)
{
    Item *item = inMask(seq) ? at(seq) : nullptr;
    if (!item)
        return false;
    setSelected(item, isSelect);
    if (isSelect && item->depSeq() >= 1) {
        if (Item *dependent = inMask(item->depSeq()) ? at(item->depSeq()) : nullptr)
            setSelected(dependent, false);
    }
    return true;
}

void DevNetAssemblyList::renumber()
{
    int offset = 0;
    for (Item *item : qAsConst(mItems)) {
        if (!item->isSelected())
            continue;
        item->setIndex(offset);
        offset += item->length();
    }
}

int DevNetAssemblyList::selectedBytes(bool leaveLast) const
{
    int bytes = 0;
    const int n = leaveLast ? mItems.size() - 1 : mItems.size();
    for (int i = 0; i < n; ++i) {
        if (mItems.at(i)->isSelected())
            bytes += mItems.at(i)->length();
    }
    return bytes;
}

QString DevNetAssemblyList::memberText() const
{
    QStringList names;
    for (const Item *item : mItems) {
        if (item->isSelected())
            names << item->name();
    }
    return names.join(QLatin1Char(','));
}

quint32 DevNetAssemblyList::mask() const
{
    quint32 bits = 0;
    for (int i = 0; i < mItems.size() && i < kMaskBits; ++i) {
        if (mItems.at(i)->isSelected())
            bits |= quint32(1) << i;
    }
    return bits;
}

QString DevNetAssemblyList::maskText() const
{
    return QStringLiteral("%1").arg(mask(), 8, 16, QLatin1Char('0'));
}
