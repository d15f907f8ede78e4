#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class ValveResponseDto;

// A reply handler: called in the GUI thread with the address of the reply being dispatched.
using ValveProcFunc = void (*)(ValveResponseDto *pResData);
// A further check of a reply line that passed the prefix and length checks; pure, called in
// the link thread. False makes the exchange a failed one.
using ValveReplyCheck = bool (*)(const QString &reply);

// One request to the valve; travels by value between the GUI and the link thread.
class ValveRequestDto
{
public:
    ValveRequestDto() = default;
    ValveRequestDto(QObject *provider, ValveProcFunc procFunc, ValveProcFunc preProcFunc, const QString &command,
                    const QString &respPrefix, int respLen, int userValue, void *requester,
                    quint64 requesterSerial = 0);

    QObject *mProvider = nullptr; // not owned
    ValveProcFunc mProcFunc = nullptr; // main reply handler, may be null
    ValveProcFunc mPreProcFunc = nullptr; // runs before mProcFunc on the same reply
    QString mCommand; // without line terminator
    QString mRespPrefix; // "" accepts any non-empty reply
    qint32 mRespLen = 0; // minimum characters after the prefix; 0: no check
    qint32 mUserValue = 0; // caller's tag, carried through
    void *mRequester = nullptr; // only ever compared, never dereferenced
    // Generation of the requester token: a replaced token never matches even if its address is reused.
    quint64 mRequesterSerial = 0;
    ValveReplyCheck mReplyCheck = nullptr; // null: no further check
};

Q_DECLARE_METATYPE(ValveRequestDto)
