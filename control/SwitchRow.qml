import QtQuick 2.12
import GUISetting 1.0

// A labelled on/off switch of a setup dialog: its frame red while its value is flagged,
// edited() when the user turns it.
SetupRow {
    id: row

    property alias checked: box.isSelect
    property alias box: box

    RSwitch {
        id: box
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.55 - GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        border.color: row.isError ? "#FF0000" : "#24A7FF"
        onSignalEventSelected: {
            isSelect = !isSelect
            row.edited()
        }
    }
}
