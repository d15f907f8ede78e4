import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import AccessCodeCheck 1.0

// PIN dialog before a protected action: result(true) once, on the right code; a wrong
// code keeps the dialog open. The code is checked natively against its stored hash, in a
// worker thread: the dialog shows that it is checking and stays responsive meanwhile.
RPopup {
    id: dialog
    objectName: "passwordDlg"

    property var caller: null
    property bool isOK: true
    property bool accepted: false
    readonly property bool checking: accessCheck.mIsChecking

    signal result(bool value)

    contentWidth: 400 * GUISetting.scale
    contentHeight: 260 * GUISetting.scale
    focus: true

    function confirm() {
        if (accepted || checking)
            return
        accessCheck.onCommandCheck(inputPIN.textField.text)
    }

    function onChecked(ok) {
        // An answer that arrives after Cancel goes nowhere.
        if (accepted || !dialog.visible)
            return
        if (ok) {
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

    AccessCodeCheck {
        id: accessCheck
        onSignalEventChecked: dialog.onChecked(value)
    }

    Item {
        anchors.fill: parent

        RPopupTilte {
            id: titleBar
            objectName: "titleBar"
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
                    visible: !dialog.isOK && !dialog.checking
                }
                RText {
                    objectName: "checkingText"
                    text: "Checking password ..."
                    color: "#24292E"
                    visible: dialog.checking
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
                    enabled: !dialog.checking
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
