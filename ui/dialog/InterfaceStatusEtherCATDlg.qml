import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceStatusEtherCATDlgModel 1.0

// The module's digital input and output: their configuration and their live state.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceStatusEtherCATDlg"

    property alias model: dlgModel
    readonly property var diFunctions: ["interlock close", "interlock open"]
    readonly property var doFunctions: ["close", "open", "On"]
    readonly property var noYes: ["no", "yes"]

    titleText: qsTr("Interface status(EtherCAT)")
    bodyWidth: 500 * GUISetting.scale
    bodyHeight: 400 * GUISetting.scale

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceStatusEtherCATDlgModel { id: dlgModel }

    // An index the list does not hold shows as its number.
    function textOf(list, index) {
        return index >= 0 && index < list.length ? list[index] : String(index)
    }
    function onOff(value) {
        return value === 1 ? "ON" : "OFF"
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: GUISetting.line_margin
            spacing: 2

            RGroupTitle { text: qsTr("Digital input") }
            InterfaceStatusEtherCATItem {
                label: qsTr("function"); value: dialog.textOf(dialog.diFunctions, dlgModel.mDIFunction)
                isError: dlgModel.mErrDIFunction
            }
            InterfaceStatusEtherCATItem {
                label: qsTr("inverted"); value: dialog.textOf(dialog.noYes, dlgModel.mDIMode)
                isError: dlgModel.mErrDIMode
            }
            InterfaceStatusEtherCATItem {
                label: qsTr("disable"); value: dialog.textOf(dialog.noYes, dlgModel.mDIInput)
                isError: dlgModel.mErrDIInput
            }
            InterfaceStatusEtherCATItem {
                objectName: "statusDI"
                label: qsTr("status"); value: dialog.onOff(dlgModel.mStatusDI)
                isError: dlgModel.mErrStatusDI
            }

            RGroupTitle { text: qsTr("Digital output") }
            InterfaceStatusEtherCATItem {
                label: qsTr("function"); value: dialog.textOf(dialog.doFunctions, dlgModel.mDOFunction)
                isError: dlgModel.mErrDOFunction
            }
            InterfaceStatusEtherCATItem {
                label: qsTr("inverted"); value: dialog.textOf(dialog.noYes, dlgModel.mDOMode)
                isError: dlgModel.mErrDOMode
            }
            InterfaceStatusEtherCATItem {
                label: qsTr("disable"); value: dialog.textOf(dialog.noYes, dlgModel.mDOOutput)
                isError: dlgModel.mErrDOOutput
            }
            InterfaceStatusEtherCATItem {
                objectName: "statusDO"
                label: qsTr("status"); value: dialog.onOff(dlgModel.mStatusDO)
                isError: dlgModel.mErrStatusDO
            }
        }
    }
}
