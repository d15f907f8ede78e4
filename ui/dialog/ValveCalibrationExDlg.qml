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

    property alias model: dlgModel

    titleText: qsTr("ADC calibration")
    bodyWidth: 520 * GUISetting.scale
    bodyHeight: 330 * GUISetting.scale

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    errMsg2: dlgModel.mErrMsg2
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit
    access: dlgModel.mAccessMode

    ValveCalibrationExDlgModel { id: dlgModel }

    Connections {
        target: dlgModel
        function onSignalEventResult(isSucc, errMsg) {
            if (isSucc)
                dialog.showMessage("Caribration is Completed")
            else
                dialog.showErrMessage(errMsg)
        }
    }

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

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            anchors.fill: parent
            anchors.margins: GUISetting.line_margin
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
}
