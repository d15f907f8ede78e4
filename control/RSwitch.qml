import QtQuick 2.12

Rectangle {
    id: control

    property bool isSelect: false

    signal signalEventSelected()

    implicitWidth: 20
    implicitHeight: 20
    color: "transparent"
    border.width: 1
    border.color: "#24A7FF"
    opacity: enabled ? 1.0 : 0.4

    Rectangle {
        objectName: "mark"
        anchors.fill: parent
        anchors.margins: Math.max(3, parent.width / 5)
        color: "#24A7FF"
        visible: control.isSelect
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.signalEventSelected()
    }
}
