import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// Where the new firmware comes from: the file server ("network") or the program folder ("local").
BaseSetupWindow {
    id: dialog
    objectName: "fuSelectMethodDlg"

    signal selectedMethod(string method)

    titleText: qsTr("Firmware update")
    bodyWidth: 420 * GUISetting.scale
    bodyHeight: 160 * GUISetting.scale

    function choose(method) {
        dialog.selectedMethod(method)
        dialog.close()
    }

    Rectangle {
        parent: dialog.contentBody
        anchors.fill: parent
        color: "#FFFFFF"

        RText {
            objectName: "methodText"
            anchors.top: parent.top
            anchors.topMargin: GUISetting.margin
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Select update method")
            isBold: true
            color: "#24292E"
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: GUISetting.margin
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: GUISetting.margin
            RButton {
                objectName: "networkButton"
                width: 150 * GUISetting.scale
                text: qsTr("From network")
                onClick: dialog.choose("network")
            }
            RButton {
                objectName: "localButton"
                width: 150 * GUISetting.scale
                text: qsTr("From files")
                onClick: dialog.choose("local")
            }
        }
    }
}
