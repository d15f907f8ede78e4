pragma Singleton
import QtQuick 2.12

// Number and duration texts. Formatting never depends on the user's locale.
Item {
    // The entry of a list of names at index; an index the list does not hold shows as its number.
    function listText(list, index) {
        return index >= 0 && index < list.length ? list[index] : String(index)
    }

    // Decimals to show: fixedN itself when it is 0 or more; otherwise enough for
    // about four significant digits (at most 10), 0 for zero or a non-number.
    function realNumberCalcFixedN(target, fixedN) {
        if (fixedN >= 0)
            return fixedN
        var v = Math.abs(Number(target))
        if (!isFinite(v) || v === 0)
            return 0
        var n = 3 - Math.floor(Math.log(v) / Math.LN10)
        return Math.max(0, Math.min(10, n))
    }

    function realNumberToString(target, fixedN) {
        var v = Number(target)
        if (!isFinite(v))
            return String(v)
        return v.toFixed(realNumberCalcFixedN(v, fixedN))
    }

    // A decimal text (the valve's or a typed one) as a number; a text that is no decimal
    // number reads as 0, as it does in the models.
    function decimalValue(text) {
        var t = String(text).trim()
        if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t))
            return 0
        var v = Number(t)
        return isFinite(v) ? v : 0
    }

    // The number of a decimal text printed again with fixedN decimals: ("0.150", 2) gives "0.15".
    function decimalText(text, fixedN) {
        var n = Math.max(0, Math.min(Math.floor(fixedN), 20))
        var s = decimalValue(text).toFixed(n)
        return Number(s) === 0 ? (0).toFixed(n) : s
    }

    // "hh:mm:ss"; hours keep growing past 99, negative durations show as zero.
    function msecToString(msec) {
        var total = Math.max(0, Math.floor(Number(msec) / 1000))
        if (!isFinite(total))
            total = 0
        var h = Math.floor(total / 3600)
        var m = Math.floor((total % 3600) / 60)
        var s = total % 60
        return pad2(h) + ":" + pad2(m) + ":" + pad2(s)
    }

    function pad2(value) {
        return value < 10 ? "0" + value : String(value)
    }
}
