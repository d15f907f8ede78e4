import QtQuick 2.12
import GUISetting 1.0

RPopup {
    id: dialog

    property string contentText: "Message box content"
    property string btnText: "Confirm"

    signal confirm()

    contentWidth: 400 * GUISetting.scale
    contentHeight: 170 * GUISetting.scale

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"

        RText {
            objectName: "contentText"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: confirmButton.top
            anchors.margins: GUISetting.margin
            text: dialog.contentText
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
            color: "#24292E"
        }

        RButton {
            id: confirmButton
            objectName: "confirmButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GUISetting.margin
            width: 120 * GUISetting.scale
            height: GUISetting.popup_btnbox_btn_height
            text: dialog.btnText
            bgColor: "#24A7FF"
            textColor: "#FFFFFF"
            onClick: {
                dialog.confirm()
                dialog.close()
            }
        }
    }
}
