import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

RPopup {
    id: dialog
    objectName: "noticeDlg"

    property string msg: ""

    signal signalConfirm()

    contentWidth: 450 * GUISetting.scale
    contentHeight: 220 * GUISetting.scale

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: "Notice"
            enableCloseBtn: false
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            color: "#FFFFFF"

            RText {
                objectName: "contentText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: okButton.top
                anchors.margins: GUISetting.margin
                text: dialog.msg
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                verticalAlignment: Text.AlignVCenter
                color: "#24292E"
            }
            RButton {
                id: okButton
                objectName: "okButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: GUISetting.margin
                width: 120 * GUISetting.scale
                height: GUISetting.popup_btnbox_btn_height
                text: "OK"
                bgColor: "#24A7FF"
                textColor: "#FFFFFF"
                onClick: {
                    dialog.signalConfirm()
                    dialog.close()
                }
            }
        }
    }
}
