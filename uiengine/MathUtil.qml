pragma Singleton
import QtQuick 2.12

Item {
    function log10(value) {
        return Math.log(value) / Math.LN10
    }

    // Rounded decimal logarithm: 0.0012 gives -3, 750 gives 3.
    function log10round(value) {
        return Math.round(log10(value))
    }

    function floor(value) {
        return Math.floor(value)
    }
}
