#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QFile;
class QIODevice;

// Writes one text file line by line: UTF-8 without BOM, LF line ends. Lines go through the
// file's buffer and reach the disk when it fills and at close(), which is where a failed write
// is reported. One writer per file, used by one thread. (The log keeps its own per-line flush.)
class FileWriterEx : public QObject
{
    Q_OBJECT

public:
    explicit FileWriterEx(QObject *parent = nullptr);
    // Closes the file; a failure is logged, as close() logs it.
    ~FileWriterEx() override;

    // Creates the folder if needed, closes any open file, then opens "folder/fileName" for writing,
    // emptying an existing file. False (and logged) when the file cannot be opened.
    bool open(const QString &folder, const QString &fileName);
    // Appends the line and "\n" to the buffer; false (and logged) when no file is open or a write
    // of the buffer to the disk has failed.
    bool writeLine(const QString &line);
    // Flushes and closes. False (and logged) when any line since open() did not reach the file;
    // true without an open file.
    bool close();

    bool isOpen() const { return mFile != nullptr; }

    // Creates the missing levels of the folder one at a time; empty components are skipped.
    static void makePath(const QString &path);

    enum class SaveResult { Saved, OpenFailed, WriteFailed };
    // Writes bytes as the whole file or not at all, creating missing folders: a failed write
    // leaves an existing file as it was. The reason of a failure goes to *errorText.
    static SaveResult saveWhole(const QString &path, const QByteArray &bytes, QString *errorText = nullptr);
    // The same for content too large to build in memory first: writeBody writes it to the
    // open device and returns false when a write failed. Without makeFolders a missing folder
    // fails the open.
    using BodyWriter = std::function<bool(QIODevice &)>;
    static SaveResult saveWhole(const QString &path, const BodyWriter &writeBody, QString *errorText = nullptr,
                                bool makeFolders = true);

private:
    void logFailure(const char *where);

    QFile *mFile = nullptr;
    // A write failed since open(): close() must not report the file as written.
    bool mFailed = false;
};
