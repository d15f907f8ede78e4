#pragma once

#include <QString>

// One row of "config/ui/valve_param.json": the description of a numbered valve parameter.
struct ValveParamDescRecord
{
    int seq = 0;
    QString desc;
};
