#include "record/QmlCoreModelRecordSaver.h"

#include "record/RecordFileWriter.h"

#include <QPointer>
#include <QThread>

QmlCoreModelRecordSaver::QmlCoreModelRecordSaver(QObject *parent) : QObject(parent)
{
    mThread = new QThread();
    mThread->setObjectName(QStringLiteral("record saver"));
    mWorker = new QObject();
    mWorker->moveToThread(mThread);
    mThread->start();
}

QmlCoreModelRecordSaver::~QmlCoreModelRecordSaver()
{
    // The quit is queued behind the saves already asked for, so each of them is written.
    QThread *thread = mThread;
    QMetaObject::invokeMethod(
        mWorker, [thread]() { thread->quit(); }, Qt::QueuedConnection);
    mThread->wait();
    delete mWorker;
    delete mThread;
}

quint64 QmlCoreModelRecordSaver::save(const QString &path, const RecordData &data)
{
    const quint64 job = ++mLastJob;
    ++mPending;
    QPointer<QmlCoreModelRecordSaver> self(this);
    QMetaObject::invokeMethod(
        mWorker,
        [self, job, path, data]() {
            const bool ok = RecordFileWriter::save(path, data);
            // Reported in the owner's thread; dropped if the owner is already gone.
            QMetaObject::invokeMethod(
                self.data(),
                [self, job, path, ok]() {
                    if (!self)
                        return;
                    --self->mPending;
                    emit self->signalSaved(job, path, ok);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return job;
}
