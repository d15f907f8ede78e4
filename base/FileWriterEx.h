#pragma once

#include <QObject>
#include <QString>

class QFile;

// Writes one text file line by line: UTF-8 without BOM, LF line ends, flushed after every line,
// so the file is complete up to the last line written. One writer per file, used by one thread.
class FileWriterEx : public QObject
{
    Q_OBJECT

public:
    explicit FileWriterEx(QObject *parent = nullptr);
    ~FileWriterEx() override;

    // Creates the folder if needed, closes any open file, then opens "folder/fileName" for writing,
    // emptying an existing file. False (and logged) when the file cannot be opened.
    bool open(const QString &folder, const QString &fileName);
    // Appends the line and "\n"; false (and logged) when no file is open or the write fails.
    bool writeLine(const QString &line);
    void close();

    bool isOpen() const { return mFile != nullptr; }

    // Creates the missing levels of the folder one at a time; empty components are skipped.
    static void makePath(const QString &path);

private:
    QFile *mFile = nullptr;
};
