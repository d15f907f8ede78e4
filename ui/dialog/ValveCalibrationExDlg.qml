import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveCalibrationExDlgModel 1.0

// Gain and zero calibration of the valve's three converter channels, one command per button.
BaseSetupWindow {
    id: dialog
    objectName: "ValveCalibrationExDlg"

    model: dlgModel

    titleText: qsTr("ADC calibration")
    resultText: "Caribration is Completed"
    bodyWidth: 520 * GUISetting.scale
    bodyHeight: 330 * GUISetting.scale

    ValveCalibrationExDlgModel { id: dlgModel }

    // One group: what to feed the channels, and a button per channel passing its own text.
    component CalibrationGroup: Column {
        id: group
        property alias title: groupTitle.text
        property alias instruction: instructionText.text
        property string prefix: ""
        signal calibrate(string btnName)

        width: parent ? parent.width : 0
        spacing: GUISetting.line_margin / 2

        RGroupTitle { id: groupTitle }
        RText {
            id: instructionText
            leftPadding: GUISetting.margin
            textFormat: Text.StyledText
            visible: dialog.progress === 100
        }
        Row {
            x: GUISetting.margin
            spacing: GUISetting.line_margin
            Repeater {
                model: ["Sensor 01", "Sensor 02", "Analog input"]
                delegate: RButton {
                    objectName: group.prefix + index
                    width: 140 * GUISetting.scale
                    text: modelData
                    enabled: dialog.progress === 100
                    onClick: {
                        var name = text
                        dialog.runChecked(function() { group.calibrate(name) })
                    }
                }
            }
        }
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.margin

        CalibrationGroup {
            prefix: "gainButton"
            title: qsTr("ADC Gain calibration")
            instruction: "Enter 5V into the three ADC channels<br>and then click the \"Calibration\" button."
            onCalibrate: dlgModel.onCommandGainCalibration(btnName)
        }
        CalibrationGroup {
            prefix: "zeroButton"
            title: qsTr("ADC Zero calibration")
            instruction: "Enter 0V into the three ADC channels<br>and then click the \"Calibration\" button."
            onCalibrate: dlgModel.onCommandZeroCalibration(btnName)
        }
    }
}
