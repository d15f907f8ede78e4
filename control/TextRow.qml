import QtQuick 2.12
import GUISetting 1.0

// A labelled text field of a setup dialog: red while its value is flagged, edited() as the
// user types, finished() when the user leaves the field or confirms it.
SetupRow {
    id: row

    property alias text: input.textField.text
    property alias field: input

    signal finished()

    RInputText {
        id: input
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        textField.color: row.isError ? "#FF0000" : "#000000"
        onChangedText: row.edited()
        onChangedValue: row.finished()
    }
}
