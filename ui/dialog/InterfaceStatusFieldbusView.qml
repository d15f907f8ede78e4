import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import StrUtil 1.0

// The field-bus module's digital input and output: their configuration and their live state.
// A status dialog of one module names its title and hands its model over.
BaseSetupWindow {
    id: dialog

    readonly property var diFunctions: ["interlock close", "interlock open"]
    readonly property var doFunctions: ["close", "open", "On"]
    readonly property var noYes: ["no", "yes"]

    bodyWidth: 500 * GUISetting.scale
    bodyHeight: 400 * GUISetting.scale

    function onOff(value) {
        return value === 1 ? "ON" : "OFF"
    }

    SetupBody {
        parent: dialog.contentBody

        RGroupTitle { text: qsTr("Digital input") }
        InterfaceStatusEtherCATItem {
            label: qsTr("function"); value: StrUtil.listText(dialog.diFunctions, dialog.model.mDIFunction)
            isError: dialog.model.mErrDIFunction
        }
        InterfaceStatusEtherCATItem {
            label: qsTr("inverted"); value: StrUtil.listText(dialog.noYes, dialog.model.mDIMode)
            isError: dialog.model.mErrDIMode
        }
        InterfaceStatusEtherCATItem {
            label: qsTr("disable"); value: StrUtil.listText(dialog.noYes, dialog.model.mDIInput)
            isError: dialog.model.mErrDIInput
        }
        InterfaceStatusEtherCATItem {
            objectName: "statusDI"
            label: qsTr("status"); value: dialog.onOff(dialog.model.mStatusDI)
            isError: dialog.model.mErrStatusDI
        }

        RGroupTitle { text: qsTr("Digital output") }
        InterfaceStatusEtherCATItem {
            label: qsTr("function"); value: StrUtil.listText(dialog.doFunctions, dialog.model.mDOFunction)
            isError: dialog.model.mErrDOFunction
        }
        InterfaceStatusEtherCATItem {
            label: qsTr("inverted"); value: StrUtil.listText(dialog.noYes, dialog.model.mDOMode)
            isError: dialog.model.mErrDOMode
        }
        InterfaceStatusEtherCATItem {
            label: qsTr("disable"); value: StrUtil.listText(dialog.noYes, dialog.model.mDOOutput)
            isError: dialog.model.mErrDOOutput
        }
        InterfaceStatusEtherCATItem {
            objectName: "statusDO"
            label: qsTr("status"); value: dialog.onOff(dialog.model.mStatusDO)
            isError: dialog.model.mErrStatusDO
        }
    }
}
