import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Vertical value axis: grid lines and labels between from (bottom) and to (top).
// Lines are at least minGapHeight apart and labels at least minLabelGapHeight apart;
// the steps are 1, 2 or 5 times a power of ten (decades on a logarithmic axis).
Item {
    id: control

    property real topPadding: 0
    property real bottomPadding: 0
    property real labelWidth: -1
    property bool isRightMode: false
    property bool isExtendLine: false
    property real minGapHeight: 4
    property real minLabelGapHeight: 20
    property color lineColor: "#39000000"
    property color textColor: "#CC000000"
    property real lineHeight: 2
    property real from: 0
    property real to: 10
    property int fixedN: -1
    property bool isLogType: false
    property real availableHieght: height - topPadding - bottomPadding
    property real labelGapHeight: 0

    property var lineItems: []
    property var labelItems: []
    property var labelYs: []

    signal changedValue(var value)

    implicitWidth: 60

    onFromChanged: Qt.callLater(calc)
    onToChanged: Qt.callLater(calc)
    onFixedNChanged: Qt.callLater(calc)
    onIsLogTypeChanged: Qt.callLater(calc)
    onAvailableHieghtChanged: Qt.callLater(calc)
    // Queued like the changes above, so the axis is built once its size and range have settled.
    Component.onCompleted: Qt.callLater(calc)
    Component.onDestruction: clear()

    function log10(value) {
        return Math.log(value) / Math.LN10
    }

    // Power of ten of the smallest allowed gap.
    function calcExp(minGapValue) {
        return Math.floor(log10(minGapValue))
    }

    // The smallest of 1, 2, 5 and 10 times 10^expValue that is not below value.
    function calLineGapValue(value, expValue) {
        var base = Math.pow(10, expValue)
        var steps = [1, 2, 5, 10]
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i] * base >= value * (1 - 1e-9))
                return steps[i] * base
        }
        return 10 * base
    }

    // Every how many lines a label goes, so that labels keep minLabelGapHeight apart.
    function calLabelIdxGap(lineGapValue, lineGapHeight) {
        if (lineGapHeight <= 0)
            return 1
        var need = minLabelGapHeight / lineGapHeight
        var steps = [1, 2, 5, 10, 20, 50, 100, 200, 500, 1000]
        for (var i = 0; i < steps.length; ++i) {
            if (steps[i] >= need)
                return steps[i]
        }
        return Math.ceil(need)
    }

    function calFixedValue(value, expValue) {
        if (fixedN >= 0)
            return fixedN
        return Math.max(0, Math.min(10, -expValue))
    }

    // Decimals, at least minDecimals, at which value reads back within tolerance: a label gets more
    // than asked only where fewer would round it (0.25 at one decimal, 0.01 at none).
    function readableDecimals(value, minDecimals, tolerance) {
        var d = Math.max(0, minDecimals)
        while (d < 10 && Math.abs(Number(value.toFixed(d)) - value) > tolerance)
            ++d
        return d
    }

    function valueToY(value) {
        if (isLogType)
            return topPadding + (log10(to) - log10(value)) / (log10(to) - log10(from)) * availableHieght
        return topPadding + (to - value) / (to - from) * availableHieght
    }

    function clear() {
        var i
        for (i = 0; i < lineItems.length; ++i)
            lineItems[i].destroy()
        for (i = 0; i < labelItems.length; ++i)
            labelItems[i].destroy()
        lineItems = []
        labelItems = []
        labelYs = []
    }

    function calc() {
        clear()
        if (!(availableHieght > 0) || !isFinite(from) || !isFinite(to))
            return
        if (isLogType)
            calcLog()
        else
            calcLinear()
    }

    function calcLinear() {
        var range = to - from
        if (!(range > 0))
            return
        var minGapValue = range * minGapHeight / availableHieght
        var expValue = calcExp(minGapValue)
        var lineGapValue = calLineGapValue(minGapValue, expValue)
        var lineGapHeight = lineGapValue * availableHieght / range
        var labelIdxGap = calLabelIdxGap(lineGapValue, lineGapHeight)
        labelGapHeight = lineGapHeight * labelIdxGap
        var labelGapValue = lineGapValue * labelIdxGap
        var fixed = calFixedValue(labelGapValue, calcExp(labelGapValue))

        var first = Math.ceil(from / lineGapValue - 1e-9)
        var last = Math.floor(to / lineGapValue + 1e-9)
        var i
        // one count of decimals for all labels, so they line up
        for (i = first; i <= last; ++i) {
            if (i % labelIdxGap === 0)
                fixed = Math.max(fixed, readableDecimals(i * lineGapValue, fixed, labelGapValue * 1e-6))
        }
        for (i = first; i <= last; ++i) {
            var v = i * lineGapValue
            var isMain = (i % labelIdxGap) === 0
            addLine(v, isMain, false)
            if (isMain)
                addLabel(v, fixed, false, v)
        }
    }

    function calcLog() {
        if (!(from > 0) || !(to > from))
            return
        var decades = log10(to) - log10(from)
        var decadeHeight = availableHieght / decades
        var minors = []
        if (decadeHeight * (1 - log10(9)) >= minGapHeight)
            minors = [2, 3, 4, 5, 6, 7, 8, 9]
        else if (decadeHeight * log10(2) >= minGapHeight)
            minors = [2, 5]
        var labelStep = Math.max(1, Math.ceil(minLabelGapHeight / decadeHeight))
        labelGapHeight = decadeHeight * labelStep

        var firstExp = Math.floor(log10(from) + 1e-9)
        var lastExp = Math.ceil(log10(to) - 1e-9)
        for (var e = firstExp; e <= lastExp; ++e) {
            var decade = Math.pow(10, e)
            if (decade >= from * (1 - 1e-9) && decade <= to * (1 + 1e-9)) {
                addLine(decade, true, false)
                if (((e % labelStep) + labelStep) % labelStep === 0)
                    addLabel(decade, readableDecimals(decade, calFixedValue(decade, e), decade * 1e-6), false, decade)
            }
            for (var m = 0; m < minors.length; ++m) {
                var v = minors[m] * decade
                if (v > from && v < to)
                    addLine(v, false, false)
            }
        }
    }

    function addLine(value, isMainLine, forceDraw) {
        var y = valueToY(value)
        if (!forceDraw && (y < topPadding - 0.5 || y > topPadding + availableHieght + 0.5))
            return null
        var thickness = isMainLine ? lineHeight : 1
        var length = isExtendLine ? control.width : (isMainLine ? 8 : 4)
        var line = lineComponent.createObject(control, {
            "x": isRightMode ? 0 : control.width - length,
            "y": y - thickness / 2,
            "width": length,
            "height": thickness
        })
        lineItems.push(line)
        return line
    }

    function addLabel(value, fixedValue, forceDraw, labelValue) {
        var y = valueToY(value)
        if (!forceDraw) {
            if (y < topPadding - 0.5 || y > topPadding + availableHieght + 0.5)
                return null
            for (var i = 0; i < labelYs.length; ++i) {
                if (Math.abs(labelYs[i] - y) < minLabelGapHeight * 0.75)
                    return null
            }
        }
        var shown = labelValue === undefined ? value : labelValue
        // plain digits, never an exponent: the scale is read against the inputs' numbers
        var text = Number(shown).toFixed(fixedValue)
        if (Number(text) === 0)
            text = Number(0).toFixed(fixedValue)
        var label = labelComponent.createObject(control, { "text": text })
        label.y = y - label.height / 2
        var w = labelWidth >= 0 ? labelWidth : label.implicitWidth
        label.width = w
        label.x = isRightMode ? control.width - w : 0
        label.horizontalAlignment = isRightMode ? Text.AlignLeft : Text.AlignRight
        labelItems.push(label)
        labelYs.push(y)
        return label
    }

    Component {
        id: lineComponent
        Rectangle { color: control.lineColor }
    }

    Component {
        id: labelComponent
        Text {
            color: control.textColor
            font.family: FontManager.nanumGothicBName
            font.bold: true
            font.pixelSize: GUISetting.basic_font_size * 0.85
        }
    }
}
