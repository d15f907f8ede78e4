import QtQuick 2.12
import QtQuick.Layouts 1.12
import GUISetting 1.0

// A labelled list, beside or above its label; its text turns red while isError. The list's
// index is its value; edited() follows every change of the index once the list is complete,
// also one made in code.
RLabeledRow {
    id: control

    property alias choices: combo.model
    property alias currentIndex: combo.currentIndex
    property alias combo: combo

    property bool complete: false
    Component.onCompleted: complete = true

    RComboBox {
        id: combo
        Layout.fillWidth: true
        Layout.preferredHeight: GUISetting.btn_nor_height
        textColor: control.isError ? "#FF0000" : "#000000"
        onCurrentIndexChanged: {
            if (control.complete)
                control.edited()
        }
    }
}
