#include "valve/ValveParamExItemModel.h"

#include "command/ValveCommandText.h"

ValveParamExItemModel::ValveParamExItemModel(QObject *parent, int index, const QString &desc)
    : QObject(parent), mIndex(index)
{
    mTextID = ValveCommandText::number(index, 2);
    mDesc = desc;
}

void ValveParamExItemModel::setTextValue(const QString &text)
{
    if (text == mTextValue)
        return;
    mTextValue = text;
    mValue = text.toInt();
    emit signalEventChangedTextValue(mTextValue);
}

void ValveParamExItemModel::editValue(int value)
{
    setTextValue(QString::number(value));
    setIsEdit(true);
}
