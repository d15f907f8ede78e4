#pragma once

#include "link/IValve.h"
#include "link/SerialConnectionOpt.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QString>

// The serial transport: one blocking exchange at a time (command line out, one CR LF line back).
// Used by one thread at a time; never closes its port on an error (the link worker decides that).
class SerialValve : public QObject, public IValve
{
    Q_OBJECT
    Q_INTERFACES(IValve)
public:
    SerialValve();
    ~SerialValve() override;

    QString getConnectionInfo() override;
    QString getConnectionType() override;
    QString getPortName() override;
    QStringList searchDevice(QList<SerialConnectionOpt> options, QString cmd, QString param, QString respPrefix,
                             int respLen, QString extra) override;
    bool connectValve(QString address) override;
    void disconnectValve() override;
    bool sendCmd(QString cmd, QString param, QString respPrefix, int respLen, QString &response, qint64 timeoutMs,
                 IValve::eValveError *err) override;

    bool sendCmdInt(QString cmd, QString param, QString respPrefix, int respLen, QString &response, qint64 timeoutMs,
                    IValve::eValveError *err);
    bool connectValve(QString portName, QSerialPort::BaudRate baudRate, QSerialPort::DataBits dataBits,
                      QSerialPort::StopBits stopBits, QSerialPort::Parity parity);
    bool write(QByteArray bytes, qint64 timeoutMs, IValve::eValveError *err);
    QByteArray read(const char *terminator, int maxLen, qint64 timeoutMs, IValve::eValveError *err);
    QString readTarce(const char *terminator);
    void clearReadBuffer();
    // One received byte, leaving any further byte for the next call (read() drops the rest of a
    // chunk, as command lines want). False when none comes within timeoutMs, the device is gone,
    // or the calling thread is asked to stop.
    bool readByte(char &byte, qint64 timeoutMs);

    // The link worker connects the port's readyRead() to its trace reader and empties the accumulator.
    QSerialPort *port() { return &mPort; }
    void clearTraceBuffer() { mTraceBuffer.clear(); }
    bool isOpen() const { return mPort.isOpen(); }

    // Port name (normal form) -> the setting under which the latest probe got an answer there.
    static QMap<QString, SerialConnectionOpt> searchedOptions();

signals:
    void signalEventAddLog(QString connType, bool isSucc, QString send, QString rcv);

private:
    QByteArray readLoop(const QByteArray &terminator, int maxLen, qint64 timeoutMs, IValve::eValveError *err);
    SerialConnectionOpt currentSetting() const;

    QSerialPort mPort;
    QString mPortName;
    QString mTraceBuffer;
};
