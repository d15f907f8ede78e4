#include "pressure/PressureCtrlLearnParamItemModel.h"

#include "command/ValveCommandText.h"

PressureCtrlLearnParamItemModel::PressureCtrlLearnParamItemModel(QObject *parent, int idx) : QObject(parent)
{
    mIdx = idx;
}

QString PressureCtrlLearnParamItemModel::indexText(int idx)
{
    return ValveCommandText::number(idx, 3);
}

void PressureCtrlLearnParamItemModel::load(const QString &text)
{
    setIsPresent(true);
    setErr(text.length() != kTextLength);
    setValueTextNormalised(text);
}

void PressureCtrlLearnParamItemModel::clear()
{
    setIsPresent(false);
    setErr(false);
    setValueText(indexText(mIdx) + QStringLiteral("00000000"));
    setPoint(0);
}

void PressureCtrlLearnParamItemModel::setValueTextNormalised(const QString &text)
{
    QString stored = text;
    if (mErr) {
        // Whatever value digits there are, in their eight places behind the entry's own index.
        const int value = ValveCommandText::intField(text, 3, 8);
        stored = indexText(mIdx) + ValveCommandText::number(value, 8);
    }
    setValueText(stored);
    setPoint(ValveCommandText::intField(stored, 3, 8));
}
