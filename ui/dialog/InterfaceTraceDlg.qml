import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import InterfaceTraceDlgModel 1.0

// The interface trace: records the valve's trace lines, holds, clears, orders and searches the
// rows, and saves them to or opens them from a trace file. The view keeps the newest
// mMaxRowCnt rows; each row carries its index in the model, which the search reports.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceTraceDlg"

    property alias model: dlgModel
    property alias rows: rowModel
    property alias saveDialog: saveFileDialog
    property alias loadDialog: loadFileDialog

    titleText: qsTr("Interface trace")
    bodyWidth: 860 * GUISetting.scale
    bodyHeight: 560 * GUISetting.scale

    // The model shows no step of its own: only its error text reaches the status bar.
    errMsg: dlgModel.mErrMsg
    access: dlgModel.mAccessMode

    InterfaceTraceDlgModel {
        id: dlgModel
        onSignalEventClear: rowModel.clear()
        onSignalEventReceived: dialog.addRow(insertRowIdx, localTime, interval, receivedData, transmittedData)
        onSignalEventChangedFoundIdx: dialog.showFound()
        // The rows were sent again while the old order still held: turn them round.
        onSignalEventChangedSortMode: dialog.reverseRows()
    }

    ListModel { id: rowModel }

    // Newest first in order 0, newest last in order 1; the oldest row leaves beyond the limit.
    function addRow(rowIdx, localTime, interval, received, transmitted) {
        var row = { "rowIdx": rowIdx, "localTime": localTime, "interval": interval,
                    "received": received, "transmitted": transmitted }
        var top = dlgModel.mSortMode === 0
        if (top)
            rowModel.insert(0, row)
        else
            rowModel.append(row)
        if (rowModel.count > dlgModel.mMaxRowCnt)
            rowModel.remove(top ? rowModel.count - 1 : 0)
    }

    function reverseRows() {
        for (var i = 0; i < rowModel.count - 1; ++i)
            rowModel.move(rowModel.count - 1, i, 1)
    }

    function viewIndexOf(rowIdx) {
        for (var i = 0; i < rowModel.count; ++i) {
            if (rowModel.get(i).rowIdx === rowIdx)
                return i
        }
        return -1
    }

    function showFound() {
        var i = viewIndexOf(dlgModel.mFoundIdx)
        if (i >= 0)
            rowList.positionViewAtIndex(i, ListView.Center)
    }

    component BarButton: RButton {
        width: 90 * GUISetting.scale
        height: GUISetting.btn_nor_height
    }

    component Cell: RText {
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: bars
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.line_margin

            RGroupTitle { text: qsTr("data acquisition") }
            Row {
                spacing: GUISetting.line_margin
                BarButton {
                    objectName: "recordButton"
                    text: qsTr("Record")
                    textColor: dlgModel.mIsRecord ? "#24A7FF" : "#000000"
                    onClick: dlgModel.onCmdRecord(!dlgModel.mIsRecord)
                }
                BarButton {
                    objectName: "holdButton"
                    text: qsTr("Hold")
                    textColor: dlgModel.mIsHold ? "#24A7FF" : "#000000"
                    onClick: dlgModel.onCmdHold(!dlgModel.mIsHold)
                }
                BarButton {
                    objectName: "clearButton"
                    text: qsTr("Clear")
                    onClick: dlgModel.onCmdClear()
                }
                RText {
                    objectName: "recordTime"
                    height: GUISetting.btn_nor_height
                    verticalAlignment: Text.AlignVCenter
                    text: dlgModel.mRecordTime
                }
                RComboBox {
                    objectName: "sortCombo"
                    width: 180 * GUISetting.scale
                    model: [qsTr("Appened to Top"), qsTr("Append to Bottom")]
                    currentIndex: dlgModel.mSortMode
                    onActivated: dlgModel.onCmdSetSortMode(index)
                }
            }

            RGroupTitle { text: qsTr("Trace data") }
            Row {
                spacing: GUISetting.line_margin
                RInputText {
                    id: searchInput
                    objectName: "searchInput"
                    width: 220 * GUISetting.scale
                    onEnterClicked: dlgModel.onCmdSearch(dlgModel.mSortMode, textField.text)
                }
                BarButton {
                    objectName: "searchButton"
                    text: qsTr("Search")
                    onClick: dlgModel.onCmdSearch(dlgModel.mSortMode, searchInput.textField.text)
                }
                BarButton {
                    objectName: "preButton"
                    text: qsTr("Pre")
                    onClick: dlgModel.onCmdSearchPre(dlgModel.mSortMode, searchInput.textField.text)
                }
                BarButton {
                    objectName: "nextButton"
                    text: qsTr("Next")
                    onClick: dlgModel.onCmdSearchNext(dlgModel.mSortMode, searchInput.textField.text)
                }
                RText {
                    objectName: "totalCount"
                    height: GUISetting.btn_nor_height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("total count : ") + dlgModel.mTotalCount
                }
                BarButton {
                    objectName: "openButton"
                    text: qsTr("Open")
                    onClick: loadFileDialog.open()
                }
                BarButton {
                    objectName: "saveButton"
                    text: qsTr("Save")
                    onClick: saveFileDialog.open()
                }
            }

            Row {
                id: header
                width: parent.width
                height: GUISetting.btn_nor_height
                Cell { width: header.width * 0.2; isBold: true; text: qsTr("local time") }
                Cell { width: header.width * 0.15; isBold: true; text: qsTr("interval(msec)") }
                Cell { width: header.width * 0.325; isBold: true; text: qsTr("received data") }
                Cell { width: header.width * 0.325; isBold: true; text: qsTr("transmitted data") }
            }
        }

        ListView {
            id: rowList
            objectName: "rowList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bars.bottom
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            clip: true
            model: rowModel
            ScrollBar.vertical: ScrollBar { }

            delegate: Rectangle {
                width: rowList.width
                height: GUISetting.btn_nor_height
                color: model.rowIdx === dlgModel.mFoundIdx ? "#FFE08A" : "transparent"
                Row {
                    anchors.fill: parent
                    Cell { width: parent.width * 0.2; text: model.localTime }
                    Cell { width: parent.width * 0.15; text: model.interval }
                    Cell { width: parent.width * 0.325; text: model.received }
                    Cell { width: parent.width * 0.325; text: model.transmitted }
                }
            }
        }
    }

    FileDialog {
        id: loadFileDialog
        title: qsTr("Load from file")
        nameFilters: ["Text files (*.txt)"]
        selectExisting: true
        onAccepted: dlgModel.onCmdOpenFile(String(fileUrl))
    }

    FileDialog {
        id: saveFileDialog
        title: qsTr("Save to file")
        nameFilters: ["Text files (*.txt)"]
        defaultSuffix: "txt"
        selectExisting: false
        onAccepted: dlgModel.onCmdSaveFile(String(fileUrl))
    }
}
