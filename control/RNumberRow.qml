import QtQuick 2.12
import GUISetting 1.0

// A labelled number field of a setup dialog; red while isError is set. edited() follows typing
// and each confirmed value other than the one last shown from the model (shownValue).
Item {
    id: row

    property alias label: labelText.text
    property alias field: input
    property bool isError: false
    property bool editable: true
    property real shownValue: 0

    signal edited()

    // Shows a value from the model: confirming it unchanged is no edit.
    function showValue(value) {
        shownValue = value
        input.value = value
        input.setTextByValue(value)
    }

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
    RInputNumber {
        id: input
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        enabled: row.editable
        textField.color: row.isError ? "#FF0000" : "#000000"
        onChangedText: row.edited()
        onChangedValue: {
            if (value !== row.shownValue)
                row.edited()
        }
    }
}
