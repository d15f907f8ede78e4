import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import StrUtil 1.0
import InterfaceStatusLogicDlgModel 1.0

// The logic I/O module live: how each digital input and output is configured, its connector
// pin and whether it is on, and the voltage at the analog input.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceStatusLogicDlg"

    model: dlgModel
    readonly property var polarities: ["not inverted", "inverted"]

    titleText: qsTr("Interface status(Logic)")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: rows.column.height + 2 * GUISetting.line_margin

    InterfaceStatusLogicDlgModel { id: dlgModel }

    SetupBody {
        id: rows
        parent: dialog.contentBody
        spacing: 0

        InterfaceStatusTableTitle { outputs: false }
        InterfaceStatusStateRow {
            objectName: "diOpenRow"
            col01Text: qsTr("open"); col02Text: StrUtil.listText(dialog.polarities, dlgModel.mDIOpen); col03Text: "17"
            state: dlgModel.mStatusDIOpen
        }
        InterfaceStatusStateRow {
            objectName: "diCloseRow"
            col01Text: qsTr("close"); col02Text: StrUtil.listText(dialog.polarities, dlgModel.mDIClose); col03Text: "15"
            state: dlgModel.mStatusDIClose
        }
        InterfaceStatusStateRow {
            col01Text: qsTr("control mode"); col02Text: "-"; col03Text: "7"
            state: dlgModel.mStatusDICtrlModel
        }
        InterfaceStatusStateRow {
            objectName: "diLearnRow"
            col01Text: qsTr("learn")
            col02Text: StrUtil.listText(["fullrange", "analog input"], dlgModel.mLearnRange)
            col03Text: "19"
            state: dlgModel.mStatusDILearn
        }
        InterfaceStatusStateRow { col01Text: qsTr("zero"); col02Text: "-"; col03Text: "3"; state: dlgModel.mStatusDIZero }
        InterfaceStatusStateRow { col01Text: qsTr("locked"); col02Text: "-"; col03Text: "18"; state: dlgModel.mStatusDILocked }
        InterfaceStatusStateRow { col01Text: qsTr("hold"); col02Text: "-"; col03Text: "16"; state: dlgModel.mStatusDIHold }
        InterfaceStatusStateRow {
            col01Text: qsTr("set point range"); col02Text: "-"; col03Text: "5"
            state: dlgModel.mStatusDISetPointRange
        }
        InterfaceStatusNote { text: qsTr("input common, contact control = pin 6") }
        InterfaceStatusNote { text: qsTr("input common, voltage control = pin 4") }

        InterfaceStatusTableTitle { outputs: true }
        InterfaceStatusStateRow {
            objectName: "doOpenRow"
            col01Text: qsTr("valve opened"); col02Text: StrUtil.listText(["open", "warning"], dlgModel.mDOOpen)
            col03Text: "8"
            state: dlgModel.mStatusDOOpen
        }
        InterfaceStatusStateRow {
            col01Text: qsTr("valve closed"); col02Text: StrUtil.listText(["close", "warning"], dlgModel.mDOClose)
            col03Text: "9"
            state: dlgModel.mStatusDOClose
        }
        InterfaceStatusStateRow { col01Text: qsTr("alarm"); col02Text: "-"; col03Text: "22"; state: dlgModel.mStatusDOAlarm }
        InterfaceStatusStateRow {
            objectName: "doReadyRow"
            col01Text: qsTr("ready"); col02Text: "-"; col03Text: "21"
            state: dlgModel.mStatusDOReady
        }
        InterfaceStatusNote { text: qsTr("output common = pin 20") }

        RGroupTitle { text: qsTr("Analog input") }
        RLabelValueRow {
            objectName: "analogInputRow"
            width: parent.width
            label: qsTr("analog input voltage")
            value: StrUtil.decimalText(dlgModel.mAnalogInputVoltage, 3) + " volt"
        }
        InterfaceStatusNote { text: qsTr("analog ground = pin 13") }
    }
}
