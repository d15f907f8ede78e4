import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

Text {
    id: control

    property bool isBold: false
    property int fontSize: GUISetting.basic_font_size

    color: "#000000"
    elide: Text.ElideRight
    font.family: isBold ? FontManager.nanumGothicBName : FontManager.nanumGothicName
    font.bold: isBold
    font.pixelSize: fontSize
}
