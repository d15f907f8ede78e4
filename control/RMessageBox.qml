import QtQuick 2.12
import GUISetting 1.0

RPopup {
    id: dialog
    objectName: "messageBox"

    property string titleText: "Message box"
    property string contentText: "Message box content"
    property alias msgIcon: icon

    contentWidth: 500 * GUISetting.scale
    // As tall as its text needs: nothing of it runs over the page below.
    contentHeight: Math.max(200 * GUISetting.scale, titleBar.height + textItem.implicitHeight + GUISetting.margin * 2)

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: dialog.titleText
            onClickClose: dialog.close()
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            color: "#FFFFFF"

            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.margin
                anchors.verticalCenter: parent.verticalCenter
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
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.contentText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: "#24292E"
            }
        }
    }
}
