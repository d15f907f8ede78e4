import QtQuick 2.12
import GUISetting 1.0

// The body of a message box: white and framed under a title bar, so that it stands apart from
// the page under it.
Rectangle {
    id: frame

    property alias title: titleBar.title
    property alias titleBar: titleBar

    color: "#FFFFFF"
    border.color: "#24292e"
    border.width: 1

    RPopupTilte {
        id: titleBar
        objectName: "titleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        enableCloseBtn: false
    }
}
