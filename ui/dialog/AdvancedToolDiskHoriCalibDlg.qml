import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import AdvancedToolDiskHoriCalibDlgModel 1.0

// The valve's sync offset: read, written in a parameter write, and set from the disk's
// current position; moving the disk and restarting the valve.
BaseSetupWindow {
    id: dialog
    objectName: "advancedToolDiskHoriCalibDlg"

    model: dlgModel
    readonly property bool ready: progress === 100

    titleText: qsTr("Disk horizental calibration")
    bodyWidth: 460 * GUISetting.scale
    bodyHeight: 300 * GUISetting.scale

    AdvancedToolDiskHoriCalibDlgModel { id: dlgModel }

    function applySyncOffset() {
        syncOffset.field.commit()
        var value = Math.round(syncOffset.field.value)
        dialog.runChecked(function() { dlgModel.onCommandSetSyncOffset(value) })
    }

    function calibrate() {
        dialog.runChecked(function() {
            var value = dlgModel.mCurrSyncOffset - dlgModel.mCurrPos
            syncOffset.showValue(value)
            dlgModel.onCommandSetSyncOffset(value)
        })
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { position.showValue(dlgModel.mCurrPos) }
    }

    Connections {
        target: position.field
        function onChangedValue(value) {
            var target = Math.round(value)
            // A refused position leaves the field at the valve's.
            dialog.runChecked(function() {
                if (!dlgModel.onCommandPosition(target))
                    position.showValue(dlgModel.mCurrPos)
            })
        }
    }

    SetupBody {
        parent: dialog.contentBody

        RGroupTitle { text: qsTr("Sync offset") }
        RLabelValueRow {
            objectName: "currSyncOffset"
            width: parent.width
            label: qsTr("Current syncoffset : ")
            value: String(dlgModel.mCurrSyncOffset)
        }
        NumberRow {
            id: syncOffset
            objectName: "syncOffsetField"
            label: qsTr("sync offset")
            enabled: dialog.ready
            applied: dlgModel.mCurrSyncOffset
            field.stepValue: 1
            field.fixedN: 0
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: GUISetting.line_margin
            spacing: GUISetting.line_margin
            RApplyButton {
                objectName: "applyButton"
                enabled: dialog.ready
                onClick: dialog.applySyncOffset()
            }
            RButton {
                objectName: "rebootButton"
                width: 120 * GUISetting.scale
                text: qsTr("Reboot")
                enabled: dialog.ready
                onClick: dialog.runChecked(function() { dlgModel.onCommandReboot() })
            }
        }

        RGroupTitle { text: qsTr("Adjustment position") }
        RLabelValueRow {
            objectName: "currPos"
            width: parent.width
            label: qsTr("Current position : ")
            value: String(dlgModel.mCurrPos)
        }
        NumberRow {
            id: position
            objectName: "positionField"
            label: qsTr("position")
            enabled: dialog.ready
            field.stepValue: 1
            field.fixedN: 0
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: GUISetting.line_margin
            RButton {
                objectName: "calibrationButton"
                width: 120 * GUISetting.scale
                text: qsTr("Calibration")
                enabled: dialog.ready
                onClick: dialog.calibrate()
            }
        }
    }
}
