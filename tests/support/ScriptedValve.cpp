#include "support/ScriptedValve.h"
#include "support/ValveSProviderTestAccess.h"

#include <QDateTime>
#include <QTest>

ValveResponseDto replyTo(const ValveRequestDto &request, bool exchanged, const QString &line, qint64 timeMs)
{
    ValveResponseDto reply(request);
    reply.setOutcome(exchanged, line,
                     timeMs < 0 ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(timeMs));
    return reply;
}

ValveRequestDto lastRequest(const QSignalSpy &spy)
{
    return spy.isEmpty() ? ValveRequestDto() : spy.last().at(0).value<ValveRequestDto>();
}

QStringList commandsDuring(ValveSProvider *provider, const std::function<void()> &fn, QStringList *orphaned)
{
    QSignalSpy spy(provider, &ValveSProvider::signalCommandRequest);
    fn();
    QStringList commands;
    for (const auto &args : spy) {
        const ValveRequestDto request = args.at(0).value<ValveRequestDto>();
        commands << request.mCommand;
        if (orphaned && !request.mRequester)
            orphaned->append(request.mCommand);
    }
    return commands;
}

QList<ValveRequestDto> requestsOf(const QSignalSpy &spy)
{
    QList<ValveRequestDto> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).value<ValveRequestDto>();
    return out;
}

void verifyStatusPoll(const ValveRequestDto &request)
{
    QCOMPARE(request.mCommand, QStringLiteral("x:10"));
    QCOMPARE(request.mRespPrefix, QStringLiteral("x:10"));
    QCOMPARE(request.mRespLen, 37);
    QCOMPARE(request.mRequester, static_cast<void *>(ValveSProvider::getInstance()));
    QVERIFY(request.mProcFunc == &ValveSProvider::staticProcReadValveStatus);
    QVERIFY(request.mPreProcFunc == nullptr);
}

ValveSProvider *testProvider()
{
    registerValveResponseMetaTypes();
    return ValveSProvider::getInstance();
}

ValveSProvider *loadedTestProvider()
{
    ValveSProvider *provider = testProvider();
    provider->setLoadProgress(ValveEnumDef::LOAD_COMPLETED);
    return provider;
}

ScriptedValve::ScriptedValve(ValveSProvider *provider, Delivery delivery) : mProvider(provider), mDelivery(delivery)
{
    connect(provider, &ValveSProvider::signalCommandRequest, this, &ScriptedValve::onRequest);
}

void ScriptedValve::script(const QByteArray &head, Reply reply, int times, const QByteArray &refusal)
{
    Knobs &knobs = mKnobs[head];
    const Step step {reply, refusal};
    if (times < 0) {
        knobs.hasStanding = true;
        knobs.standing = step;
        return;
    }
    for (int i = 0; i < times; ++i)
        knobs.next << step;
}

void ScriptedValve::hold(const QByteArray &head, bool on)
{
    Knobs &knobs = mKnobs[head];
    knobs.hasHold = true;
    knobs.hold = on;
}

void ScriptedValve::clearKnobs()
{
    mKnobs.clear();
}

template<typename Has> ScriptedValve::Knobs *ScriptedValve::knobsFor(const QByteArray &command, Has has)
{
    for (int n = command.size(); n >= 0; --n) {
        const auto it = mKnobs.find(command.left(n));
        if (it != mKnobs.end() && has(*it))
            return &*it;
    }
    return nullptr;
}

ScriptedValve::Step ScriptedValve::takeStep(const QByteArray &command)
{
    Knobs *knobs = knobsFor(command, [](const Knobs &k) { return !k.next.isEmpty() || k.hasStanding; });
    if (!knobs)
        return Step();
    return knobs->next.isEmpty() ? knobs->standing : knobs->next.takeFirst();
}

void ScriptedValve::onRequest(const ValveRequestDto &request)
{
    mRequests << request;
    sent << request.mCommand;
    if (mDelivery == Delivery::Auto)
        process(request, true);
    else
        mQueue << request;
}

void ScriptedValve::process(const ValveRequestDto &request, bool later)
{
    const QByteArray command = request.mCommand.toLatin1();
    const Step step = takeStep(command);
    ValveResponseDto reply;
    switch (step.reply) {
    case Reply::Silence: return;
    case Reply::Fail: reply = replyTo(request, false, QString()); break;
    case Reply::Refuse: reply = replyTo(request, true, QString::fromLatin1(step.refusal)); break;
    case Reply::Answer: {
        const QString line = QString::fromLatin1(model.reply(command, ++mNowMs));
        // The link's judgement: a refusal whatever its length, else the prefix and the length.
        const bool refusal = line.startsWith(QLatin1String("E:"));
        const bool good = !line.isEmpty() &&
            (refusal ||
             (line.startsWith(request.mRespPrefix) && line.size() - request.mRespPrefix.size() >= request.mRespLen));
        reply = replyTo(request, good, good ? line : QString());
        break;
    }
    }
    const Knobs *holding = knobsFor(command, [](const Knobs &k) { return k.hasHold; });
    if (holding && holding->hold)
        mHeld << reply;
    else
        deliver(reply, later);
}

void ScriptedValve::deliver(const ValveResponseDto &reply, bool later)
{
    if (!later) {
        mProvider->onResponseData(reply);
        return;
    }
    // Dropped with the responder, as replies die with a stopped worker.
    QMetaObject::invokeMethod(
        this, [this, reply] { mProvider->onResponseData(reply); }, Qt::QueuedConnection);
}

void ScriptedValve::tick(DialogModelBase &model)
{
    model.onTimeout();
    pumpAll();
}

void ScriptedValve::pollStatus()
{
    process(ValveSProviderTestAccess::makeRequest(mProvider, &ValveSProvider::staticProcReadValveStatus, nullptr,
                                                  QStringLiteral("x:10"), QStringLiteral("x:10"),
                                                  VALVE_STATUS_PAYLOAD_LENGTH, mProvider, 0),
            false);
}

bool ScriptedValve::pumpOne()
{
    if (mQueue.isEmpty())
        return false;
    process(mQueue.takeFirst(), false);
    return true;
}

int ScriptedValve::pumpAll(int limit)
{
    int n = 0;
    while (n < limit && pumpOne())
        ++n;
    return n;
}

bool ScriptedValve::pumpUntil(const QString &command, int limit)
{
    for (int i = 0; i < limit; ++i) {
        if (!mQueue.isEmpty() && mQueue.first().mCommand == command)
            return true;
        if (!pumpOne())
            return false;
    }
    return false;
}

QStringList ScriptedValve::commands(const QString &prefix) const
{
    QStringList out;
    for (const QString &c : sent) {
        if (c.startsWith(prefix))
            out << c;
    }
    return out;
}

void ScriptedValve::release()
{
    const QList<ValveResponseDto> replies = mHeld;
    mHeld.clear();
    for (const ValveResponseDto &r : replies)
        mProvider->onResponseData(r);
}

void ScriptedValve::release(int index)
{
    if (index >= 0 && index < mHeld.size())
        mProvider->onResponseData(mHeld.takeAt(index));
}

void ScriptedValve::poll()
{
    const ValveRequestDto request = ValveSProviderTestAccess::makeRequest(
        mProvider, &ValveSProvider::staticProcReadValveStatus, nullptr, QStringLiteral("x:10"), QStringLiteral("x:10"),
        VALVE_STATUS_PAYLOAD_LENGTH, mProvider, 0);
    mProvider->onResponseData(replyTo(request, true, QString::fromLatin1(model.reply("x:10", ++mNowMs))));
}
