import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceSetupProfibusDlgModel 1.0

// The Profibus module's digital input and output and its node address.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupProfibusDlg"

    property alias model: dlgModel

    titleText: qsTr("Interface setup(Profibus)")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: 416 * GUISetting.scale

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    errMsg2: dlgModel.mErrMsg2
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceSetupProfibusDlgModel { id: dlgModel }

    component SetupChoiceRow: ChoiceRow {
        enabled: dialog.progress === 100
        onEdited: dlgModel.onEditItem(true)
    }

    function showModel() {
        diFunction.currentIndex = dlgModel.mDIFunction
        diMode.currentIndex = dlgModel.mDIMode
        diInput.currentIndex = dlgModel.mDIInput
        doFunction.currentIndex = dlgModel.mDOFunction
        doMode.currentIndex = dlgModel.mDOMode
        doOutput.currentIndex = dlgModel.mDOOutput
        dlgModel.onCommandSetEdit(false)
    }

    function chosen(row, loaded) {
        return row.currentIndex >= 0 ? row.currentIndex : loaded
    }

    function commit() {
        nodeAddr.field.commit()
        dlgModel.onCommandApply(chosen(diFunction, dlgModel.mDIFunction), chosen(diMode, dlgModel.mDIMode),
                                chosen(diInput, dlgModel.mDIInput), chosen(doFunction, dlgModel.mDOFunction),
                                chosen(doMode, dlgModel.mDOMode), chosen(doOutput, dlgModel.mDOOutput),
                                Math.round(nodeAddr.field.value))
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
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
            SetupChoiceRow {
                id: diFunction
                objectName: "diFunctionChoice"
                label: qsTr("function")
                choices: ["interlock close", "interlock open"]
                isError: dlgModel.mErrDIFunction
            }
            SetupChoiceRow {
                id: diMode
                objectName: "diModeChoice"
                label: qsTr("inverted")
                choices: ["no", "yes"]
                isError: dlgModel.mErrDIMode
            }
            SetupChoiceRow {
                id: diInput
                objectName: "diInputChoice"
                label: qsTr("disable")
                choices: ["no", "yes"]
                isError: dlgModel.mErrDIInput
            }

            RGroupTitle { text: qsTr("Digital output") }
            SetupChoiceRow {
                id: doFunction
                objectName: "doFunctionChoice"
                label: qsTr("function")
                choices: ["close", "open", "On"]
                isError: dlgModel.mErrDOFunction
            }
            SetupChoiceRow {
                id: doMode
                objectName: "doModeChoice"
                label: qsTr("inverted")
                choices: ["no", "yes"]
                isError: dlgModel.mErrDOMode
            }
            SetupChoiceRow {
                id: doOutput
                objectName: "doOutputChoice"
                label: qsTr("disable")
                choices: ["no", "yes"]
                isError: dlgModel.mErrDOOutput
            }

            RGroupTitle { text: qsTr("Fieldbus") }
            NumberRow {
                id: nodeAddr
                objectName: "nodeAddrField"
                label: qsTr("node address")
                enabled: dialog.progress === 100
                isError: dlgModel.mErrNodeAddr
                applied: dlgModel.mNodeAddr
                field.stepValue: 1
                field.fixedN: 0
                onEdited: dlgModel.onEditItem(true)
            }
            ChoiceRow {
                objectName: "baudrateChoice"
                label: qsTr("baud rate")
                choices: ["auto"]
                currentIndex: dlgModel.mBaudrateIdx
                enabled: false
            }
        }

        RApplyButton {
            objectName: "applyButton"
            parent: dialog.buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            enabled: dialog.progress === 100
            isEdit: dialog.isEdit
            onClick: dialog.apply()
        }
    }
}
