import QtQuick 2.12
import GUISetting 1.0

// A message: an icon and a text under a title bar that closes it. A box that asks a question
// puts its answers' buttons in a row at the bottom (buttons) and its icon at the top.
RPopup {
    id: dialog
    objectName: "messageBox"

    property string titleText: "Message box"
    property string contentText: "Message box content"
    property alias msgIcon: icon
    property alias textFormat: textItem.textFormat
    property alias buttons: buttonRow.data
    readonly property bool asks: buttonRow.children.length > 0

    contentWidth: 500 * GUISetting.scale
    // As tall as its text needs: nothing of it runs over the page below.
    contentHeight: Math.max(200 * GUISetting.scale, frame.titleBar.height + textItem.implicitHeight + GUISetting.margin * 2)

    RMessageFrame {
        id: frame
        anchors.fill: parent
        border.width: 0
        title: dialog.titleText
        closable: true
        onCloseClicked: dialog.close()

        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: frame.titleBar.bottom
            anchors.bottom: parent.bottom

            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.margin
                anchors.top: dialog.asks ? parent.top : undefined
                anchors.topMargin: GUISetting.margin
                anchors.verticalCenter: dialog.asks ? undefined : parent.verticalCenter
                width: 48 * GUISetting.scale
                height: width
                fillMode: Image.PreserveAspectFit
                source: "/image/icon-info.png"
            }
            RText {
                id: textItem
                objectName: "contentText"
                anchors.left: icon.right
                anchors.leftMargin: GUISetting.margin
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.margin
                anchors.verticalCenter: icon.verticalCenter
                text: dialog.contentText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: "#24292E"
            }
            Row {
                id: buttonRow
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: GUISetting.margin
                spacing: GUISetting.margin
            }
        }
    }
}
