import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// Asked when a setup dialog is closed while its job is still running.
RPopup {
    id: dialog
    objectName: "progressConfirmDlg"

    property var caller: null

    contentWidth: 450 * GUISetting.scale
    contentHeight: 230 * GUISetting.scale

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: ""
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
                anchors.top: parent.top
                anchors.topMargin: GUISetting.margin
                width: 48 * GUISetting.scale
                height: width
                source: "/image/icon-warning.png"
                fillMode: Image.PreserveAspectFit
            }
            RText {
                objectName: "contentText"
                anchors.left: icon.right
                anchors.leftMargin: GUISetting.margin
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.margin
                anchors.verticalCenter: icon.verticalCenter
                text: "Data processing is in progress!<br>Do you really want to close it?"
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                color: "#24292E"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: GUISetting.margin
                spacing: GUISetting.margin

                RButton {
                    objectName: "yesButton"
                    width: 120 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "Yes"
                    onClick: {
                        var caller = dialog.caller
                        dialog.close()
                        if (caller)
                            caller.setClose(true)
                    }
                }
                RButton {
                    objectName: "backButton"
                    width: 120 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "back"
                    bgColor: "#24A7FF"
                    textColor: "#FFFFFF"
                    onClick: dialog.close()
                }
            }
        }
    }
}
