import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveCycleCounterDlgModel 1.0

// The valve's four motion counters, read over and over; the two resettable ones with "Reset".
BaseSetupWindow {
    id: dialog
    objectName: "valveCycleCounterDlg"

    model: dlgModel

    titleText: qsTr("Valve cycle counter")
    bodyWidth: 460 * GUISetting.scale
    bodyHeight: 260 * GUISetting.scale

    // A reset goes out in any access mode: the valve arbitrates it and its refusal is shown.
    access: ValveEnumDef.ACCESS_LOCAL

    ValveCycleCounterDlgModel { id: dlgModel }

    // One group: its title, the resettable count with "Reset", the total below.
    component CounterGroup: Column {
        id: group
        property alias title: groupTitle.text
        property alias countLabel: countRow.label
        property alias totalLabel: totalRow.label
        property var count: 0
        property var total: 0
        property bool countError: false
        property bool totalError: false
        property string resetName: ""

        signal reset()

        width: parent ? parent.width : 0
        spacing: 0

        RText {
            id: groupTitle
            leftPadding: GUISetting.line_margin
            height: GUISetting.btn_nor_height
            verticalAlignment: Text.AlignVCenter
            isBold: true
        }
        Item {
            width: parent.width
            height: GUISetting.btn_nor_height
            RLabelValueRow {
                id: countRow
                anchors.left: parent.left
                anchors.right: resetButton.left
                value: String(group.count)
                isError: group.countError
            }
            RButton {
                id: resetButton
                objectName: group.resetName
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                width: 90 * GUISetting.scale
                text: qsTr("Reset")
                onClick: group.reset()
            }
        }
        RLabelValueRow {
            id: totalRow
            width: parent.width - 90 * GUISetting.scale - GUISetting.line_margin
            value: String(group.total)
            isError: group.totalError
        }
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.line_margin

        CounterGroup {
            objectName: "controlCycles"
            title: qsTr("Control cycles")
            countLabel: qsTr("control cycles")
            totalLabel: qsTr("total control cycles ( not resettable)")
            count: dlgModel.mControlCycles
            total: dlgModel.mTotalControlCycles
            countError: dlgModel.mErrControlCycles
            totalError: dlgModel.mErrTotalControlCycles
            resetName: "controlResetButton"
            onReset: dialog.runChecked(function() { dlgModel.onCommandControlCycleReset() })
        }
        CounterGroup {
            objectName: "isolationCycles"
            title: qsTr("Isolation cycles")
            countLabel: qsTr("isolation cycles")
            totalLabel: qsTr("total isolation cycles ( not resettable)")
            count: dlgModel.mIsolationCycles
            total: dlgModel.mTotalIsolationCycles
            countError: dlgModel.mErrIsolationCycles
            totalError: dlgModel.mErrTotalIsolationCycles
            resetName: "isolationResetButton"
            onReset: dialog.runChecked(function() { dlgModel.onCommandIsolationCycleReset() })
        }
    }
}
