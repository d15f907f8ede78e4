#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects every message logged while it lives, then restores the previous handler.
class AppLogCapture
{
public:
    AppLogCapture()
    {
        mPrevious = qInstallMessageHandler(&AppLogCapture::handler);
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
