import QtQuick 2.12
import QtQuick.Layouts 1.12
import GUISetting 1.0

// A labelled number input, beside or above its label; its text turns red while isError.
// edited() follows every change the user makes: typing and each committed value.
RLabeledRow {
    id: control

    property alias field: input

    RInputNumber {
        id: input
        Layout.fillWidth: true
        Layout.preferredHeight: GUISetting.btn_nor_height
        textField.color: control.isError ? "#FF0000" : "#000000"
        onChangedText: control.edited()
        onChangedValue: control.edited()
    }
}
