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

    model: dlgModel
    property alias exportDialog: exportFileDialog
    readonly property var pdoNames: ["pressure", "pressure sensor 1", "pressure sensor 2", "position",
        "target position", "cluster valve position", "pressure setpoint", "position setpoint",
        "pressure alignment setpoint", "external digital pressure 1", "external digital pressure 2",
        "cluster valve freeze position"]

    titleText: qsTr("Interface setup(EtherCAT)")
    bodyWidth: 640 * GUISetting.scale
    bodyHeight: rows.column.height + 2 * GUISetting.line_margin
    hasApply: true

    InterfaceSetupEtherCATDlgModel { id: dlgModel }

    function showModel() {
        digitalIO.showLoaded()
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        var io = digitalIO.chosen()
        dlgModel.onCommandApply(io[0], io[1], io[2], io[3], io[4], io[5],
                                dlgModel.mDevID)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    SetupBody {
        id: rows
        parent: dialog.contentBody

        InterfaceSetupDigitalIO {
            id: digitalIO
            model: dlgModel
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
