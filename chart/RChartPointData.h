#pragma once

#include <QMetaType>

// One chart sample: the key and the four series values, in this order.
struct RChartPointData
{
    double key = 0;
    double y01 = 0;
    double y01Dash = 0;
    double y02 = 0;
    double y02Dash = 0;
};

Q_DECLARE_METATYPE(RChartPointData)
