#pragma once

#include "record/RecordData.h"

#include <QObject>
#include <QString>

class QThread;

// Writes record files one after another in a thread of its own, so an hour-long record never
// stalls the GUI. Results come back as signalSaved in the owner's thread, in the order the
// saves were asked for. The destructor writes every pending file before it returns.
class QmlCoreModelRecordSaver : public QObject
{
    Q_OBJECT
public:
    explicit QmlCoreModelRecordSaver(QObject *parent = nullptr);
    ~QmlCoreModelRecordSaver() override;

    // Queues one file; data is a copy (its columns share memory until the recorder appends).
    quint64 save(const QString &path, const RecordData &data);
    // Saves queued or running.
    int pending() const { return mPending; }

signals:
    void signalSaved(quint64 job, QString path, bool ok);

private:
    QThread *mThread = nullptr;
    QObject *mWorker = nullptr;
    quint64 mLastJob = 0;
    int mPending = 0;
};
