#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects every message logged while it lives (from any thread), then restores the previous
// handler. One at a time: a nested capture takes the messages until it goes.
class AppLogCapture
{
public:
    AppLogCapture()
    {
        mPrevious = qInstallMessageHandler(&AppLogCapture::handler);
        QMutexLocker lock(&mutex());
        messages().clear();
    }
    ~AppLogCapture() { qInstallMessageHandler(mPrevious); }
    AppLogCapture(const AppLogCapture &) = delete;
    AppLogCapture &operator=(const AppLogCapture &) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return messages();
    }
    QStringList linesContaining(const QString &part) const { return lines().filter(part); }
    int count(const QString &line) const { return lines().count(line); }
    int countStartingWith(const QString &prefix) const
    {
        int n = 0;
        for (const QString &l : lines())
            n += l.startsWith(prefix) ? 1 : 0;
        return n;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg)
    {
        QMutexLocker lock(&mutex());
        messages() << msg;
    }
    static QStringList &messages()
    {
        static QStringList list;
        return list;
    }
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }

    QtMessageHandler mPrevious = nullptr;
};
