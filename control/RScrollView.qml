import QtQuick 2.12
import QtQuick.Controls 2.12

// List whose scroll bar shows only when the content is taller than the view.
ListView {
    id: control

    property color barPressColor: "#39000000"
    property color barColor: "#59000000"

    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        policy: control.contentHeight > control.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        contentItem: Rectangle {
            implicitWidth: 6
            radius: 3
            color: parent.pressed ? control.barPressColor : control.barColor
        }
    }
}
