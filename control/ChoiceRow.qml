import QtQuick 2.12
import GUISetting 1.0

// A labelled choice of a setup dialog: red while its value is flagged, edited() when the user
// picks an entry. Disable the row to disable its choice.
Item {
    id: row

    property alias label: labelText.text
    property alias choices: combo.model
    property alias currentIndex: combo.currentIndex
    property alias combo: combo
    property alias labelItem: labelText
    property bool isError: false

    signal edited()

    width: parent ? parent.width : 0
    height: GUISetting.btn_nor_height

    RText {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        textFormat: Text.StyledText
    }
    RComboBox {
        id: combo
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        textColor: row.isError ? "#FF0000" : "#000000"
        onActivated: row.edited()
    }
}
