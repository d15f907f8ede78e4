import QtQuick 2.12
import QtQuick.Controls 2.12

// The chart panel's right-click menu.
Menu {
    property Item panel: null

    objectName: "contextMenu"
    MenuItem {
        objectName: "setPressureMinMaxItem"
        text: qsTr("Set pressure graph(min/max)")
        onTriggered: panel.clickSetPressureMinMax()
    }
}
