pragma Singleton
import QtQuick 2.12

// The program's three fonts, loaded once from the resources.
Item {
    id: fontManager

    property alias codingName: coding.name
    property alias nanumGothicName: nanumGothic.name
    property alias nanumGothicBName: nanumGothicB.name
    property var locale: Qt.locale("en-US")

    FontLoader { id: coding; source: "qrc:/uiengine/font/DejaVuSansMono.ttf" }        // monospace
    FontLoader { id: nanumGothic; source: "qrc:/uiengine/font/DejaVuSans.ttf" }        // interface
    FontLoader { id: nanumGothicB; source: "qrc:/uiengine/font/DejaVuSans-Bold.ttf" }  // interface, bold
}
