import QtQuick 2.12
import GUISetting 1.0

// The body of a message box: white and framed under a title bar, so that it stands apart from
// the page under it.
Rectangle {
    id: frame

    property alias title: titleBar.title
    property alias titleBar: titleBar
    // The title bar's close button: off unless the box may be closed from its title.
    property alias closable: titleBar.enableCloseBtn

    signal closeClicked()

    color: "#FFFFFF"
    border.color: "#24292e"
    border.width: 1

    RPopupTilte {
        id: titleBar
        objectName: "titleBar"
        enableCloseBtn: false
        onClickClose: frame.closeClicked()
    }
}
