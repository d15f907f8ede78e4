import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// The body of a setup window: a panel over the window's body whose rows stand in a column
// from its top (column, for the rows' height).
RPanel {
    default property alias rows: column.data
    property alias column: column
    property alias spacing: column.spacing
    property real sideMargin: 0

    anchors.fill: parent

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: GUISetting.line_margin
        anchors.leftMargin: sideMargin
        anchors.rightMargin: sideMargin
        spacing: 2
    }
}
