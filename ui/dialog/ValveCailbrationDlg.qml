import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveCariblationDlgModel 1.0

// ADC calibration of older firmware: the sensor zero adjustment off first, then one gain and
// one zero calibration for all channels.
BaseSetupWindow {
    id: dialog
    objectName: "ValveCailbrationDlg"

    model: dlgModel
    readonly property bool canCommand: dialog.progress === 100

    titleText: qsTr("ADC calibration")
    resultText: "Caribration is Completed"
    bodyWidth: 520 * GUISetting.scale
    bodyHeight: 380 * GUISetting.scale

    ValveCariblationDlgModel { id: dlgModel }

    // A group: its title, what to do, and its one button.
    component CommandGroup: Column {
        property alias title: groupTitle.text
        property alias note: noteText.text
        property alias buttonName: commandButton.objectName
        property alias buttonText: commandButton.text
        property alias buttonEnabled: commandButton.enabled
        signal click()

        width: parent ? parent.width : 0
        spacing: GUISetting.line_margin / 2

        RGroupTitle { id: groupTitle }
        RText {
            id: noteText
            leftPadding: GUISetting.margin
            textFormat: Text.StyledText
        }
        RButton {
            id: commandButton
            x: GUISetting.margin
            width: 140 * GUISetting.scale
            onClick: parent.click()
        }
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.margin

        CommandGroup {
            title: qsTr("Zero enable/disable")
            note: "You must disable \"sensor zero\" before calibration."
            buttonName: "zeroEnableButton"
            buttonText: dlgModel.mIsZeroEnable ? qsTr("Disable") : qsTr("Enable")
            buttonEnabled: dialog.canCommand
            onClick: {
                var value = !dlgModel.mIsZeroEnable
                dialog.runChecked(function() { dlgModel.onCommandZeroEnable(value) })
            }
        }
        CommandGroup {
            title: qsTr("ADC Gain calibration")
            note: "Enter 5V into the three ADC channels<br>and then click the \"Calibration\" button."
            buttonName: "gainButton"
            buttonText: qsTr("Calibration")
            buttonEnabled: dialog.canCommand && !dlgModel.mIsZeroEnable
            onClick: dialog.runChecked(function() { dlgModel.onCommandGainCalibration() })
        }
        CommandGroup {
            title: qsTr("ADC Zero calibration")
            note: "Enter 0V into the three ADC channels<br>and then click the \"Calibration\" button."
            buttonName: "zeroButton"
            buttonText: qsTr("Calibration")
            buttonEnabled: dialog.canCommand && !dlgModel.mIsZeroEnable
            onClick: dialog.runChecked(function() { dlgModel.onCommandZeroCalibration() })
        }
    }
}
