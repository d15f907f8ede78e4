#pragma once

#include "link/SerialConnectionOpt.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

// The candidate serial settings of the device search, kept in "config/connection_option.json".
// One process-wide instance, used from the GUI and the link thread; every call reads or writes the file.
class ValveConnectOption : public QObject
{
    Q_OBJECT
public:
    static ValveConnectOption *getInstance();

    QByteArray readFile();
    // Selected candidates, in file order (the device search tries these).
    QList<SerialConnectionOpt> getConnectionList();
    // All candidates, in file order.
    QList<SerialConnectionOpt> getAllConnectionList();
    // Replaces the file whole; a failed write leaves the old file in place.
    void writeFile(QList<SerialConnectionOpt> list);

    // The candidate used when the file is missing or is not a JSON array.
    static SerialConnectionOpt defaultCandidate();
    // Enumerator names of QSerialPort settings, for log lines.
    static QString baudName(int v);
    static QString dataBitsName(int v);
    static QString stopBitsName(int v);
    static QString parityName(int v);

private:
    ValveConnectOption();
    QList<SerialConnectionOpt> readList(bool selectedOnly, const char *signature);

    QMutex mMutex;
};
