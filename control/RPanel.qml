import QtQuick 2.12

// A white panel, lifted by a shadow while depth is above 0.
Item {
    id: control

    property int depth: 0
    property alias background: panel

    BorderImage {
        anchors.fill: parent
        anchors.margins: -control.depth
        visible: control.depth > 0
        source: "/image/card-shadow.png"
        border { left: 5; top: 5; right: 5; bottom: 5 }
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        color: "#FFFFFF"
    }
}
