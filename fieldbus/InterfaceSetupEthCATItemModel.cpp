#include "fieldbus/InterfaceSetupEthCATItemModel.h"

using Item = InterfaceSetupEthCATItemModel;

void Item::setIsEdit(bool value)
{
    if (mIsEdit == value)
        return;
    mIsEdit = value;
    emit signalEventChangedIsEdit(mIsEdit);
}

void Item::setErrDataType(bool value)
{
    change(mErrDataType, value, &Item::signalEventChangedErrDataType);
}

void Item::setErrRangeFrom(bool value)
{
    change(mErrRangeFrom, value, &Item::signalEventChangedErrRangeFrom);
}

void Item::setErrRangeTo(bool value)
{
    change(mErrRangeTo, value, &Item::signalEventChangedErrRangeTo);
}

void Item::setDataType(int value)
{
    change(mDataType, value, &Item::signalEventChangedDataType);
}

void Item::setRangeFrom(QString value)
{
    change(mRangeFrom, value, &Item::signalEventChangedRangeFrom);
}

void Item::setRangeTo(QString value)
{
    change(mRangeTo, value, &Item::signalEventChangedRangeTo);
}
