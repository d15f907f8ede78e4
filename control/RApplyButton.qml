import QtQuick 2.12
import GUISetting 1.0

// The "Apply" button of a setup dialog, with a red lamp while the dialog holds an edit.
RButton {
    property bool isEdit: false

    width: 120 * GUISetting.scale
    text: qsTr("Apply")
    bgColor: "#24A7FF"
    textColor: "#FFFFFF"

    RCircleIndicator {
        objectName: "editIndicator"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 4
        color: "#FF0000"
        visible: parent.isEdit
    }
}
