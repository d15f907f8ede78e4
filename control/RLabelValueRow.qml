import QtQuick 2.12
import GUISetting 1.0

// A labelled value: the label on the left, the value on the right, red while isError.
Item {
    id: control

    property alias label: labelText.text
    property alias value: valueText.text
    property bool isError: false
    property alias valueColor: valueText.color

    implicitWidth: 300 * GUISetting.scale
    height: GUISetting.btn_nor_height

    RText {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: valueText.left
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        color: "#24292E"
    }
    RText {
        id: valueText
        objectName: control.objectName === "" ? "" : control.objectName + "Value"
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        isBold: true
        color: control.isError ? "#FF0000" : "#000000"
    }
}
