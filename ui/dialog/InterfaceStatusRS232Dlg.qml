import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import InterfaceStatusRS232DlgModel 1.0

// The serial (RS232, RS485) or Ethernet module live: the configuration of its two digital
// inputs and the state of its inputs and outputs. The window gives the valve's interface type.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceStatusRS232Dlg"

    property alias model: dlgModel
    property int userInterface: ValveEnumDef.INTERFACE_RS232
    readonly property var inputConfigs: ["not inverted", "inverted", "disabled"]

    function titleOf(iface) {
        switch (iface) {
        case ValveEnumDef.INTERFACE_RS485:
        case ValveEnumDef.INTERFACE_RS485_WITH_ANALOGOUTPUT: return qsTr("Interface status(RS485)")
        case ValveEnumDef.INTERFACE_ETHERNET:
        case ValveEnumDef.INTERFACE_ETHERNET_WITH_ANALOGOUTPUT: return qsTr("Interface status(Ethernet)")
        }
        return qsTr("Interface status(RS232)")
    }

    titleText: titleOf(userInterface)
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: 360 * GUISetting.scale

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceStatusRS232DlgModel { id: dlgModel }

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
                col01Text: qsTr("interlock open")
                col02Text: dialog.textOf(dialog.inputConfigs, dlgModel.mDIOpenValveIdx)
                col03Text: "17"
                state: dlgModel.mStatusDIOpen
            }
            StateRow {
                objectName: "diCloseRow"
                col01Text: qsTr("interlock close")
                col02Text: dialog.textOf(dialog.inputConfigs, dlgModel.mDICloseValveIdx)
                col03Text: "15"
                state: dlgModel.mStatusDIClose
            }
            NoteText { text: qsTr("input common, contact control = pin 23") }
            NoteText { text: qsTr("input common, voltage control = pin 25") }

            RGroupTitle { text: qsTr("Digital outputs") }
            InterfactStatusLogicItem {
                isHeader: true
                col01Text: qsTr("digital output"); col02Text: qsTr("configuration")
                col03Text: qsTr("connector-pin"); col04Text: qsTr("status")
            }
            StateRow {
                objectName: "doOpenRow"
                col01Text: qsTr("opened"); col02Text: "-"; col03Text: "8"
                state: dlgModel.mStatusDOOpen
            }
            StateRow {
                objectName: "doCloseRow"
                col01Text: qsTr("closed"); col02Text: "-"; col03Text: "9"
                state: dlgModel.mStatusDOClose
            }
            NoteText { text: qsTr("output common = pin 10") }
        }
    }
}
