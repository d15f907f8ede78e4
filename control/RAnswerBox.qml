import QtQuick 2.12
import GUISetting 1.0

// A framed text over a row of answers (buttons), as tall as its text needs.
RPopup {
    id: dialog

    property string titleText: "Message box"
    property string contentText: "Message box content"
    property alias frame: frame
    property alias textItem: textItem
    property alias buttons: buttonRow.data

    contentWidth: 400 * GUISetting.scale
    // As tall as its text needs: nothing of it runs over the page below.
    contentHeight: Math.max(170 * GUISetting.scale, frame.titleBar.height + textItem.implicitHeight + GUISetting.margin * 3 +
                                                    GUISetting.popup_btnbox_btn_height)

    RMessageFrame {
        id: frame
        anchors.fill: parent
        title: dialog.titleText

        RText {
            id: textItem
            objectName: "contentText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: frame.titleBar.bottom
            anchors.bottom: buttonRow.top
            anchors.margins: GUISetting.margin
            text: dialog.contentText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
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
