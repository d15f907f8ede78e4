import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Title bar of windows and popups; dragging it moves root.
Rectangle {
    id: control

    property bool enableMinimizeBtn: false
    property bool enableCloseBtn: true
    property var root: null
    property int previousX: 0
    property int previousY: 0
    property alias title: titleLabel.text

    signal clickClose()
    signal clickMinimized()

    // Across the top of what holds it.
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    width: parent ? parent.width : GUISetting.popup_nor_width
    height: GUISetting.popup_title_height
    color: "#24292e"

    MouseArea {
        anchors.fill: parent
        onPressed: {
            control.previousX = mouse.x
            control.previousY = mouse.y
        }
        onPositionChanged: {
            if (!control.root)
                return
            control.root.x = control.root.x + (mouse.x - control.previousX)
            control.root.y = control.root.y + (mouse.y - control.previousY)
        }
    }

    Text {
        id: titleLabel
        objectName: "titleLabel"
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.right: buttons.left
        anchors.verticalCenter: parent.verticalCenter
        text: "Port Selection"
        color: "#FFFFFF"
        elide: Text.ElideRight
        font.family: FontManager.nanumGothicBName
        font.bold: true
        font.pixelSize: GUISetting.basic_font_size
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: GUISetting.line_margin / 2

        Rectangle {
            objectName: "minimizeButton"
            visible: control.enableMinimizeBtn
            width: control.height * 0.75
            height: width
            radius: 2
            color: minimizeArea.pressed ? "#29FFFFFF" : minimizeArea.containsMouse ? "#19FFFFFF" : "#00FFFFFF"
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                fillMode: Image.PreserveAspectFit
                source: "/image/icon-minimized.png"
            }
            MouseArea {
                id: minimizeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: control.clickMinimized()
            }
        }
        Rectangle {
            objectName: "closeButton"
            visible: control.enableCloseBtn
            width: control.height * 0.75
            height: width
            radius: 2
            color: closeArea.pressed ? "#29FFFFFF" : closeArea.containsMouse ? "#19FFFFFF" : "#00FFFFFF"
            Image {
                anchors.centerIn: parent
                width: parent.width * 0.6
                height: width
                fillMode: Image.PreserveAspectFit
                source: "/image/icon-close.png"
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: control.clickClose()
            }
        }
    }
}
