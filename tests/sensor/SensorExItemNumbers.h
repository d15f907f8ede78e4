#pragma once

// The extended sensor items as the valve numbers them, written out apart from the provider's
// table so that a wrong number or kind in that table fails the tests. In the order the
// extended sensor setup reads them.

#include <QList>
#include <QString>

struct SensorExItemNumber
{
    const char *name;
    const char *number;
    bool isIndex; // an int written in plain decimal; otherwise a text
};

inline const QList<SensorExItemNumber> &sensorExItemNumbers()
{
    constexpr bool Index = true;
    constexpr bool Text = false;
    // clang-format off
    static const QList<SensorExItemNumber> items = {
        {"SensorExSelection", "12000", Index},
        {"S01ExAnalActive", "12121", Index},
        {"S01ExSource", "12120", Index},
        {"S01ExUnit", "12110", Index},
        {"S01ExFullScale", "12111", Text},
        {"S01ExDigiValue", "12102", Text},
        {"S01ExZeroAdjEnable", "12131", Index},
        {"S01ExZeroAdjOffsetLimMin", "12132", Text},
        {"S01ExZeroAdjOffsetLimMax", "12133", Text},
        {"S01ExZeroAdjOffsetValue", "12130", Text},
        {"S01ExScaleOffset", "12118", Text},
        {"S01ExScale", "12119", Text},
        {"S01ExScaleZeroPoint", "12134", Index},
        {"S01ExFilterSec", "12117", Text},
        {"S01ExLogSensorLinearize", "12113", Index},
        {"S01ExLogSensorVoltPerDecade", "12115", Text},
        {"S01ExLogSensorVoltAtFullScale", "12116", Text},
        {"S02ExAnalActive", "12221", Index},
        {"S02ExSource", "12220", Index},
        {"S02ExUnit", "12210", Index},
        {"S02ExFullScale", "12211", Text},
        {"S02ExDigiValue", "12202", Text},
        {"S02ExZeroAdjEnable", "12231", Index},
        {"S02ExZeroAdjOffsetLimMin", "12232", Text},
        {"S02ExZeroAdjOffsetLimMax", "12233", Text},
        {"S02ExZeroAdjOffsetValue", "12230", Text},
        {"S02ExScaleOffset", "12218", Text},
        {"S02ExScale", "12219", Text},
        {"S02ExScaleZeroPoint", "12234", Index},
        {"S02ExFilterSec", "12217", Text},
        {"S02ExLogSensorLinearize", "12213", Index},
        {"S02ExLogSensorVoltPerDecade", "12215", Text},
        {"S02ExLogSensorVoltAtFullScale", "12216", Text},
        {"CrossoverMod", "12001", Index},
        {"CrossoverLow", "12003", Text},
        {"CrossoverHigh", "12004", Text},
        {"CrossoverDela", "12002", Text},
    };
    // clang-format on
    return items;
}
