import QtQuick 2.12
import GUISetting 1.0

// The title in the top left corner of a panel of the main window.
RText {
    anchors.left: parent ? parent.left : undefined
    anchors.leftMargin: GUISetting.line_margin
    anchors.top: parent ? parent.top : undefined
    height: GUISetting.keyvalue_nor_height
    verticalAlignment: Text.AlignVCenter
    isBold: true
}
