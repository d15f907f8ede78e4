#include "link/ValveFirmwareUpgradeImageWalk.h"

ValveFirmwareUpgradeImageWalk::Event ValveFirmwareUpgradeImageWalk::feed(quint8 byte)
{
    ++mPartBytes;
    switch (mPart) {
    case Header:
        if (mPartBytes < kHeaderBytes)
            return None;
        mPart = Count;
        mPartBytes = 0;
        return HeaderEnd;
    case Count:
        if (mPartBytes == 1) {
            mLowByte = byte;
            return None;
        }
        mBlockWords = mLowByte + 256 * byte;
        mPartBytes = 0;
        mWordsDone = 0;
        mPart = mBlockWords == 0 ? Done : Address;
        return mBlockWords == 0 ? End : None;
    case Address:
        if (mPartBytes == 4) {
            mPart = Words;
            mPartBytes = 0;
        }
        return None;
    case Words:
        if (mPartBytes < 2)
            return None;
        mPartBytes = 0;
        ++mWordsDone;
        if (mWordsDone == mBlockWords) {
            mPart = Count;
            return BlockEnd;
        }
        return mWordsDone % kCheckWords == 0 ? WordCheck : Word;
    case Done: break;
    }
    return None;
}
