#pragma once

#include "link/IValve.h"
#include "link/SerialConnectionOpt.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <deque>

// The serial transport: one blocking exchange at a time (command line out, one CR LF line back).
// Used by one thread at a time; never closes its port on an error (the link worker decides that).
// Request and reply stay in step: the valve answers every request line with one line, in order, so
// lines it still owes to earlier requests are dropped before a reply is taken, and after a failed
// exchange nothing is written until the line has been quiet for the guard time.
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
    // False, with error 3 logged in the caller's name, when the port is not open.
    bool beginIo(const char *signature, IValve::eValveError *err);
    bool readReply(qint64 timeoutMs, QByteArray &reply, IValve::eValveError *err);
    QByteArray waitForInput(int ms);
    bool waitFailed(qint64 t0, qint64 timeoutMs, bool heardNothing, const QByteArray &collected,
                    IValve::eValveError *err);
    void settleLine();
    void dropInput(const QByteArray &bytes);
    QList<QByteArray> takeLines(const QByteArray &bytes);
    bool failExchange();
    void resetLine();
    // How long the line must stay quiet after a failed exchange before the next request is written:
    // the longest reply line at the port's rate, plus what the OS and a USB adapter may hold back.
    qint64 guardMs() const;
    SerialConnectionOpt currentSetting() const;

    QSerialPort mPort;
    QString mPortName;
    QString mTraceBuffer;
    std::deque<qint64> mOwed; // when each request line the valve has not answered yet was written
    QByteArray mLine; // the start of a line whose end has not come yet
    bool mGuard = false; // the last exchange failed
    qint64 mHeardMs = 0; // when the line was last heard, or the exchange failed
};
