import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import InterfaceSetupEtherCATDlgModel 1.0

// The EtherCAT module's digital input and output, its device ID and its twelve process-data
// items, and the device description written from them.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupEtherCATDlg"

    property alias model: dlgModel
    property alias exportDialog: exportFileDialog
    readonly property var pdoNames: ["pressure", "pressure sensor 1", "pressure sensor 2", "position",
        "target position", "cluster valve position", "pressure setpoint", "position setpoint",
        "pressure alignment setpoint", "external digital pressure 1", "external digital pressure 2",
        "cluster valve freeze position"]

    titleText: qsTr("Interface setup(EtherCAT)")
    bodyWidth: 640 * GUISetting.scale
    bodyHeight: rows.height + 2 * GUISetting.line_margin

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    errMsg2: dlgModel.mErrMsg2
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceSetupEtherCATDlgModel { id: dlgModel }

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
        dlgModel.onCommandApply(chosen(diFunction, dlgModel.mDIFunction), chosen(diMode, dlgModel.mDIMode),
                                chosen(diInput, dlgModel.mDIInput), chosen(doFunction, dlgModel.mDOFunction),
                                chosen(doMode, dlgModel.mDOMode), chosen(doOutput, dlgModel.mDOOutput),
                                dlgModel.mDevID)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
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

            RGroupTitle { text: qsTr("Device") }
            Item {
                width: parent.width
                height: GUISetting.btn_nor_height
                RText {
                    anchors.left: parent.left
                    anchors.leftMargin: GUISetting.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("device ID")
                }
                RText {
                    objectName: "devIDText"
                    anchors.right: parent.right
                    anchors.rightMargin: GUISetting.line_margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(dlgModel.mDevID)
                    color: dlgModel.mErrDevID ? "#FF0000" : "#24292E"
                }
            }

            RGroupTitle { text: qsTr("PDO items (data type, lower and upper bound)") }
            Repeater {
                objectName: "pdoItems"
                model: dialog.pdoNames.length
                InterfaceSetupEtherCATPDOItem {
                    name: dialog.pdoNames[index]
                    item: dlgModel.onCommandGetPDOItem(index)
                    editable: dialog.progress === 100
                }
            }
        }

        RButton {
            objectName: "exportButton"
            parent: dialog.buttonBar
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            text: qsTr("export configuration to XML file")
            enabled: dialog.progress === 100
            onClick: exportFileDialog.open()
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

    FileDialog {
        id: exportFileDialog
        title: qsTr("export configuration")
        nameFilters: ["XML files (*.xml)"]
        defaultSuffix: "xml"
        selectExisting: false
        onAccepted: dlgModel.onCommandExportXML(fileUrl.toString())
    }
}
