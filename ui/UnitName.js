.pragma library

// Display names of the pressure units by unit index; "" outside the table.
var names = ["pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf"]

function name(index) {
    return (index >= 0 && index < names.length) ? names[index] : ""
}
