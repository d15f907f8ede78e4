#pragma once

#include "pressure/ControlLearnDlgModel.h"
#include "pressure/PressureCtrlLearnParamDlgModel.h"

#include <QStringList>

// The learn dialogs' models with a 1 ms step period, so a test is paced by the valve's answers
// and not by 100 ms a step (a learned table is 104 of them).
struct FastLearnModel : ControlLearnDlgModel
{
    FastLearnModel() { setStepDelay(1); }
};

struct FastParamModel : PressureCtrlLearnParamDlgModel
{
    FastParamModel() { setStepDelay(1); }
};

// The text of every entry of the learned table, in index order.
inline QStringList tableTexts(PressureCtrlLearnParamDlgModel &m)
{
    QStringList texts;
    for (int i = 0; i < PressureCtrlLearnParamDlgModel::kEntryCount; ++i)
        texts << m.onCommandGetParamItem(i)->valueText();
    return texts;
}
