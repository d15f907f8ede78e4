import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import AdvancedToolTestDlgModel 1.0

// Service tests: soft open and close, the valve's test mode, the encoder zero and the RS232
// test flag. Each command goes out at once, after the access check; the RS232 test needs none.
BaseSetupWindow {
    id: dialog
    objectName: "AdvancedToolTestDlg"

    model: dlgModel

    titleText: qsTr("Advanced test")
    bodyWidth: 460 * GUISetting.scale
    bodyHeight: 240 * GUISetting.scale

    AdvancedToolTestDlgModel { id: dlgModel }

    component CommandButton: RButton {
        width: (parent.width - parent.spacing * 2) / 3
        height: GUISetting.btn_nor_height
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.line_margin

        RGroupTitle { text: qsTr("Soft open/close") }
        Row {
            width: parent.width
            spacing: GUISetting.line_margin
            CommandButton {
                objectName: "softOpenButton"
                text: qsTr("Soft open")
                onClick: dialog.runChecked(function() { dlgModel.onCommandSoftOpen() })
            }
            CommandButton {
                objectName: "softCloseButton"
                text: qsTr("Soft close")
                onClick: dialog.runChecked(function() { dlgModel.onCommandSoftClose() })
            }
        }

        RGroupTitle { text: qsTr("Test mode") }
        Row {
            width: parent.width
            spacing: GUISetting.line_margin
            CommandButton {
                objectName: "testModeButton"
                text: dlgModel.mIsTestMode ? qsTr("Test mode off") : qsTr("Test mode on")
                onClick: {
                    var on = !dlgModel.mIsTestMode
                    dialog.runChecked(function() { dlgModel.onCommandSetTestMode(on) })
                }
            }
            CommandButton {
                objectName: "rs232TestButton"
                text: dlgModel.mIsRS232Test ? qsTr("RS232 Test off") : qsTr("RS232 Test on")
                onClick: dlgModel.onCommandSetIsRS232Test(!dlgModel.mIsRS232Test)
            }
            CommandButton {
                objectName: "encoderZeroButton"
                text: qsTr("Encoder zero")
                onClick: dialog.runChecked(function() { dlgModel.onCommandEncoderZero() })
            }
        }
    }
}
