#pragma once

#include "link/ValveRequestDto.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One reply: the request's fields plus the outcome of the exchange.
class ValveResponseDto
{
public:
    ValveResponseDto() = default;
    // The request's fields copied in; the outcome fields at their defaults.
    explicit ValveResponseDto(const ValveRequestDto &req);

    // Fills the outcome: a failed exchange, a refusal ("E:...") or a good reply.
    void setOutcome(bool exchangeSucceeded, const QString &reply, const QDateTime &time);

    QObject *mProvider = nullptr;
    ValveProcFunc mProcFunc = nullptr;
    ValveProcFunc mPreProcFunc = nullptr;
    QString mCommand;
    QString mRespPrefix;
    qint32 mRespLen = 0;
    qint32 mUserValue = 0;
    void *mRequester = nullptr;
    quint64 mRequesterSerial = 0;

    QDateTime mTime; // when the exchange ended
    QString mResponse; // the reply line without terminator; "" after a failed exchange
    bool mIsProc = false; // set by a reply handler that has taken the reply
    bool mIsSucc = false; // good reply, not a refusal
    bool mIsFail = false; // the exchange itself failed
    QString mErrMsg; // "protocol error", or the refusal line
};

Q_DECLARE_METATYPE(ValveResponseDto)

// Registers ValveRequestDto and ValveResponseDto for queued connections; call once before
// the first queued signal carries them (main and tests). Safe to call more than once.
void registerValveLinkMetaTypes();
