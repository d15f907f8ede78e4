#include "link/ValveRequestDto.h"

ValveRequestDto::ValveRequestDto(QObject *provider, ValveProcFunc procFunc, ValveProcFunc preProcFunc,
                                 const QString &command, const QString &respPrefix, int respLen, int userValue,
                                 void *requester, quint64 requesterSerial)
    : mProvider(provider),
      mProcFunc(procFunc),
      mPreProcFunc(preProcFunc),
      mCommand(command),
      mRespPrefix(respPrefix),
      mRespLen(respLen),
      mUserValue(userValue),
      mRequester(requester),
      mRequesterSerial(requesterSerial)
{ }
