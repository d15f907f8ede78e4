#pragma once

#include <QObject>

// Pressure-unit indices of native code: 0 to 8 index the shared conversion tables,
// 9 and 10 are the voltage units of sensor graphs. Same values as ValveEnumDef::ePressureUnit.
class UnitUtilEnumDef : public QObject
{
    Q_OBJECT
public:
    enum ePressureUnit {
        PRESSURE_UNIT_PA = 0,
        PRESSURE_UNIT_BAR = 1,
        PRESSURE_UNIT_MBAR = 2,
        PRESSURE_UNIT_UBAR = 3,
        PRESSURE_UNIT_TORR = 4,
        PRESSURE_UNIT_MTORR = 5,
        PRESSURE_UNIT_ATM = 6,
        PRESSURE_UNIT_PSI = 7,
        PRESSURE_UNIT_PSF = 8,
        PRESSURE_UNIT_VOLT = 9,
        PRESSURE_UNIT_MVOLT = 10
    };
    Q_ENUM(ePressureUnit)

    explicit UnitUtilEnumDef(QObject *parent = nullptr);
};
