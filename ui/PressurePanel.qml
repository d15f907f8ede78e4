import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import UnitScale 1.0
import ValveEnumDef 1.0
import StrUtil 1.0

// Actual and target pressure in the display unit, set-point buttons, a slider and an input;
// a committed value becomes the raw cmdPressure (0..stdFullScale for 0..full scale).
Rectangle {
    id: panel

    // The model's rule for motion commands.
    property bool commandEnable: false
    property real stdFullScale: 1000000
    property int mode: ValveEnumDef.MODE_INIT
    property bool isTestMode: false
    property int controlMode: 0
    property int pressureDpUnit: 4
    property bool isPressureLogType: false
    property real convertedSensorFullScale: 1000000
    property real convertedCurrPressure: 0
    property real convertedTargetPressure: 0
    property int fixedN: 0
    property int pressureDecades: 5
    property real setPointPressure01: 0
    property real setPointPressure02: 0
    property real setPointPressure03: 0
    property real setPointPressure04: 0
    property real setPointPressure05: 0
    property real setPointPressure06: 0

    readonly property bool showTarget: controlMode === ValveEnumDef.MODE_PRESSURE
    readonly property bool isOverRange: convertedCurrPressure > convertedSensorFullScale

    // The raw pressure last committed.
    property real cmdPressure: 0

    signal editSetPoint()

    color: "#FFFFFF"

    function toRaw(value) {
        return UnitScale.rawPressure(value, convertedSensorFullScale, stdFullScale)
    }

    // Every commit reaches the window, the same value again included.
    function commitRaw(raw) {
        if (cmdPressure === raw)
            cmdPressureChanged()
        else
            cmdPressure = raw
    }

    function valueText(value) {
        return Number(value).toFixed(Math.max(0, Math.min(fixedN, 8)))
    }

    RPanelTitle {
        id: title
        text: qsTr("Pressure")
    }
    Row {
        objectName: "rangeIndicator"
        anchors.left: title.right
        anchors.leftMargin: GUISetting.line_margin
        anchors.verticalCenter: title.verticalCenter
        spacing: GUISetting.line_margin / 2
        visible: panel.isOverRange
        RCircleIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.on_indi_width
            height: GUISetting.on_indi_height
            color: "#FF0000"
        }
        RText { text: qsTr("range"); color: "#FF0000" }
    }

    Column {
        id: values
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: cmdPressureSlider.left
        anchors.top: title.bottom
        spacing: GUISetting.line_margin / 2

        Item {
            width: parent.width
            height: actualTextValue.height
            // Beside a long value the label is set smaller rather than cut.
            RText {
                id: actualText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - actualTextValue.width - GUISetting.line_margin / 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: GUISetting.basic_font_size * 0.7
                verticalAlignment: Text.AlignVCenter
                text: qsTr("actual pressure")
            }
            RText {
                id: actualTextValue
                objectName: "currPressureText"
                anchors.right: parent.right
                isBold: true
                text: panel.valueText(panel.convertedCurrPressure)
            }
        }
        Item {
            width: parent.width
            height: targetTextValue.height
            RText {
                id: targetText
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - targetTextValue.width - GUISetting.line_margin / 2
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: GUISetting.basic_font_size * 0.7
                verticalAlignment: Text.AlignVCenter
                text: qsTr("target pressure")
                color: "#FF7F27"
            }
            RText {
                id: targetTextValue
                objectName: "targetPressureText"
                anchors.right: parent.right
                isBold: true
                color: "#FF7F27"
                text: panel.showTarget ? panel.valueText(panel.convertedTargetPressure) : ""
            }
        }
        RInputNumber {
            id: cmdPressureInput
            objectName: "cmdPressureInput"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            enabled: panel.commandEnable
            isEexplicitInputMode: true
            fixedN: Math.max(0, Math.min(panel.fixedN, 8))
            minValue: 0
            maxValue: panel.convertedSensorFullScale
            stepValue: panel.convertedSensorFullScale * 0.005
            onChangedValue: {
                cmdPressureSlider.selectValue(value, false)
                panel.commitRaw(panel.toRaw(value))
            }
            onFocusOutTextField: setTextByValue(panel.convertedTargetPressure)
        }
        Grid {
            width: parent.width
            columns: 3
            spacing: 2
            Repeater {
                model: [panel.setPointPressure01, panel.setPointPressure02, panel.setPointPressure03,
                        panel.setPointPressure04, panel.setPointPressure05, panel.setPointPressure06]
                delegate: RButton {
                    objectName: "setPointPressure0" + (index + 1)
                    width: (values.width - 4) / 3
                    height: GUISetting.btn_nor_height * 0.75
                    enabled: panel.commandEnable
                    label.font.pixelSize: GUISetting.basic_font_size * 0.85
                    // About four significant digits, so the value fits its small button.
                    text: StrUtil.realNumberToString(modelData, -1)
                    onClick: cmdPressureSlider.selectValue(modelData, true)
                    onRightClick: panel.editSetPoint()
                }
            }
        }
    }

    RSlider {
        id: cmdPressureSlider
        objectName: "cmdPressureSlider"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin / 2
        width: 30 + 40 * GUISetting.scale
        enabled: panel.commandEnable
        isLogType: panel.isPressureLogType
        fixedN: Math.max(0, Math.min(panel.fixedN, 8))
        axisFrom: panel.isPressureLogType ? panel.convertedSensorFullScale / Math.pow(10, Math.max(1, panel.pressureDecades)) : 0
        axisTo: panel.convertedSensorFullScale
        onSelectedValue: cmdPressureInput.setValue(value)
    }

    // The input shows the current target whenever the user is not typing in it.
    onConvertedTargetPressureChanged: {
        if (!cmdPressureInput.textField.activeFocus)
            cmdPressureInput.setTextByValue(convertedTargetPressure)
    }
    Component.onCompleted: cmdPressureInput.setTextByValue(convertedTargetPressure)
}
