import QtQuick 2.12
import QtQuick.Controls 2.12
import GUISetting 1.0
import FontManager 1.0

ComboBox {
    id: control

    property color textColor: "#000000"
    property string fontFamily: FontManager.nanumGothicName

    implicitHeight: GUISetting.btn_nor_height
    font.family: fontFamily
    font.pixelSize: GUISetting.basic_font_size

    delegate: ItemDelegate {
        width: control.width
        height: 30
        highlighted: control.highlightedIndex === index
        contentItem: Text {
            text: control.textAt(index)
            color: parent.highlighted ? "#FFFFFF" : control.textColor
            font: control.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: parent.highlighted ? "#24A7FF" : "#FFFFFF"
        }
    }

    indicator: Item {
        x: control.width - width - 2
        y: 2
        width: 18
        height: control.height - 4
        BorderImage {
            anchors.fill: parent
            source: "/image/sub-card.png"
            border { left: 3; top: 3; right: 3; bottom: 3 }
        }
        Image {
            anchors.centerIn: parent
            width: 12
            height: 12
            fillMode: Image.PreserveAspectFit
            source: "/image/icon-arrow-down.png"
        }
    }

    contentItem: Text {
        leftPadding: GUISetting.line_margin / 2
        rightPadding: control.indicator.width + 4
        text: control.displayText
        font: control.font
        // Dimmed while disabled, in its own colour (a flagged value stays red).
        color: control.textColor
        opacity: control.enabled ? 1.0 : 0.6
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: BorderImage {
        source: "/image/hall-2.png"
        border { left: 6; top: 6; right: 6; bottom: 6 }
    }

    popup: Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 30 * 8 + 2)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {
                contentItem: Rectangle {
                    implicitWidth: 3
                    radius: 1
                    color: "#888888"
                }
            }
        }

        background: Rectangle {
            color: "#FFFFFF"
            border.color: "#888888"
        }
    }
}
