import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Button of the dark title panel: icon and bold white label.
Rectangle {
    id: control

    property alias iconSource: icon.source
    property alias textSource: label.text

    signal click()

    width: 150
    height: 50
    color: area.pressed ? "#29FFFFFF" : area.containsMouse ? "#19FFFFFF" : "#00FFFFFF"
    opacity: enabled ? 1.0 : 0.4

    Row {
        anchors.centerIn: parent
        spacing: GUISetting.line_margin / 2

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, control.width - icon.width - parent.spacing)
            elide: Text.ElideRight
            color: "#FFFFFF"
            font.family: FontManager.nanumGothicBName
            font.bold: true
            font.pixelSize: GUISetting.basic_font_size
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: control.click()
    }
}
