#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QTest>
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
    // The lines that name part, less the path lookup's notes of which file it used.
    QStringList problemLines(const QString &part) const
    {
        QStringList out;
        for (const QString &l : linesContaining(part))
            if (!l.startsWith(QLatin1String("[AppPaths]")))
                out << l;
        return out;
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

// Fails the test unless lines is empty where no problem is expected, or else one line that
// contains problem.
inline void verifyProblemLine(const QStringList &lines, const QString &problem)
{
    if (problem.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(problem), qPrintable(lines.first()));
    }
}
