import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One line of a field-bus status dialog: a label and the value's text, red while flagged.
Item {
    id: item

    property alias label: labelText.text
    property alias value: valueText.text
    property bool isError: false

    width: parent ? parent.width : 0
    height: GUISetting.btn_nor_height

    RText {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.5
    }
    RText {
        id: valueText
        objectName: "valueText"
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        color: item.isError ? "#FF0000" : "#24292E"
    }
}
