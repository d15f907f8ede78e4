pragma Singleton
import QtQuick 2.12

// Pressure units in the fixed order Pa, bar, mbar, ubar, Torr, mTorr, atm, psi, psf.
// The factors are the same rounded working values as the native unit table.
Item {
    readonly property var convertFactor: [
        [1,       1e-05,      0.01,      10,      0.007501,  7.501,   9.869e-06,  0.000145,  0.02089],
        [100000,  1,          1000,      1000000, 750.1,     750100,  0.9869,     14.5,      2089],
        [100,     0.001,      1,         1000,    0.7501,    750.1,   0.0009869,  0.0145,    2.089],
        [0.1,     1e-06,      0.001,     1,       0.0007501, 0.7501,  9.869e-07,  1.45e-05,  0.002089],
        [133.32,  0.0013332,  1.3332,    1333.2,  1,         1000,    0.0013158,  0.01934,   2.7845],
        [0.13332, 1.3332e-06, 0.0013332, 1.3332,  0.001,     1,       1.3158e-06, 1.934e-05, 0.0027845],
        [101325,  1.01325,    1013.25,   1013250, 760.002,   760002,  1,          14.7,      2116],
        [6895,    0.06895,    68.95,     68950,   51.715,    51715,   0.06805,    1,         144],
        [47.88,   0.0004788,  0.4788,    478.8,   0.3591,    359.1,   0.0004725,  0.006944,  1]
    ]

    // value in unit01 as a value in unit02; indices outside the table (the voltage
    // units of sensor graphs) are not converted.
    function convert(unit01, value, unit02) {
        if (unit01 === unit02 || !isUnit(unit01) || !isUnit(unit02))
            return value
        return value * convertFactor[unit01][unit02]
    }

    function isUnit(index) {
        return index === Math.floor(index) && index >= 0 && index < convertFactor.length
    }
}
