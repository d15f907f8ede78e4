import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import PressureCtrlLearnParamDlgModel 1.0

// The valve's learned data set as a list and a curve: read from the valve or a file, saved to a
// file, written back into the valve, reset.
BaseSetupWindow {
    id: dialog
    objectName: "pressureCtrlLearnParamDlg"

    model: dlgModel
    property alias graph: paramGraph
    readonly property bool isIdle: progress === 100

    titleText: qsTr("Learn parameters")
    bodyWidth: 820 * GUISetting.scale
    bodyHeight: 426 * GUISetting.scale

    PressureCtrlLearnParamDlgModel { id: dlgModel }

    // The curve points of openings 0 to 100 %.
    function curvePoints() {
        var values = []
        for (var i = 0; i <= 100; ++i)
            values.push(dlgModel.onCommandGetParamItem(i).mPoint)
        return values
    }

    function timeConstantText(value) {
        return value > -1 ? qsTr("time-constant : ") + value.toFixed(2) + qsTr(" s") : ""
    }

    Connections {
        target: dlgModel
        function onSignalEventProcIdx(idx) {
            paramList.positionViewAtIndex(idx, ListView.Center)
            if (idx === 0)
                paramGraph.clear()
            else if (idx === 100)
                paramGraph.draw(dialog.curvePoints())
        }
        // Entries may come in any order from a file: the finished table is drawn once more.
        function onSignalEventChangedProgress(value) {
            if (value === 100)
                paramGraph.draw(dialog.curvePoints())
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "saveFileDialog"
        title: qsTr("Write learn-param as")
        selectExisting: false
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dlgModel.onCommandWriteToLocalFile(String(saveDialog.fileUrl))
    }

    FileDialog {
        id: openDialog
        objectName: "openFileDialog"
        title: qsTr("Read learn-param from file")
        selectExisting: true
        nameFilters: [qsTr("Text files (*.txt)")]
        onAccepted: dlgModel.onCommandReadFromFile(String(openDialog.fileUrl))
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Rectangle {
            id: listFrame
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: timeConstant.top
            anchors.margins: GUISetting.margin
            width: 170 * GUISetting.scale
            border.color: "#D0D0D0"

            ListView {
                id: paramList
                objectName: "paramList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                model: dlgModel.onCommandItemCount()
                delegate: RText {
                    property QtObject entry: dlgModel.onCommandGetParamItem(index)
                    objectName: "paramRow" + index
                    width: paramList.width
                    height: GUISetting.keyvalue_nor_height * 0.8
                    leftPadding: GUISetting.line_margin / 2
                    verticalAlignment: Text.AlignVCenter
                    text: entry.mIsPresent ? entry.mValueText : ""
                    // Entries that hold no valid learned value are marked.
                    color: entry.mErr ? "#FF0000" : "#000000"
                    opacity: dialog.isIdle ? 1.0 : 0.3
                }
            }
        }

        RText {
            id: timeConstant
            objectName: "timeConstantText"
            anchors.left: listFrame.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GUISetting.line_margin
            height: GUISetting.keyvalue_nor_height
            verticalAlignment: Text.AlignVCenter
            text: dialog.timeConstantText(dlgModel.mTimeConstant)
        }

        PressureCtrlParamGraph {
            id: paramGraph
            anchors.left: listFrame.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.margin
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
                width: 150 * GUISetting.scale
                text: qsTr("Read from controller")
                enabled: dialog.isIdle
                onClick: dlgModel.onCommandReadFromController()
            }
            RButton {
                objectName: "readFileButton"
                width: 130 * GUISetting.scale
                text: qsTr("Read from file")
                enabled: dialog.isIdle
                onClick: openDialog.open()
            }
            RButton {
                objectName: "writeFileButton"
                width: 130 * GUISetting.scale
                text: qsTr("Write to file")
                enabled: dialog.isIdle && dlgModel.mIsControllerData
                onClick: saveDialog.open()
            }
            RButton {
                objectName: "writeControllerButton"
                width: 150 * GUISetting.scale
                text: qsTr("Write to controller")
                enabled: dialog.isIdle && dlgModel.mIsFileData
                onClick: dialog.runChecked(function() { dlgModel.onCommandWriteToController() })
            }
            RButton {
                objectName: "resetButton"
                width: 100 * GUISetting.scale
                text: qsTr("Reset")
                enabled: dialog.isIdle
                onClick: dialog.runChecked(function() { dlgModel.onCommandWriteReset() })
            }
        }
    }
}
