import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Expandable group: a title that toggles isExpend and the group's content below it.
// While isblock is set the title does not toggle.
Item {
    id: control

    property bool isblock: false
    property bool isExpend: false
    property int expendHeight: 30
    property alias titleBox: titleBox
    property alias titleArrow: titleArrow
    property alias titleText: titleText
    default property alias content: contentBox.data

    width: GUISetting.navi_panel_width
    height: titleBox.height
    clip: true

    Rectangle {
        id: titleBox
        objectName: "titleBox"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: GUISetting.exbtn_title_height
        color: titleArea.pressed ? "#29000000" : titleArea.containsMouse ? "#19000000" : "#00000000"

        Image {
            id: titleArrow
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.left_margin / 2
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.exbtn_arrow_width
            height: GUISetting.exbtn_arrow_height
            source: "/image/icon-arrow.png"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: titleText
            anchors.left: titleArrow.right
            anchors.leftMargin: GUISetting.line_margin
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            color: "#24292E"
            font.family: FontManager.nanumGothicBName
            font.bold: true
            font.pixelSize: GUISetting.basic_font_size
        }
        MouseArea {
            id: titleArea
            objectName: "titleArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (!control.isblock)
                    control.isExpend = !control.isExpend
            }
        }
    }

    Item {
        id: contentBox
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBox.bottom
        height: control.expendHeight
        visible: control.height > titleBox.height
    }

    states: State {
        name: "expend"
        when: control.isExpend
        PropertyChanges { target: control; height: titleBox.height + control.expendHeight }
        PropertyChanges { target: titleArrow; rotation: 90 }
    }

    transitions: Transition {
        NumberAnimation { properties: "height,rotation"; duration: 250; easing.type: Easing.InOutQuad }
    }
}
