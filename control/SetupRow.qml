import QtQuick 2.12
import GUISetting 1.0

// A labelled row of a dialog: the label at the left; the row built on this one puts its value
// at the right and colours it while isError, and emits edited() when the user changes it.
Item {
    id: row

    property alias label: labelText.text
    property alias labelItem: labelText
    property bool isError: false

    signal edited()

    width: parent ? parent.width : 0
    height: GUISetting.btn_nor_height

    RText {
        id: labelText
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        textFormat: Text.StyledText
    }
}
