#pragma once

#include "command/ValveSProvider.h"
#include "sim/ValveSimModel.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

// Stands in for the link worker: queues the provider's requests and answers them one at a
// time from the simulated valve's command table, judging each line as the link does
// (prefix, minimum length, refusal, silence as a failed exchange).
class ScriptedValve : public QObject
{
public:
    explicit ScriptedValve(ValveSProvider *p) : mP(p)
    {
        connect(p, &ValveSProvider::signalCommandRequest, this, [this](ValveRequestDto r) {
            mQueue << r;
            sent << r.mCommand;
        });
    }
    // Answers the oldest request as the link would judge the valve's line.
    bool pumpOne()
    {
        if (mQueue.isEmpty())
            return false;
        const ValveRequestDto r = mQueue.takeFirst();
        const QString line = QString::fromLatin1(model.reply(r.mCommand.toLatin1(), ++mNow));
        ValveResponseDto reply(r);
        const bool refusal = line.startsWith(QLatin1String("E:"));
        const bool good = !line.isEmpty() &&
            (refusal || (line.startsWith(r.mRespPrefix) && line.length() - r.mRespPrefix.length() >= r.mRespLen));
        reply.setOutcome(good, good ? line : QString(), QDateTime::currentDateTime());
        mP->onResponseData(reply);
        return true;
    }
    int pumpAll(int limit = 500)
    {
        int n = 0;
        while (n < limit && pumpOne())
            ++n;
        return n;
    }
    // Answers until the oldest outstanding request is `command`, which stays unanswered.
    bool pumpUntil(const QString &command, int limit = 500)
    {
        for (int i = 0; i < limit; ++i) {
            if (!mQueue.isEmpty() && mQueue.first().mCommand == command)
                return true;
            if (!pumpOne())
                return false;
        }
        return false;
    }
    int pending() const { return mQueue.size(); }
    int countSent(const QString &command) const { return sent.count(command); }

    ValveSimModel model;
    QStringList sent;

private:
    ValveSProvider *mP;
    QList<ValveRequestDto> mQueue;
    qint64 mNow = 0;
};
