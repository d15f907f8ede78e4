import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import StrUtil 1.0
import ValveEnumDef 1.0
import InterfaceStatusRS232DlgModel 1.0

// The serial (RS232, RS485) or Ethernet module live: the configuration of its two digital
// inputs and the state of its inputs and outputs. The window gives the valve's interface type.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceStatusRS232Dlg"

    model: dlgModel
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

    InterfaceStatusRS232DlgModel { id: dlgModel }

    SetupBody {
        parent: dialog.contentBody
        spacing: 0

        InterfaceStatusTableTitle { outputs: false }
        InterfaceStatusStateRow {
            objectName: "diOpenRow"
            col01Text: qsTr("interlock open")
            col02Text: StrUtil.listText(dialog.inputConfigs, dlgModel.mDIOpenValveIdx)
            col03Text: "17"
            state: dlgModel.mStatusDIOpen
        }
        InterfaceStatusStateRow {
            objectName: "diCloseRow"
            col01Text: qsTr("interlock close")
            col02Text: StrUtil.listText(dialog.inputConfigs, dlgModel.mDICloseValveIdx)
            col03Text: "15"
            state: dlgModel.mStatusDIClose
        }
        InterfaceStatusNote { text: qsTr("input common, contact control = pin 23") }
        InterfaceStatusNote { text: qsTr("input common, voltage control = pin 25") }

        InterfaceStatusTableTitle { outputs: true }
        InterfaceStatusStateRow {
            objectName: "doOpenRow"
            col01Text: qsTr("opened"); col02Text: "-"; col03Text: "8"
            state: dlgModel.mStatusDOOpen
        }
        InterfaceStatusStateRow {
            objectName: "doCloseRow"
            col01Text: qsTr("closed"); col02Text: "-"; col03Text: "9"
            state: dlgModel.mStatusDOClose
        }
        InterfaceStatusNote { text: qsTr("output common = pin 10") }
    }
}
