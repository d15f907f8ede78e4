import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import GUISetting 1.0

// Vertical slider over axisFrom..axisTo with its value axis at the right.
// On a logarithmic slider the handle moves over the decimal logarithm of the value.
T.Slider {
    id: control

    property bool isLogType: false
    property color lineColor: "#39000000"
    property color textColor: "#99000000"
    property real minGapHeight: 5
    property real minLabelGapHeight: 30
    property int fixedN: -1
    property real axisFrom: 0
    property real axisTo: 100
    readonly property bool logUsable: isLogType && axisFrom > 0 && axisTo > axisFrom
    readonly property real realValue: logUsable ? Math.pow(10, value) : value

    signal selectedValue(var value)

    orientation: Qt.Vertical
    from: logUsable ? Math.log(axisFrom) / Math.LN10 : axisFrom
    to: logUsable ? Math.log(axisTo) / Math.LN10 : axisTo
    topPadding: 10
    bottomPadding: 10
    leftPadding: 0
    rightPadding: axis.width
    implicitWidth: 30 + 60 * GUISetting.scale
    implicitHeight: 200

    function rounded(value) {
        if (fixedN < 0)
            return value
        var f = Math.pow(10, fixedN)
        return Math.round(value * f) / f
    }

    function selectValue(newValue, signalCreate) {
        var v = Number(newValue)
        if (!isFinite(v))
            return
        control.value = logUsable ? Math.log(Math.max(v, axisFrom)) / Math.LN10 : v
        if (signalCreate)
            control.selectedValue(rounded(v))
    }

    onMoved: control.selectedValue(rounded(realValue))

    background: Item {
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        Rectangle {
            id: track
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: control.handle.height / 2
            anchors.bottomMargin: control.handle.height / 2
            width: 4
            radius: 2
            color: "#E4E4E4"

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: (1 - control.visualPosition) * parent.height
                radius: 2
                color: "#5924A7FF"
            }
        }
    }

    handle: Rectangle {
        x: control.leftPadding + (control.availableWidth - width) / 2
        y: control.topPadding + control.visualPosition * (control.availableHeight - height)
        width: 30
        height: 5
        radius: 3
        color: control.pressed ? "#1C8AD6" : "#24A7FF"
    }

    RYAxis {
        id: axis
        objectName: "axis"
        x: control.width - width
        y: 0
        width: 60 * GUISetting.scale
        height: control.height
        topPadding: control.topPadding + control.handle.height / 2
        bottomPadding: control.bottomPadding + control.handle.height / 2
        isRightMode: true
        from: control.axisFrom
        to: control.axisTo
        // The labels take the decimals their spacing needs, not the value's: they stay narrow.
        fixedN: -1
        isLogType: control.logUsable
        minGapHeight: control.minGapHeight
        minLabelGapHeight: control.minLabelGapHeight
        lineColor: control.lineColor
        textColor: control.textColor
    }
}
