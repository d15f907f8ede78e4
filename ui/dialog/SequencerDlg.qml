import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import QmlEnumDef 1.0
import SequencerDlgModel 1.0

// The sequence test: a list of steps sent again and again until the target number of cycles,
// the counters of the run, and the sequence files. The main window keeps it (doNotDestroy) and
// only shows and hides it, so a run goes on while it is hidden.
BaseSetupWindow {
    id: dialog
    objectName: "sequencerDlg"

    model: dlgModel
    property alias rows: rowModel
    property alias stepList: stepList
    property alias rowMenu: rowMenu
    property alias loadDialog: loadFileDialog
    property alias saveDialog: saveFileDialog
    // For the navigation panel: a run is running or paused.
    readonly property bool isRun: dlgModel.mRunState !== 0

    readonly property var typeLabels: ["Open", "Close", "Position(%)", "Custom", "Pressure(%)"]

    titleText: qsTr("Sequence Test")
    bodyWidth: 640 * GUISetting.scale
    bodyHeight: 546 * GUISetting.scale

    SequencerDlgModel { id: dlgModel }

    ListModel { id: rowModel }

    // The run button's action once access allows it (also after the change-access dialog).
    function commit() {
        dlgModel.onCommandRun()
    }

    // Run, Pause and Resume ask for local access first, as every command that moves the valve.
    function runPressed() {
        if (dlgModel.mAccessMode !== ValveEnumDef.ACCESS_LOCAL && !dlgModel.mIsRS232Test)
            openChangeAccessDlg()
        else
            commit()
    }

    function typeLabel(type) {
        return type >= 0 && type < typeLabels.length ? typeLabels[type] : ""
    }

    function edited() {
        dlgModel.onCommandSetIsEdit(true)
    }

    function insertRow(idx, itemType) {
        dlgModel.onCommandInsertItem(idx, itemType)
        edited()
    }

    function deleteRow(idx) {
        if (idx < 0 || idx >= rowModel.count)
            return
        var step = rowModel.get(idx).step
        rowModel.remove(idx)
        dlgModel.onDeletedItem(step)
        edited()
    }

    // The menu for a row, or for the empty space below the rows (inserting at the end).
    function openRowMenu(idx, forRow) {
        rowMenu.rowIndex = idx
        rowMenu.forRow = forRow
        rowMenu.popup()
    }

    function showTarget(value) {
        targetInput.value = value
        targetInput.setTextByValue(value)
    }

    Component.onCompleted: {
        showTarget(dlgModel.mTargetCycles)
        dlgModel.onCommandInsertItem(0, QmlEnumDef.SEQ_TYPE_CLOSE)
    }

    Connections {
        target: dlgModel
        function onSignalEventInsertedItem(idx, item) {
            rowModel.insert(idx, { "step": item })
        }
        function onSignalEventClearedItems() {
            rowModel.clear()
        }
        function onSignalEventChangedActualIndex(value) {
            if (value >= 0 && value < rowModel.count)
                stepList.positionViewAtIndex(value, ListView.Contain)
        }
        function onSignalEventChangedTargetCycles(value) {
            dialog.showTarget(value)
        }
    }

    // The five step kinds, inserted at the row's index plus offset.
    component InsertMenu: Menu {
        property int offset: 0

        MenuItem { text: "open"; onTriggered: dialog.insertRow(rowMenu.rowIndex + offset, QmlEnumDef.SEQ_TYPE_OPEN) }
        MenuItem { text: "close"; onTriggered: dialog.insertRow(rowMenu.rowIndex + offset, QmlEnumDef.SEQ_TYPE_CLOSE) }
        MenuItem {
            text: "position"
            onTriggered: dialog.insertRow(rowMenu.rowIndex + offset, QmlEnumDef.SEQ_TYPE_POSITION)
        }
        MenuItem {
            text: "pressure"
            onTriggered: dialog.insertRow(rowMenu.rowIndex + offset, QmlEnumDef.SEQ_TYPE_PRESSURE)
        }
        MenuItem {
            text: "custom"
            onTriggered: dialog.insertRow(rowMenu.rowIndex + offset, QmlEnumDef.SEQ_TYPE_CUSTOM)
        }
    }

    // A bold group title.
    component GroupTitle: RText {
        height: GUISetting.btn_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
    }

    // A label and its value.
    component ValueRow: Item {
        property alias label: labelText.text
        property alias value: valueText.text

        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height

        RText {
            id: labelText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.5
        }
        RText {
            id: valueText
            objectName: parent.objectName + "Value"
            anchors.left: labelText.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Menu {
        id: rowMenu
        objectName: "rowMenu"

        property int rowIndex: 0
        property bool forRow: true

        InsertMenu {
            objectName: "insertAboveMenu"
            title: "Insert row above"
        }
        InsertMenu {
            objectName: "insertBelowMenu"
            title: "Insert row below"
            offset: rowMenu.forRow ? 1 : 0
        }
        MenuItem {
            objectName: "deleteRowItem"
            text: "Delete row"
            enabled: rowMenu.forRow
            onTriggered: dialog.deleteRow(rowMenu.rowIndex)
        }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: setupArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin

            GroupTitle { text: qsTr("Setup") }
            Item {
                width: parent.width
                height: GUISetting.btn_nor_height

                RText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("target cycles")
                }
                RInputNumber {
                    id: targetInput
                    objectName: "targetCyclesInput"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width * 0.4
                    fixedN: 0
                    stepValue: 1
                    minValue: 0
                    maxValue: 2147483647
                    onChangedValue: {
                        if (value !== dlgModel.mTargetCycles) {
                            dlgModel.onCommandSetTargetCycles(Math.round(value))
                            dialog.edited()
                        }
                    }
                }
            }
        }

        Rectangle {
            id: listFrame
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: setupArea.bottom
            anchors.bottom: statusArea.top
            anchors.margins: GUISetting.line_margin
            border.color: "#E4E4E4"
            color: "#FFFFFF"

            // Right-click below the rows: insert at the end, so an emptied list can grow again.
            MouseArea {
                objectName: "listBackground"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: dialog.openRowMenu(rowModel.count, false)
            }

            ListView {
                id: stepList
                objectName: "stepList"
                anchors.fill: parent
                anchors.margins: 1
                clip: true
                model: rowModel
                spacing: 2

                delegate: Item {
                    id: row
                    objectName: "stepRow" + index

                    readonly property var step: model.step
                    readonly property int itemType: step ? step.mItemType : -1
                    readonly property bool isPercent: itemType === QmlEnumDef.SEQ_TYPE_POSITION
                                                      || itemType === QmlEnumDef.SEQ_TYPE_PRESSURE

                    width: stepList.width
                    height: GUISetting.btn_nor_height

                    function showValues() {
                        if (!step)
                            return
                        var pct = itemType === QmlEnumDef.SEQ_TYPE_PRESSURE ? step.mPressurePct : step.mPositionPct
                        pctInput.value = pct
                        pctInput.setTextByValue(pct)
                        commandInput.setTextByValue(step.mCommand)
                        delayInput.value = step.mDelayMSec
                        delayInput.setTextByValue(step.mDelayMSec)
                    }

                    Component.onCompleted: showValues()

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: dialog.openRowMenu(index, true)
                    }

                    Row {
                        anchors.fill: parent
                        anchors.leftMargin: GUISetting.line_margin / 2
                        spacing: GUISetting.line_margin / 2

                        Item {
                            width: GUISetting.on_indi_width
                            height: parent.height
                            RCircleIndicator {
                                objectName: "runningMark"
                                anchors.centerIn: parent
                                width: GUISetting.on_indi_width
                                height: GUISetting.on_indi_height
                                visible: row.step ? row.step.mIsRunnig : false
                                running: visible
                            }
                        }
                        RText {
                            objectName: "typeLabel"
                            width: 90 * GUISetting.scale
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: dialog.typeLabel(row.itemType)
                        }
                        Item {
                            width: 150 * GUISetting.scale
                            height: parent.height

                            RInputNumber {
                                id: pctInput
                                objectName: "percentInput"
                                anchors.fill: parent
                                visible: row.isPercent
                                fixedN: row.itemType === QmlEnumDef.SEQ_TYPE_PRESSURE ? 4 : 3
                                stepValue: 1
                                minValue: 0
                                maxValue: 100
                                onChangedValue: {
                                    if (!row.step)
                                        return
                                    if (row.itemType === QmlEnumDef.SEQ_TYPE_PRESSURE) {
                                        if (value === row.step.mPressurePct)
                                            return
                                        row.step.onCommandSetPressurePct(value)
                                    } else {
                                        if (value === row.step.mPositionPct)
                                            return
                                        row.step.onCommandSetPositionPct(value)
                                    }
                                    dialog.edited()
                                }
                            }
                            RInputText {
                                id: commandInput
                                objectName: "commandInput"
                                anchors.fill: parent
                                visible: row.itemType === QmlEnumDef.SEQ_TYPE_CUSTOM
                                onChangedValue: {
                                    if (row.step && value !== row.step.mCommand) {
                                        row.step.onCommandSetCommand(value)
                                        dialog.edited()
                                    }
                                }
                            }
                        }
                        RText {
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: "Duration(msec)"
                        }
                        RInputNumber {
                            id: delayInput
                            objectName: "delayInput"
                            width: 110 * GUISetting.scale
                            height: parent.height
                            fixedN: 0
                            stepValue: 100
                            minValue: 0
                            maxValue: 2147483647
                            onChangedValue: {
                                if (row.step && value !== row.step.mDelayMSec) {
                                    row.step.onCommandSetDelayMSec(Math.round(value))
                                    dialog.edited()
                                }
                            }
                        }
                        RText {
                            objectName: "counterText"
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: row.step ? row.step.mRcvCount + " / " + row.step.mSentCount : ""
                        }
                    }
                }
            }
        }

        Column {
            id: statusArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin

            GroupTitle { text: qsTr("Status") }
            Item {
                width: parent.width
                height: GUISetting.btn_nor_height

                ValueRow {
                    objectName: "totalActualCycles"
                    anchors.left: parent.left
                    anchors.right: resetButton.left
                    label: qsTr("total actual cycles")
                    value: String(dlgModel.mTotalActualCycles)
                }
                RButton {
                    id: resetButton
                    objectName: "resetButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 100 * GUISetting.scale
                    text: qsTr("Reset")
                    onClick: dlgModel.onCommandResetTotalCycles()
                }
            }
            ValueRow {
                objectName: "actualCycles"
                label: qsTr("actual cycles")
                value: String(dlgModel.mActualCycles)
            }
            ValueRow {
                objectName: "actualIndex"
                label: qsTr("actual index")
                value: String(dlgModel.mActualIndex)
            }
        }

        Row {
            id: buttonRow
            parent: dialog.buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.line_margin / 2

            RButton {
                objectName: "saveButton"
                width: 120 * GUISetting.scale
                text: qsTr("Save to file")
                onClick: saveFileDialog.open()
            }
            RButton {
                objectName: "loadButton"
                width: 120 * GUISetting.scale
                text: qsTr("Load from file")
                onClick: loadFileDialog.open()
            }
            RButton {
                objectName: "runButton"
                width: 100 * GUISetting.scale
                text: dlgModel.mRunState === 1 ? qsTr("Pause") : dlgModel.mRunState === 2 ? qsTr("Resume") : qsTr("Run")
                bgColor: "#24A7FF"
                textColor: "#FFFFFF"
                onClick: dialog.runPressed()
            }
            RButton {
                objectName: "stopButton"
                width: 100 * GUISetting.scale
                text: qsTr("Stop")
                onClick: dlgModel.onCommandStop()
            }
        }
    }

    FileDialog {
        id: loadFileDialog
        title: qsTr("Load from file")
        nameFilters: ["Text files (*.txt)"]
        selectExisting: true
        onAccepted: dlgModel.onCommandLoad(String(fileUrl))
    }

    FileDialog {
        id: saveFileDialog
        title: qsTr("Save to file")
        nameFilters: ["Text files (*.txt)"]
        defaultSuffix: "txt"
        selectExisting: false
        onAccepted: dlgModel.onCommandSaveSeqTestList(String(fileUrl))
    }
}
