import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Entry of an expandable group, with a blue marker while it is on.
Item {
    id: control

    property bool isOn: false
    property alias textBox: textBox
    property alias text: textBox.text

    signal clicked()

    width: GUISetting.navi_panel_width
    height: GUISetting.exbtnitem_height
    opacity: enabled ? 1.0 : 0.4

    Rectangle {
        anchors.fill: parent
        color: area.pressed ? "#29000000" : area.containsMouse ? "#19000000" : "#00000000"
    }

    Rectangle {
        objectName: "onMarker"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: GUISetting.exbtnitem_on_width
        height: GUISetting.exbtnitem_on_height
        color: "#24A7FF"
        visible: control.isOn
    }

    Text {
        id: textBox
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.exbtnitem_left_margin
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: "#24292E"
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.clicked()
    }
}
