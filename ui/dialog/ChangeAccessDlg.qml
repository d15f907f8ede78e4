import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import ChangeAccessDlgModel 1.0

// Offers to switch the valve to local access before a write; reports the outcome to
// caller.onResultChangeAccess(value). model performs the switch ("LOCAL mode" stays
// disabled without one).
RPopup {
    id: dialog
    objectName: "changeAccessDlg"

    property var caller: null
    property QtObject model: ChangeAccessDlgModel {}

    contentWidth: 450 * GUISetting.scale
    contentHeight: 270 * GUISetting.scale

    function report(value) {
        var caller = dialog.caller
        dialog.close()
        if (caller)
            caller.onResultChangeAccess(value)
    }

    Connections {
        target: dialog.model
        ignoreUnknownSignals: true
        function onSignalEventResult(value) {
            dialog.report(value)
        }
    }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: "Change access mode"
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
                text: "Wrong access mode [REMOTE]!<br>Change to 'LOCAL'mode to continue."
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
                    objectName: "localModeButton"
                    width: 140 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "LOCAL mode"
                    bgColor: "#24A7FF"
                    textColor: "#FFFFFF"
                    enabled: dialog.model !== null && dialog.model.mProgress === 100
                    onClick: dialog.model.onCommandChangeLocalMode()
                }
                RButton {
                    objectName: "ignoreButton"
                    width: 140 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "Ignore"
                    onClick: dialog.report(true)
                }
            }
        }
    }
}
