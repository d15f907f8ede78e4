import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import AccessCode 1.0

// PIN dialog before a protected action: result(true) once, on the right code; a wrong
// code keeps the dialog open. The code is checked natively against its stored hash.
RPopup {
    id: dialog
    objectName: "passwordDlg"

    property var caller: null
    property bool isOK: true
    property bool accepted: false

    signal result(bool value)

    contentWidth: 400 * GUISetting.scale
    contentHeight: 260 * GUISetting.scale
    focus: true

    function confirm() {
        if (accepted)
            return
        var entry = inputPIN.textField.text
        if (accessCode.check(entry)) {
            accepted = true
            inputPIN.textField.text = ""
            dialog.result(true)
            dialog.close()
        } else {
            isOK = false
            inputPIN.focusIn()
            inputPIN.textField.selectAll()
        }
    }

    function cancel() {
        inputPIN.textField.text = ""
        dialog.close()
    }

    Component.onCompleted: inputPIN.focusIn()
    onOpened: inputPIN.focusIn()

    AccessCode {
        id: accessCode
    }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            title: "Password"
            onClickClose: dialog.cancel()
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
            Column {
                anchors.left: icon.right
                anchors.leftMargin: GUISetting.margin
                anchors.right: parent.right
                anchors.rightMargin: GUISetting.margin
                anchors.top: icon.top
                spacing: GUISetting.line_margin

                RText {
                    text: "Enter password"
                    color: "#24292E"
                }
                RText {
                    objectName: "checkPasswordText"
                    text: "Check password"
                    color: "#FF0000"
                    visible: !dialog.isOK
                }
                RInputText {
                    id: inputPIN
                    objectName: "inputPIN"
                    width: parent.width
                    textField.echoMode: TextInput.Password
                    textField.maximumLength: 4
                    textField.inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onEnterClicked: dialog.confirm()
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: GUISetting.margin
                spacing: GUISetting.margin

                RButton {
                    objectName: "confirmButton"
                    width: 120 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "Confirm"
                    bgColor: "#24A7FF"
                    textColor: "#FFFFFF"
                    onClick: dialog.confirm()
                }
                RButton {
                    objectName: "cancelButton"
                    width: 120 * GUISetting.scale
                    height: GUISetting.popup_btnbox_btn_height
                    text: "Cancel"
                    onClick: dialog.cancel()
                }
            }
        }
    }
}
