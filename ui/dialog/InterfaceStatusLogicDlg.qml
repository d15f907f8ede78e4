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

    property alias model: dlgModel
    readonly property var polarities: ["not inverted", "inverted"]

    titleText: qsTr("Interface status(Logic)")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: rows.height + 2 * GUISetting.line_margin

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceStatusLogicDlgModel { id: dlgModel }

    // An index the list does not hold shows as its number.
    function textOf(list, index) {
        return index >= 0 && index < list.length ? list[index] : String(index)
    }

    component StateRow: InterfactStatusLogicItem {
        property int state: 0
        col04Text: state === 1 ? "ON" : "OFF"
        isON: state === 1
    }
    component NoteText: RText {
        leftPadding: GUISetting.margin
        height: GUISetting.keyvalue_nor_height
        verticalAlignment: Text.AlignVCenter
        color: "#606060"
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: rows
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: GUISetting.line_margin
            spacing: 0

            RGroupTitle { text: qsTr("Digital inputs") }
            InterfactStatusLogicItem {
                isHeader: true
                col01Text: qsTr("digital input"); col02Text: qsTr("configuration")
                col03Text: qsTr("connector-pin"); col04Text: qsTr("status")
            }
            StateRow {
                objectName: "diOpenRow"
                col01Text: qsTr("open"); col02Text: dialog.textOf(dialog.polarities, dlgModel.mDIOpen); col03Text: "17"
                state: dlgModel.mStatusDIOpen
            }
            StateRow {
                objectName: "diCloseRow"
                col01Text: qsTr("close"); col02Text: dialog.textOf(dialog.polarities, dlgModel.mDIClose); col03Text: "15"
                state: dlgModel.mStatusDIClose
            }
            StateRow {
                col01Text: qsTr("control mode"); col02Text: "-"; col03Text: "7"
                state: dlgModel.mStatusDICtrlModel
            }
            StateRow {
                objectName: "diLearnRow"
                col01Text: qsTr("learn")
                col02Text: dialog.textOf(["fullrange", "analog input"], dlgModel.mLearnRange)
                col03Text: "19"
                state: dlgModel.mStatusDILearn
            }
            StateRow { col01Text: qsTr("zero"); col02Text: "-"; col03Text: "3"; state: dlgModel.mStatusDIZero }
            StateRow { col01Text: qsTr("locked"); col02Text: "-"; col03Text: "18"; state: dlgModel.mStatusDILocked }
            StateRow { col01Text: qsTr("hold"); col02Text: "-"; col03Text: "16"; state: dlgModel.mStatusDIHold }
            StateRow {
                col01Text: qsTr("set point range"); col02Text: "-"; col03Text: "5"
                state: dlgModel.mStatusDISetPointRange
            }
            NoteText { text: qsTr("input common, contact control = pin 6") }
            NoteText { text: qsTr("input common, voltage control = pin 4") }

            RGroupTitle { text: qsTr("Digital outputs") }
            InterfactStatusLogicItem {
                isHeader: true
                col01Text: qsTr("digital output"); col02Text: qsTr("configuration")
                col03Text: qsTr("connector-pin"); col04Text: qsTr("status")
            }
            StateRow {
                objectName: "doOpenRow"
                col01Text: qsTr("valve opened"); col02Text: dialog.textOf(["open", "warning"], dlgModel.mDOOpen)
                col03Text: "8"
                state: dlgModel.mStatusDOOpen
            }
            StateRow {
                col01Text: qsTr("valve closed"); col02Text: dialog.textOf(["close", "warning"], dlgModel.mDOClose)
                col03Text: "9"
                state: dlgModel.mStatusDOClose
            }
            StateRow { col01Text: qsTr("alarm"); col02Text: "-"; col03Text: "22"; state: dlgModel.mStatusDOAlarm }
            StateRow {
                objectName: "doReadyRow"
                col01Text: qsTr("ready"); col02Text: "-"; col03Text: "21"
                state: dlgModel.mStatusDOReady
            }
            NoteText { text: qsTr("output common = pin 20") }

            RGroupTitle { text: qsTr("Analog input") }
            RLabelValueRow {
                objectName: "analogInputRow"
                width: parent.width
                label: qsTr("analog input voltage")
                value: StrUtil.decimalText(dlgModel.mAnalogInputVoltage, 3) + " volt"
            }
            NoteText { text: qsTr("analog ground = pin 13") }
        }
    }
}
