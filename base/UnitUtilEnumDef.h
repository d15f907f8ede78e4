#pragma once

#include <QObject>

// Pressure-unit indices of native code. ValveEnumDef::ePressureUnit must keep the same values.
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
        // Only sensor-voltage graphs use these two; the conversion tables stop at PSF.
        PRESSURE_UNIT_VOLT = 9,
        PRESSURE_UNIT_MVOLT = 10,
    };
    Q_ENUM(ePressureUnit)

    explicit UnitUtilEnumDef(QObject *parent = nullptr) : QObject(parent) { }
};
