import QtQuick 2.12
import GUISetting 1.0

// A labelled number field of a setup dialog: red while its value is flagged, edited() when
// the user types or confirms a value other than the one last shown.
Item {
    id: row

    property alias label: labelText.text
    property alias field: input
    property alias labelItem: labelText
    property bool isError: false
    // The value last shown from the model: confirming it unchanged is no edit.
    property real shownValue: 0
    // Bound to the model's value where the field follows it: shown whenever the model announces
    // it, the same value again too (a var property passes that on), as after a refused Apply.
    property var applied

    onAppliedChanged: {
        if (applied !== undefined)
            showValue(applied)
    }

    signal edited()

    // Shows a model value without counting as an edit.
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
        textField.color: row.isError ? "#FF0000" : "#000000"
        onChangedText: row.edited()
        onChangedValue: {
            if (value !== row.shownValue)
                row.edited()
        }
    }
}
