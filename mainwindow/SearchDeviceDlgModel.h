#pragma once

#include "link/SerialConnectionOpt.h"
#include "mainwindow/PortListItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// Model of the device search dialog. The search runs exactly as long as the model exists:
// started by its construction, stopped by its destruction. Shows the ports each search pass
// finds and lets the user switch the serial candidate settings on and off.
class SearchDeviceDlgModel : public QObject
{
    Q_OBJECT

public:
    explicit SearchDeviceDlgModel(QObject *parent = nullptr);
    ~SearchDeviceDlgModel() override;

    // One search entry ("Serial:A:<port>:<answer>" or "Serial:D:<port>:") as a port item;
    // missing parts leave their fields empty.
    static PortListItem parseEntry(const QString &entry);

signals:
    void signalEventChangedPortList();

public slots:
    void onValveSearchedDevice(QStringList portList);

    int onCommandGetPortListCount();
    QString onCommandGetConnType(int idx);
    QString onCommandGetPortName(int idx);
    QString onCommandGetSerial(int idx);
    bool onCommandIsReady(int idx);

    int onCommandGetOptionCount();
    QString onCommandGetOptionName(int idx);
    bool onCommandGetOptionIsSelect(int idx);
    void onCommandSelOption(int idx);

private:
    QList<PortListItem> mPortList;
    QList<SerialConnectionOpt> mOptionList;
};
