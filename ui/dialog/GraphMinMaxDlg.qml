import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// Lower and upper end of the live pressure chart, in the display unit.
BaseSetupWindow {
    id: dialog
    objectName: "graphMinMaxDlg"

    property real minPressureChart: 0
    property real maxPressureChart: 1
    property int pressureFixedN: 0
    property string strUnit: "torr"

    signal signalChangedMinMax(real min, real max)

    isModal: false
    titleText: qsTr("Pressure graph settings(scale)")
    bodyWidth: 400 * GUISetting.scale
    bodyHeight: 200 * GUISetting.scale

    function onCommandApply() {
        var min = Number(minInput.textField.text)
        var max = Number(maxInput.textField.text)
        if (!isFinite(min) || !isFinite(max) || !(min < max)) {
            showErrMessage(qsTr("Too big min value."))
            return false
        }
        dialog.signalChangedMinMax(min, max)
        dialog.close()
        return true
    }

    Component.onCompleted: {
        minInput.setTextByValue(minPressureChart)
        maxInput.setTextByValue(maxPressureChart)
    }

    Rectangle {
        parent: dialog.contentBody
        anchors.fill: parent
        color: "#FFFFFF"

        RText {
            id: section
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: GUISetting.margin
            isBold: true
            color: "#24292E"
            text: qsTr("Min/Max")
        }
        Grid {
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.margin
            anchors.top: section.bottom
            anchors.topMargin: GUISetting.line_margin
            columns: 3
            rowSpacing: GUISetting.line_margin
            columnSpacing: GUISetting.line_margin
            verticalItemAlignment: Grid.AlignVCenter

            RText { text: qsTr("Min"); color: "#24292E" }
            RInputNumber {
                id: minInput
                objectName: "minInput"
                width: 180 * GUISetting.scale
                fixedN: dialog.pressureFixedN
            }
            RText { text: dialog.strUnit; color: "#24292E" }
            RText { text: qsTr("Max"); color: "#24292E" }
            RInputNumber {
                id: maxInput
                objectName: "maxInput"
                width: 180 * GUISetting.scale
                fixedN: dialog.pressureFixedN
            }
            RText { text: dialog.strUnit; color: "#24292E" }
        }
        RButton {
            objectName: "applyButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.margin
            width: 120 * GUISetting.scale
            text: qsTr("Apply")
            bgColor: "#24A7FF"
            textColor: "#FFFFFF"
            onClick: dialog.onCommandApply()
        }
    }
}
