import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One line of a field-bus status dialog: a label and the value's text, red while flagged.
SetupRow {
    id: item

    property alias value: valueText.text

    labelItem.width: width * 0.5
    labelItem.textFormat: Text.AutoText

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
