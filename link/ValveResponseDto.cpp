#include "link/ValveResponseDto.h"

ValveResponseDto::ValveResponseDto(const ValveRequestDto &req)
    : mProvider(req.mProvider),
      mProcFunc(req.mProcFunc),
      mPreProcFunc(req.mPreProcFunc),
      mCommand(req.mCommand),
      mRespPrefix(req.mRespPrefix),
      mRespLen(req.mRespLen),
      mUserValue(req.mUserValue),
      mRequester(req.mRequester),
      mRequesterSerial(req.mRequesterSerial)
{ }

void ValveResponseDto::setOutcome(bool exchangeSucceeded, const QString &reply, const QDateTime &time)
{
    mIsSucc = exchangeSucceeded;
    mIsFail = !exchangeSucceeded;
    mTime = time;
    if (!exchangeSucceeded) {
        mResponse.clear();
        mErrMsg = QStringLiteral("protocol error");
        return;
    }
    mResponse = reply;
    mErrMsg.clear();
    if (mResponse.startsWith(QLatin1String("E:"))) {
        mIsSucc = false;
        mErrMsg = mResponse;
    }
}

void registerValveLinkMetaTypes()
{
    qRegisterMetaType<ValveRequestDto>("ValveRequestDto");
    qRegisterMetaType<ValveResponseDto>("ValveResponseDto");
}
