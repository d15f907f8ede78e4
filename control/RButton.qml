import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

Rectangle {
    id: control

    property color bgColor: "#00000000"
    property alias text: label.text
    property alias textColor: label.color
    property alias label: label

    signal click()
    signal rightClick()

    // Wide enough for its label where the user of the button sets no width.
    implicitWidth: Math.max(100 * GUISetting.scale, label.implicitWidth + GUISetting.line_margin * 2)
    implicitHeight: GUISetting.btn_nor_height
    color: "transparent"
    opacity: enabled ? 1.0 : 0.4

    BorderImage {
        anchors.fill: parent
        source: control.enabled ? "/image/card-1.png" : "/image/card-2.png"
        // 50-pixel borders, narrowed on buttons smaller than the picture's corners.
        border.left: Math.min(50, Math.floor(control.width / 2))
        border.right: Math.min(50, Math.floor(control.width / 2))
        border.top: Math.min(50, Math.floor(control.height / 2))
        border.bottom: Math.min(50, Math.floor(control.height / 2))
    }

    // A coloured button (bgColor set) paints its colour over the card.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 3
        color: control.bgColor
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: area.pressed ? "#29000000" : area.containsMouse ? "#19000000" : "#00000000"
    }

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: GUISetting.line_margin / 2
        anchors.rightMargin: GUISetting.line_margin / 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A label too long for its button is set smaller before it is elided.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: GUISetting.basic_font_size * 0.7
        elide: Text.ElideRight
        color: "#24292E"
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.RightButton)
                control.rightClick()
            else
                control.click()
        }
    }
}
