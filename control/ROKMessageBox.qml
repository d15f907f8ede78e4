import QtQuick 2.12
import GUISetting 1.0

// Yes/no question: result(true) from the OK button, result(false) from the No button.
RPopup {
    id: dialog

    property string titleText: "Message box"
    property string contentText: "Message box content"
    property string okText: "Ok"
    property string noText: "No"

    signal result(bool bOk)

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
            anchors.bottom: buttons.top
            anchors.margins: GUISetting.margin
            text: dialog.contentText
            lineHeight: 2
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            verticalAlignment: Text.AlignVCenter
            color: "#24292E"
        }

        Row {
            id: buttons
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GUISetting.margin
            spacing: GUISetting.margin

            RButton {
                objectName: "okButton"
                width: 120 * GUISetting.scale
                height: GUISetting.popup_btnbox_btn_height
                text: dialog.okText
                bgColor: "#24A7FF"
                textColor: "#FFFFFF"
                onClick: {
                    dialog.result(true)
                    dialog.close()
                }
            }
            RButton {
                objectName: "noButton"
                width: 120 * GUISetting.scale
                height: GUISetting.popup_btnbox_btn_height
                text: dialog.noText
                onClick: {
                    dialog.result(false)
                    dialog.close()
                }
            }
        }
    }
}
