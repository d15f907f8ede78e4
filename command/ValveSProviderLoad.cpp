#include "command/ValveLoadChain.h"
#include "command/ValveSProvider.h"

#include <QDebug>

namespace {

using LoadSend = void (ValveSProvider::*)(ValveRequester, int);

struct LoadRead
{
    ValveProcFunc handler = nullptr;
    LoadSend send = nullptr;
};

struct LoadStep
{
    int step;
    LoadRead read;
    LoadRead standIn; // asked when the valve refuses read
};

// clang-format off
#define VSP_LOAD_READ(item) LoadRead {&ValveSProvider::staticProcRead##item, &ValveSProvider::read##item}
#define VSP_LOAD_STEP(n, item) LoadStep {n, VSP_LOAD_READ(item), LoadRead {}},
#define VSP_LOAD_FALLBACK(n, item, standIn) LoadStep {n, VSP_LOAD_READ(item), VSP_LOAD_READ(standIn)},
const LoadStep kLoadChain[] = {VALVE_LOAD_CHAIN(VSP_LOAD_STEP, VSP_LOAD_FALLBACK)};
#undef VSP_LOAD_STEP
#undef VSP_LOAD_FALLBACK
#undef VSP_LOAD_READ
// clang-format on

constexpr int kChainLength = int(sizeof kLoadChain / sizeof kLoadChain[0]);
static_assert(kChainLength + 1 == ValveEnumDef::LOAD_COMPLETED, "one read a step up to the completed load");

const LoadStep *chainStep(int step)
{
    return step >= 1 && step <= kChainLength ? &kLoadChain[step - 1] : nullptr;
}

// The step whose own read is answered by handler, else 0.
int stepOfRead(ValveProcFunc handler)
{
    for (const LoadStep &s : kLoadChain)
        if (s.read.handler == handler)
            return s.step;
    return 0;
}

// The stand-in of a read: the one its step names.
LoadRead standInOf(ValveProcFunc handler)
{
    const LoadStep *s = chainStep(stepOfRead(handler));
    return s ? s->standIn : LoadRead {};
}

// The read of the load at progress that handler answers: the step's own read, or one of the
// stand-ins that its refusal leads to.
const LoadRead *answeredRead(int progress, ValveProcFunc handler)
{
    const LoadStep *s = chainStep(progress);
    if (!s || !handler)
        return nullptr;
    if (s->read.handler == handler)
        return &s->read;
    for (const LoadStep *at = s; at && at->standIn.handler; at = chainStep(stepOfRead(at->standIn.handler))) {
        if (at->standIn.handler == handler)
            return &at->standIn;
    }
    return nullptr;
}

// Where a good answer moves the load: past the step whose read it is, or, for a read of no
// step, past the step that names it as stand-in.
int stepAfter(ValveProcFunc handler)
{
    if (const int own = stepOfRead(handler))
        return own + 1;
    for (const LoadStep &s : kLoadChain)
        if (s.standIn.handler == handler)
            return s.step + 1;
    return 0;
}

} // namespace

void ValveSProvider::setLoadProgress(int step)
{
    qDebug() << "[ValveSProvider][setLoadProgress]" << step;
    // A connect (0) or a restart (1) abandons the running chain: replies to its requests no
    // longer move the load, even when they arrive at a progress that matches their step.
    if (step <= ValveEnumDef::LOAD_READY)
        ++mLoadGeneration;
    if (!updateLoadProgress(step))
        return;
    if (step == ValveEnumDef::LOAD_COMPLETED) {
        // Receivers count on the completion being reported twice before the values.
        emit signalEventChangedLoadProgress(step);
        announceLoadedValues();
    }
}

void ValveSProvider::announceLoadedValues()
{
#define VSP_ANNOUNCE(type, name, accessor, init) emit signalEventChanged##name();
    VALVE_ANNOUNCED_AT_LOAD(VSP_ANNOUNCE)
#undef VSP_ANNOUNCE
}

void ValveSProvider::reLoad()
{
    qDebug() << "[ValveSProvider][reLoad]";
    setLoadProgress(ValveEnumDef::LOAD_READY);
    requestLoadStep(ValveEnumDef::LOAD_READY);
}

void ValveSProvider::reLoadOnLeavingInitialMode()
{
    reLoad();
}

bool ValveSProvider::isLoadReply(const ValveResponseDto &reply) const
{
    return reply.mRequester == this && reply.mRequesterSerial == mLoadGeneration &&
        answeredRead(mLoadProgress, reply.mProcFunc);
}

void ValveSProvider::advanceLoad(const ValveResponseDto &reply, bool accepted)
{
    if (!isLoadReply(reply))
        return;
    const LoadRead *read = answeredRead(mLoadProgress, reply.mProcFunc);
    if (accepted) {
        const int next = stepAfter(read->handler);
        setLoadProgress(next);
        requestLoadStep(next);
        return;
    }
    // While the link is down every exchange fails at once: asking again would only spin. The
    // link-up report restarts the load from its first step.
    if (!mIsConnected) {
        qDebug() << "[ValveSProvider][load]link down, step" << mLoadProgress << "waits for the link";
        return;
    }
    if (reply.mIsFail) {
        (this->*read->send)(this, 0);
        return;
    }
    // A refusal: a valve without the feature gets the stand-in read at once; any other read
    // waits for the next status poll, so a valve that keeps refusing never starves the poll.
    const LoadRead standIn = standInOf(read->handler);
    if (standIn.send) {
        (this->*standIn.send)(this, 0);
        return;
    }
    mDeferredLoadRead = read->send;
    mDeferredLoadGeneration = mLoadGeneration;
    mDeferredLoadProgress = mLoadProgress;
}

void ValveSProvider::onPollAnswered()
{
    if (!mDeferredLoadRead)
        return;
    const LoadSend send = mDeferredLoadRead;
    mDeferredLoadRead = nullptr;
    // Only while the same chain still waits at the same step.
    if (mDeferredLoadGeneration == mLoadGeneration && mDeferredLoadProgress == mLoadProgress && mIsConnected)
        (this->*send)(this, 0);
}

void ValveSProvider::requestLoadStep(int step)
{
    if (const LoadStep *s = chainStep(step))
        (this->*s->read.send)(this, 0);
}
