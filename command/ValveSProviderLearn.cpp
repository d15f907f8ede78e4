#include "command/ValveCommandText.h"
#include "command/ValveReplyParsers.h"
#include "command/ValveSProvider.h"

#include <QDebug>

// Learn runs and the learned data set: the run ("L:"), its status ("i:32"), one entry of the
// learned table read ("u:") or written ("d:"), and the reset of the table ("f:02"). No reply
// touches the cache; each goes only to a requester other than the provider.

namespace {

void parseLearnReply(const ValveResponseDto &reply, ValveResponseLearnStatusDto &record)
{
    ValveReplyParsers::learnStatus(ValveCommandText::payload(reply.mResponse, reply.mRespPrefix), record);
}

void parseLearnReply(const ValveResponseDto &reply, ValveResponseLearnParamDto &record)
{
    // The value comes with the index the valve echoes, the last three characters of the prefix.
    const int from = qMax(0, reply.mRespPrefix.length() - 3);
    ValveReplyParsers::learnParam(reply.mResponse.mid(from).trimmed(), record);
}

void parseLearnReply(const ValveResponseDto &reply, ValveResponseLearnPressureLimitDto &record)
{
    ValveReplyParsers::learnPressureLimit(ValveCommandText::payload(reply.mResponse, reply.mRespPrefix), record);
}

} // namespace

ValveRequestDto ValveSProvider::learnRequest(LearnRequest which, const QString &argument, ValveRequester requester,
                                             int tag)
{
    switch (which) {
#define VSP_LEARN_CASE(request, head, prefixed, len, handler, withStatus) \
    case LearnRequest::request: { \
        const QString command = QStringLiteral(head) + argument; \
        return makeRequest(&ValveSProvider::handler, \
                           withStatus ? &ValveSProvider::staticProcReadValveStatus : nullptr, command, \
                           prefixed ? command : QString(), len, requester, tag); \
    }
        VALVE_LEARN_REQUESTS(VSP_LEARN_CASE)
#undef VSP_LEARN_CASE
    }
    return ValveRequestDto();
}

void ValveSProvider::learnRun(int pressureLimit, ValveRequester requester, int tag)
{
    // Nothing follows the limit, so a number wider than its field goes out whole.
    bool fits = false;
    const QString digits = ValveCommandText::number(pressureLimit, 8, &fits);
    const ValveRequestDto request =
        learnRequest(LearnRequest::LearnRun, fits ? digits : QString::number(pressureLimit), requester, tag);
    qDebug() << "[" << logSignature(Q_FUNC_INFO).constData() << "]" << request.mCommand;
    emit signalCommandRequest(request);
}

void ValveSProvider::readLearnStatus(ValveRequester requester, int tag)
{
    emit signalCommandRequest(learnRequest(LearnRequest::LearnStatus, QString(), requester, tag));
}

#define VSP_LEARN_READ_DEF(item, record) \
    void ValveSProvider::staticProcRead##item(ValveResponseDto *pResData) \
    { \
        if (ValveSProvider *provider = providerOf(pResData)) \
            provider->procRead##item(pResData); \
    } \
    void ValveSProvider::procRead##item(ValveResponseDto *pResData) \
    { \
        pResData->mIsProc = true; \
        record rec(*pResData); \
        if (rec.mIsSucc) \
            parseLearnReply(*pResData, rec); \
        if (isForOtherRequester(rec)) \
            emit signalEventReaded##item(rec); \
    }
VALVE_LEARN_READS(VSP_LEARN_READ_DEF)
#undef VSP_LEARN_READ_DEF
