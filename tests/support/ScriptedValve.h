#pragma once

// Stands in for the link worker at the provider's boundary: takes each request from
// ValveSProvider::signalCommandRequest and answers it through onResponseData with the line of
// the simulated valve's model (sim/ValveSimModel), judged as the link judges it (prefix, minimum
// length, "E:" refusal; no line at all is a failed exchange).
//
// Delivery:
//   Pumped (default)  requests queue as in the worker; pumpOne(), pumpAll() and pumpUntil()
//                     answer them in order, at once.
//   Auto              each request is answered as it arrives; the reply follows in a later event.
//
// Knobs, by command head: a request takes the knobs of the longest head it begins with, and ""
// heads every command. times > 0 scripts the next `times` requests, which go before the head's
// standing knob; times -1 sets the standing knob.
//   fail(head, times)           a failed exchange, as a time-out or a garbled line gives.
//   refuse(head, text, times)   the refusal `text` in place of the valve's reply.
//   silence(head, times)        no reply ever: the request is recorded and dropped.
//   answer(head, times)         the valve's reply (lifts a shorter head's knob for this one).
//   hold(head, on)              replies wait in held() until release().
//   clearKnobs()                back to answering everything.
// model holds the valve's state; its config also refuses or silences single reads.

#include "command/ValveSProvider.h"
#include "dialog/DialogModelBase.h"
#include "sim/ValveSimModel.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <functional>

// The provider for tests at its boundary, its request and reply records registered for queued
// signals. No worker runs until a test starts one, so requests stop at signalCommandRequest.
ValveSProvider *testProvider();
// The same with its load completed, so each change of a cached value is announced.
ValveSProvider *loadedTestProvider();

// The reply to request as the link hands it over (exchanged false: a failed exchange); at
// timeMs (ms since the epoch), or now when negative.
ValveResponseDto replyTo(const ValveRequestDto &request, bool exchanged, const QString &line, qint64 timeMs = -1);

// The last request a spy on ValveSProvider::signalCommandRequest caught (an empty one when none).
ValveRequestDto lastRequest(const QSignalSpy &spy);
// Every request such a spy caught, in order.
QList<ValveRequestDto> requestsOf(const QSignalSpy &spy);
// Fails the test unless request is the provider's own status poll.
void verifyStatusPoll(const ValveRequestDto &request);
// The commands the provider was asked to send while fn ran, in order; those that no requester
// is waiting for also go to *orphaned.
QStringList commandsDuring(ValveSProvider *provider, const std::function<void()> &fn, QStringList *orphaned = nullptr);

class ScriptedValve : public QObject
{
public:
    enum class Delivery { Pumped, Auto };
    enum class Reply { Answer, Fail, Refuse, Silence };

    explicit ScriptedValve(ValveSProvider *provider, Delivery delivery = Delivery::Pumped);

    void fail(const QByteArray &head, int times = -1) { script(head, Reply::Fail, times); }
    void refuse(const QByteArray &head, const QByteArray &text = "E:000020", int times = -1)
    {
        script(head, Reply::Refuse, times, text);
    }
    void silence(const QByteArray &head, int times = -1) { script(head, Reply::Silence, times); }
    void answer(const QByteArray &head, int times = -1) { script(head, Reply::Answer, times); }
    // The general form of the four above, for tests that take their replies from a data table.
    void script(const QByteArray &head, Reply reply, int times = 1, const QByteArray &refusal = "E:000020");
    void hold(const QByteArray &head, bool on = true);
    void clearKnobs();

    // A dialog model's step timer runs out: its request goes out and, pumped, is answered at once.
    void tick(DialogModelBase &model);

    // The status poll as the link worker runs it (not one of requests()), answered at once
    // with the model's status line; the knobs of "x:10" apply.
    void pollStatus();

    // Pumped delivery: answers the oldest queued request.
    bool pumpOne();
    int pumpAll(int limit = 500);
    // Answers until the oldest queued request is `command`, which stays queued.
    bool pumpUntil(const QString &command, int limit = 500);
    int pending() const { return mQueue.size(); }

    // Every request received, in order, whatever became of it.
    const QList<ValveRequestDto> &requests() const { return mRequests; }
    // Their commands, those beginning with prefix.
    QStringList commands(const QString &prefix = QString()) const;
    int countSent(const QString &command) const { return sent.count(command); }

    // One status poll as the link worker's timer asks it, answered at once with the model's
    // status line, whatever the knobs; not recorded in requests().
    void poll();

    const QList<ValveResponseDto> &held() const { return mHeld; }
    // Delivers the held replies (or the one at index) at once.
    void release();
    void release(int index);

    ValveSimModel model;
    // The commands of requests(), in order.
    QStringList sent;

private:
    struct Step
    {
        Reply reply = Reply::Answer;
        QByteArray refusal;
    };
    struct Knobs
    {
        QList<Step> next;
        bool hasStanding = false;
        Step standing;
        bool hasHold = false;
        bool hold = false;
    };
    // The knobs of the longest head of command that has(knobs).
    template<typename Has> Knobs *knobsFor(const QByteArray &command, Has has);

    void onRequest(const ValveRequestDto &request);
    Step takeStep(const QByteArray &command);
    // Judges the request's reply and delivers, holds or drops it.
    void process(const ValveRequestDto &request, bool later);
    void deliver(const ValveResponseDto &reply, bool later);

    ValveSProvider *mProvider;
    Delivery mDelivery;
    QMap<QByteArray, Knobs> mKnobs;
    QList<ValveRequestDto> mQueue;
    QList<ValveRequestDto> mRequests;
    QList<ValveResponseDto> mHeld;
    qint64 mNowMs = 0;
};

Q_DECLARE_METATYPE(ScriptedValve::Reply)
