import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// One "key: value" row; height 0 while hidden.
Rectangle {
    id: control

    property string iconSource: ""
    property string keyText: ""
    property string valueText: ""
    property bool isHide: false

    width: GUISetting.navi_panel_width
    height: 0
    clip: true
    color: "#E4E4E4"

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? GUISetting.keyvalue_nor_height * 0.6 : 0
        height: width
        visible: control.iconSource !== ""
        source: control.iconSource
        fillMode: Image.PreserveAspectFit
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: value.left
        anchors.verticalCenter: parent.verticalCenter
        text: control.keyText
        elide: Text.ElideRight
        color: "#24292E"
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
    }
    Text {
        id: value
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        text: control.valueText
        color: "#24292E"
        font.family: FontManager.nanumGothicBName
        font.bold: true
        font.pixelSize: GUISetting.basic_font_size
    }

    states: State {
        name: "show"
        when: !control.isHide
        PropertyChanges { target: control; height: GUISetting.keyvalue_nor_height }
    }

    transitions: Transition {
        NumberAnimation { property: "height"; duration: 250; easing.type: Easing.InOutQuad }
    }
}
