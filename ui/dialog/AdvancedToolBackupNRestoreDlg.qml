import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import AdvancedToolBackupNRestoreDlgModel 1.0

// Reads the valve's settings into a backup file and sends a backup file back to the valve.
// fnBackup() and fnRestore() run one job for the main window (before and after a firmware
// update) and close the dialog when it is done.
BaseSetupWindow {
    id: dialog
    objectName: "AdvancedToolBackupNRestoreDlg"

    model: dlgModel
    property alias wFileDialog: wFileDialog
    property alias rFileDialog: rFileDialog
    // "BackupOnly" or "RestoreOnly" while a job for the main window runs.
    property string mode: ""
    // The firmware update that follows the backup; the main window sets it.
    property string firmwareUpdateMethod: ""

    isModal: false
    isEdit: false
    titleText: qsTr("Backup and restore")
    bodyWidth: 500 * GUISetting.scale
    bodyHeight: sections.height + 2 * GUISetting.margin

    AdvancedToolBackupNRestoreDlgModel { id: dlgModel }

    function fnBackup() {
        mode = "BackupOnly"
        intFnBackup()
    }
    function fnRestore() {
        mode = "RestoreOnly"
        intFnRestore()
    }
    function intFnBackup() {
        runChecked(backup.commit)
    }
    function intFnRestore() {
        runChecked(restore.commit)
    }

    // The file the user chose in the save or the open dialog, as its URL.
    function saveChosen(fileUrl) {
        dlgModel.onCommandSaveFile(String(fileUrl))
    }
    function importChosen(fileUrl) {
        dlgModel.onCommandImportSetting(String(fileUrl))
    }

    QtObject {
        id: backup
        function commit() { dlgModel.onCommandExportSetting() }
    }
    QtObject {
        id: restore
        function commit() { rFileDialog.open() }
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedExport() { wFileDialog.open() }
        function onSignalEventWrittenSettingToFile() {
            if (dialog.mode === "BackupOnly")
                dialog.close()
        }
        function onSignalEventWrittenSettingToValve() {
            if (dialog.mode === "RestoreOnly")
                dialog.close()
        }
    }

    FileDialog {
        id: wFileDialog
        objectName: "wFileDialog"
        title: qsTr("Export settings")
        selectExisting: false
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dialog.saveChosen(wFileDialog.fileUrl)
    }

    FileDialog {
        id: rFileDialog
        objectName: "rFileDialog"
        title: qsTr("Import settings")
        selectExisting: true
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dialog.importChosen(rFileDialog.fileUrl)
    }

    component Section: Rectangle {
        id: section
        property alias title: sectionTitle.text
        property alias buttonText: sectionButton.text
        property alias buttonName: sectionButton.objectName
        signal click()
        anchors.left: parent.left
        anchors.right: parent.right
        height: sectionTitle.height + sectionButton.height + GUISetting.margin * 2
        color: "#FFFFFF"

        RGroupTitle {
            id: sectionTitle
            anchors.left: parent.left
            anchors.top: parent.top
        }
        RButton {
            id: sectionButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: sectionTitle.bottom
            width: 240 * GUISetting.scale
            enabled: dialog.progress === 100
            onClick: section.click()
        }
    }

    Rectangle {
        parent: dialog.contentBody
        anchors.fill: parent
        color: "#E4E4E4"

        Column {
            id: sections
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.margin
            spacing: GUISetting.margin

            Section {
                title: qsTr("Backup")
                buttonName: "backupBtn"
                buttonText: qsTr("Export valve settings")
                onClick: dialog.intFnBackup()
            }
            Section {
                title: qsTr("Restore")
                buttonName: "restoreBtn"
                buttonText: qsTr("Import valve settings")
                onClick: dialog.intFnRestore()
            }
        }

        // While a job for the main window runs, its buttons are out of reach.
        Rectangle {
            id: noticeItem
            objectName: "noticeItem"
            anchors.fill: parent
            color: "#FFFFFF"
            visible: dialog.mode !== ""

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
                onWheel: wheel.accepted = true
            }
            RText {
                id: noticeText
                objectName: "noticeText"
                anchors.centerIn: parent
                width: parent.width - GUISetting.margin * 2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                isBold: true
                text: dialog.mode === "BackupOnly" ? qsTr("The settings is being read from the valve for backup.")
                                                   : qsTr("Settings are being written to the valve.")
            }
        }
    }
}
