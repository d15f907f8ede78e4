#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTextStream>

// The process-wide logger: one file per run under "<base>/log", every line also on stdout.
// Open it before installing messageHandler and close it only after removing the handler.
class RSDebug : public QObject
{
    Q_OBJECT

public:
    // Creates the logger, prunes the folder to 100 "*.txt" files and opens this run's file.
    // A second call while open does nothing.
    static void openLogFile();
    // Closes the file and deletes the logger. Takes no lock: the handler must be removed first.
    static void closeLogFile();

    // Full path of this run's log file, empty when the logger does not exist.
    static QString logFilePath();
    // True while the logger exists and its file is open.
    static bool isFileOpen();

    // "[time]message" for native sources, "[time][file][function]message" for QML sources.
    static QString formatLine(const QString &time, const QMessageLogContext &context, const QString &msg);

    // Writes one line to the log file (flushed) and to standard output.
    void write(const QMessageLogContext &context, const QString &msg);

private:
    RSDebug() = default;
    ~RSDebug() override = default;

    void open();

    QMutex mMutex;
    QFile mFile;
    QTextStream mStream;
};

// The Qt message handler of the program; the message type is ignored.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);
