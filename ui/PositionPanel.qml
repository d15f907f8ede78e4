import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import UnitScale 1.0
import ValveEnumDef 1.0

// Actual and target position in shown units, set-point buttons, a slider over the raw range
// and an input; a committed value becomes the raw cmdPos.
Rectangle {
    id: panel

    // The model's rule for motion commands.
    property bool commandEnable: false
    property real posResolution: 100
    property real currPos: 0
    property real targetPos: 0
    property int mode: ValveEnumDef.MODE_INIT
    property bool isTestMode: false
    property int controlMode: 0
    property real setPointPos01: 0
    property real setPointPos02: 0
    property real setPointPos03: 0
    property real setPointPos04: 0
    property real setPointPos05: 0
    property real setPointPos06: 0

    readonly property real posStdResolution: 100000
    // Shown = raw x 10^-(N+1) with N decimals; the full resolution has no decimals.
    readonly property int scaleExp: UnitScale.positionExponent(posResolution)
    readonly property int fixedN: UnitScale.positionDecimals(posResolution)
    readonly property bool showTarget: controlMode === ValveEnumDef.MODE_POSITION && mode !== ValveEnumDef.MODE_SAFETY

    // The raw position last committed (0..100000).
    property real cmdPos: 0

    signal editSetPoint()

    color: "#FFFFFF"

    function toShown(raw) {
        return UnitScale.shownPosition(raw, posResolution)
    }

    function toRaw(shown) {
        return UnitScale.rawPosition(shown, posResolution)
    }

    function shownText(raw) {
        return toShown(raw).toFixed(fixedN)
    }

    // Every commit reaches the window, the same value again included.
    function commitRaw(raw) {
        if (cmdPos === raw)
            cmdPosChanged()
        else
            cmdPos = raw
    }

    RText {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.top: parent.top
        height: GUISetting.keyvalue_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
        text: qsTr("Position")
    }

    Column {
        id: values
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: cmdPosSlider.left
        anchors.top: title.bottom
        spacing: GUISetting.line_margin / 2

        Item {
            width: parent.width
            height: actualText.height
            RText { id: actualText; width: parent.width - actualTextValue.width - GUISetting.line_margin / 2; text: qsTr("actual position") }
            RText {
                id: actualTextValue
                objectName: "currPosText"
                anchors.right: parent.right
                isBold: true
                text: panel.shownText(panel.currPos)
            }
        }
        Item {
            width: parent.width
            height: targetText.height
            RText { id: targetText; width: parent.width - targetTextValue.width - GUISetting.line_margin / 2; text: qsTr("target position") }
            RText {
                id: targetTextValue
                objectName: "targetPosText"
                anchors.right: parent.right
                isBold: true
                text: panel.showTarget ? panel.shownText(panel.targetPos) : ""
            }
        }
        RInputNumber {
            id: cmdPosInput
            objectName: "cmdPosInput"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            enabled: panel.commandEnable
            isEexplicitInputMode: true
            stepValue: 1
            fixedN: panel.fixedN
            minValue: panel.isTestMode ? -Math.floor(panel.posResolution * 0.99999) : 0
            maxValue: panel.isTestMode ? Math.floor(panel.posResolution * 9.99999) : panel.posResolution
            onChangedValue: {
                var raw = panel.toRaw(value)
                cmdPosSlider.selectValue(raw, false)
                panel.commitRaw(raw)
            }
            onFocusOutTextField: setTextByValue(panel.toShown(panel.targetPos))
        }
        Grid {
            width: parent.width
            columns: 3
            spacing: 2
            Repeater {
                model: [panel.setPointPos01, panel.setPointPos02, panel.setPointPos03,
                        panel.setPointPos04, panel.setPointPos05, panel.setPointPos06]
                delegate: RButton {
                    objectName: "setPointPos0" + (index + 1)
                    width: (values.width - 4) / 3
                    height: GUISetting.btn_nor_height * 0.75
                    enabled: panel.commandEnable
                    label.font.pixelSize: GUISetting.basic_font_size * 0.85
                    text: panel.toShown(modelData).toFixed(0)
                    onClick: cmdPosSlider.selectValue(Math.round(modelData), true)
                    onRightClick: panel.editSetPoint()
                }
            }
        }
    }

    RSlider {
        id: cmdPosSlider
        objectName: "cmdPosSlider"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin / 2
        width: 30 + 40 * GUISetting.scale
        enabled: panel.commandEnable
        fixedN: 0
        axisFrom: 0
        axisTo: panel.posStdResolution
        onSelectedValue: cmdPosInput.setValue(panel.toShown(value))
    }

    // The input shows the current target whenever the user is not typing in it.
    onTargetPosChanged: {
        if (!cmdPosInput.textField.activeFocus)
            cmdPosInput.setTextByValue(toShown(targetPos))
    }
    Component.onCompleted: cmdPosInput.setTextByValue(toShown(targetPos))
}
