import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveParamExDlgModel 1.0

// The valve's parameters 00 to 99, ten rows a page: read from the valve, the edited rows
// written back, the factory reset, and the parameter file.
BaseSetupWindow {
    id: dialog
    objectName: "valveParamExDlg"

    readonly property int rowsPerPage: 10
    readonly property int pageCount: Math.ceil(dlgModel.onCommandItemCount() / rowsPerPage)
    model: dlgModel
    property alias paramList: paramList
    property int currentPage: 0
    // Set when the close confirmation asked for the file: the window closes once it is saved.
    property bool closeAfterSave: false
    readonly property bool isIdle: progress === 100

    titleText: qsTr("Valve parameters")
    bodyWidth: 760 * GUISetting.scale
    bodyHeight: 466 * GUISetting.scale

    // The valve arbitrates its own access: no change-access question before a write.
    access: ValveEnumDef.ACCESS_LOCAL

    ValveParamExDlgModel { id: dlgModel }

    function showPage(page) {
        currentPage = Math.max(0, Math.min(pageCount - 1, page))
        paramList.positionViewAtIndex(currentPage * rowsPerPage, ListView.Beginning)
    }

    // The close confirmation's "Save": the file, then closing.
    function commit() {
        closeAfterSave = true
        saveDialog.open()
    }

    function openCloseConfirmDlg() {
        return openPopup(saveConfirmComponent, { "caller": dialog })
    }

    function factoryReset() {
        var pin = openPopup(passwordComponent, { "caller": dialog })
        pin.result.connect(function(ok) {
            if (ok)
                dialog.runChecked(function() { dlgModel.onCommandWriteFactoryReset() })
        })
        return pin
    }

    function saveTo(url) {
        dlgModel.onCommandWriteToFile(url)
        if (closeAfterSave && dlgModel.mErrMsg2 === "")
            dialog.close()
        closeAfterSave = false
    }

    Connections {
        target: dlgModel
        function onSignalEventProcIdx(idx) {
            dialog.showPage(Math.floor(idx / dialog.rowsPerPage))
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveFileDialog"
        title: qsTr("Write valve-param as")
        selectExisting: false
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dialog.saveTo(String(saveDialog.fileUrl))
        onRejected: dialog.closeAfterSave = false
    }

    FileDialog {
        id: openDialog
        objectName: "openFileDialog"
        title: qsTr("Read valve-param from file")
        selectExisting: true
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dlgModel.onCommandReadFromFile(String(openDialog.fileUrl))
    }

    Component {
        id: saveConfirmComponent
        CloseConfirmDlg {
            titleText: qsTr("Save loaded data")
            contentText: qsTr("Valve parameters not saved.<br>Save valve parameters to file prior to exit?")
        }
    }
    Component { id: passwordComponent; PasswordDlg {} }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Row {
            id: pages
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: GUISetting.margin
            spacing: 2

            Repeater {
                model: dialog.pageCount
                delegate: RButton {
                    objectName: "pageButton" + (index + 1)
                    width: 40 * GUISetting.scale
                    text: String(index + 1)
                    bgColor: index === dialog.currentPage ? "#24A7FF" : "#00000000"
                    textColor: index === dialog.currentPage ? "#FFFFFF" : "#000000"
                    onClick: dialog.showPage(index)
                }
            }
        }

        ListView {
            id: paramList
            objectName: "paramList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pages.bottom
            anchors.margins: GUISetting.margin
            height: dialog.rowsPerPage * GUISetting.btn_nor_height
            clip: true
            // Pages move the view, not the mouse wheel: ten rows of one page are in view.
            interactive: false
            model: dlgModel.onCommandItemCount()
            delegate: Item {
                id: row
                property QtObject entry: dlgModel.onCommandGetParamItem(index)
                objectName: "paramRow" + index
                width: paramList.width
                height: GUISetting.btn_nor_height
                opacity: row.entry.mIsPresent ? 1.0 : 0.4

                RText {
                    id: idText
                    anchors.left: parent.left
                    anchors.leftMargin: GUISetting.line_margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40 * GUISetting.scale
                    text: row.entry.mTextID
                }
                RText {
                    anchors.left: idText.right
                    anchors.right: valueInput.left
                    anchors.rightMargin: GUISetting.line_margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.entry.mDesc
                }
                RInputNumber {
                    id: valueInput
                    objectName: "valueInput"
                    readonly property string modelText: row.entry.mTextValue
                    anchors.right: parent.right
                    anchors.rightMargin: GUISetting.line_margin
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200 * GUISetting.scale
                    minValue: -1048575
                    maxValue: 1048575
                    stepValue: 1
                    fixedN: 0
                    enabled: dialog.isIdle && row.entry.mIsPresent
                    textField.color: row.entry.mIsErr ? "#FF0000" : row.entry.mIsEdit ? "#24A7FF" : "#000000"

                    // Typed into since the model's text was shown.
                    property bool typed: false

                    function showModelText() {
                        value = modelText === "" ? 0 : Number(modelText)
                        textField.text = modelText
                        typed = false
                    }
                    onModelTextChanged: showModelText()
                    Component.onCompleted: showModelText()
                    onChangedText: typed = true
                    onChangedValue: {
                        // A row never read gets a value only when one is typed, not by focus alone.
                        if (modelText === "" && !typed) {
                            textField.text = ""
                            return
                        }
                        if (String(value) !== modelText)
                            row.entry.editValue(value)
                    }
                }
            }
        }

        Row {
            id: buttons
            parent: dialog.buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.line_margin

            RButton {
                objectName: "readControllerButton"
                width: 110 * GUISetting.scale
                height: GUISetting.btn_nor_height * 1.6
                text: qsTr("Read from<br>controller")
                enabled: dialog.isIdle
                onClick: dlgModel.onCommandReadFromController()
            }
            RButton {
                objectName: "writeControllerButton"
                width: 110 * GUISetting.scale
                height: GUISetting.btn_nor_height * 1.6
                text: qsTr("Write to<br>controller")
                enabled: dialog.isIdle
                onClick: dialog.runChecked(function() { dlgModel.onCommandWriteToController() })
            }
            RButton {
                objectName: "factoryResetButton"
                width: 110 * GUISetting.scale
                height: GUISetting.btn_nor_height * 1.6
                text: qsTr("Factory<br>reset")
                enabled: dialog.isIdle
                onClick: dialog.factoryReset()
            }
            RButton {
                objectName: "writeFileButton"
                width: 110 * GUISetting.scale
                height: GUISetting.btn_nor_height * 1.6
                text: qsTr("Write to<br>file")
                enabled: dialog.isIdle
                onClick: saveDialog.open()
            }
            RButton {
                objectName: "readFileButton"
                width: 110 * GUISetting.scale
                height: GUISetting.btn_nor_height * 1.6
                text: qsTr("Read from<br>file")
                enabled: dialog.isIdle
                onClick: openDialog.open()
            }
        }
    }
}
