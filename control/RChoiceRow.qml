import QtQuick 2.12
import GUISetting 1.0

// A labelled choice of a setup dialog; its text turns red while isError is set (a read-back
// that differs from what was written). edited() follows each choice the user makes.
Item {
    id: row

    property alias label: labelText.text
    property alias choices: combo.model
    property alias currentIndex: combo.currentIndex
    property alias combo: combo
    property bool isError: false
    property bool editable: true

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
        enabled: row.editable
        textColor: row.isError ? "#FF0000" : "#000000"
        onActivated: row.edited()
    }
}
