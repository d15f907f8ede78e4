import QtQuick 2.12
import GUISetting 1.0

// A labelled choice of a setup dialog: red while its value is flagged, edited() when the user
// picks an entry. Disable the row to disable its choice.
SetupRow {
    id: row

    property alias choices: combo.model
    property alias currentIndex: combo.currentIndex
    property alias combo: combo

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
