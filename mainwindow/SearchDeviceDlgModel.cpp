#include "mainwindow/SearchDeviceDlgModel.h"

#include "command/ValveSProvider.h"
#include "link/ValveConnectOption.h"

SearchDeviceDlgModel::SearchDeviceDlgModel(QObject *parent) : QObject(parent)
{
    ValveSProvider *provider = ValveSProvider::getInstance();
    connect(provider, &ValveSProvider::signalEventSearchedDevice, this, &SearchDeviceDlgModel::onValveSearchedDevice);
    mOptionList = ValveConnectOption::getInstance()->getAllConnectionList();
    provider->search();
}

SearchDeviceDlgModel::~SearchDeviceDlgModel()
{
    ValveSProvider::getInstance()->searchStop();
}

PortListItem SearchDeviceDlgModel::parseEntry(const QString &entry)
{
    const QStringList parts = entry.split(QLatin1Char(':'));
    PortListItem item;
    item.mConnType = parts.value(0);
    item.mIsReady = parts.value(1) == QLatin1String("A");
    item.mPortName = parts.value(2);
    item.mSerial = parts.value(3);
    return item;
}

void SearchDeviceDlgModel::onValveSearchedDevice(QStringList portList)
{
    QList<PortListItem> list;
    list.reserve(portList.size());
    for (const QString &entry : portList)
        list.append(parseEntry(entry));
    if (list == mPortList)
        return;
    mPortList = list;
    emit signalEventChangedPortList();
}

int SearchDeviceDlgModel::onCommandGetPortListCount()
{
    return mPortList.size();
}

QString SearchDeviceDlgModel::onCommandGetConnType(int idx)
{
    return mPortList.value(idx).mConnType;
}

QString SearchDeviceDlgModel::onCommandGetPortName(int idx)
{
    return mPortList.value(idx).mPortName;
}

QString SearchDeviceDlgModel::onCommandGetSerial(int idx)
{
    return mPortList.value(idx).mSerial;
}

bool SearchDeviceDlgModel::onCommandIsReady(int idx)
{
    return mPortList.value(idx).mIsReady;
}

int SearchDeviceDlgModel::onCommandGetOptionCount()
{
    return mOptionList.size();
}

QString SearchDeviceDlgModel::onCommandGetOptionName(int idx)
{
    if (idx < 0 || idx >= mOptionList.size())
        return QString();
    return mOptionList.at(idx).mName;
}

bool SearchDeviceDlgModel::onCommandGetOptionIsSelect(int idx)
{
    if (idx < 0 || idx >= mOptionList.size())
        return false;
    return mOptionList.at(idx).mIsSelect;
}

void SearchDeviceDlgModel::onCommandSelOption(int idx)
{
    if (idx < 0 || idx >= mOptionList.size())
        return;
    mOptionList[idx].mIsSelect = !mOptionList.at(idx).mIsSelect;
    ValveConnectOption::getInstance()->writeFile(mOptionList);
}
