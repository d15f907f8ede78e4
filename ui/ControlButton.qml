import QtQuick 2.12
import "../control/."
import GUISetting 1.0

// A button of the control panel with its state lamp at the left.
RButton {
    id: control

    property bool isOn: false

    implicitHeight: GUISetting.btn_nor_height

    Rectangle {
        objectName: "lamp"
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: GUISetting.on_indi_width
        height: GUISetting.on_indi_height
        radius: width / 2
        color: control.isOn ? "#24A7FF" : "#E4E4E4"
    }
}
