import QtQuick 2.12
import GUISetting 1.0

// A labelled on/off switch of a setup dialog: its frame red while its value is flagged,
// edited() when the user turns it.
Item {
    id: row

    property alias label: labelText.text
    property alias checked: box.isSelect
    property alias box: box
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
