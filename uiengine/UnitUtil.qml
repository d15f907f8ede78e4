pragma Singleton
import QtQuick 2.12
import UnitScale 1.0

// Pressure units in the fixed order Pa, bar, mbar, ubar, Torr, mTorr, atm, psi, psf, read from
// the native unit table (UnitScale): factors and names are never copied here.
Item {
    readonly property var convertFactor: UnitScale.convertFactor

    // value in unit01 as a value in unit02; indices outside the table (the voltage
    // units of sensor graphs) are not converted.
    function convert(unit01, value, unit02) {
        return UnitScale.convert(unit01, value, unit02)
    }

    // The unit's name as the window shows it ("pa", "bar", ...); "" outside the table.
    function name(index) {
        return UnitScale.unitName(index)
    }
}
