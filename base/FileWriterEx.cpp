#include "base/FileWriterEx.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

FileWriterEx::FileWriterEx(QObject *parent) : QObject(parent) { }

FileWriterEx::~FileWriterEx()
{
    close();
}

void FileWriterEx::makePath(const QString &path)
{
    if (QFileInfo::exists(path))
        return;

    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString prefix = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            prefix += QLatin1Char('/');
        prefix += parts.at(i);
        // A level that cannot be made makes the deeper ones fail too; open() reports it.
        if (!QFileInfo::exists(prefix))
            QDir().mkdir(prefix);
    }
}

FileWriterEx::SaveResult FileWriterEx::saveWhole(const QString &path, const QByteArray &bytes, QString *errorText)
{
    return saveWhole(
        path, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, errorText);
}

FileWriterEx::SaveResult FileWriterEx::saveWhole(const QString &path, const BodyWriter &writeBody, QString *errorText,
                                                 bool makeFolders)
{
    if (makeFolders)
        makePath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return SaveResult::OpenFailed;
    }
    // The flush is checked on its own: a file system that takes only part of the bytes fails
    // it, yet the commit would replace the target with the part.
    if (!writeBody(file) || !file.flush() || !file.commit()) {
        if (errorText) {
            // A short write sets no error of its own.
            *errorText = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : QStringLiteral("the file could not be written whole");
        }
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

bool FileWriterEx::open(const QString &folder, const QString &fileName)
{
    makePath(folder);
    close();

    const QString fullPath = QStringLiteral("%1/%2").arg(folder, fileName);
    mFile = new QFile(fullPath, this);
    mFailed = false;
    // No text translation: "\n" is written as it is.
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "[FileWriterEx::open] file name =" << fullPath
                 << ",occured exception, file name = " << mFile->errorString();
        close();
        return false;
    }
    return true;
}

bool FileWriterEx::writeLine(const QString &line)
{
    if (!mFile) {
        qDebug() << "[FileWriterEx::writeLine] file not opened";
        return false;
    }
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    // A full disk or a vanished drive must not look like a saved line; logged once per file.
    if (mFile->write(bytes) != bytes.size()) {
        if (!mFailed)
            logFailure("[FileWriterEx::writeLine] write failed,");
        mFailed = true;
    }
    return !mFailed;
}

bool FileWriterEx::close()
{
    if (!mFile)
        return true;
    bool ok = !mFailed;
    if (mFile->isOpen()) {
        // QFileDevice::close() flushes too, but says nothing when that fails.
        const bool flushed = mFile->flush();
        mFile->close();
        if (!flushed || mFile->error() != QFileDevice::NoError) {
            if (!mFailed)
                logFailure("[FileWriterEx::close] write failed,");
            ok = false;
        }
    }
    delete mFile;
    mFile = nullptr;
    mFailed = false;
    return ok;
}

void FileWriterEx::logFailure(const char *where)
{
    qDebug() << where << mFile->fileName() << mFile->errorString();
}
