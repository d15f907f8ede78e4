#include "base/FileWriterEx.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool FileWriterEx::open(const QString &folder, const QString &fileName)
{
    makePath(folder);
    close();

    const QString fullPath = QStringLiteral("%1/%2").arg(folder, fileName);
    mFile = new QFile(fullPath, this);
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
    bool written = mFile->write(bytes) == bytes.size();
    written = mFile->flush() && written;
    // A full disk or a vanished drive must not look like a saved line.
    if (!written)
        qDebug() << "[FileWriterEx::writeLine] write failed," << mFile->fileName() << mFile->errorString();
    return written;
}

void FileWriterEx::close()
{
    if (!mFile)
        return;
    if (mFile->isOpen())
        mFile->close();
    delete mFile;
    mFile = nullptr;
}
