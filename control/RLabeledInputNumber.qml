import QtQuick 2.12
import QtQuick.Layouts 1.12
import GUISetting 1.0

// A labelled number input, beside or above its label; its text turns red while isError.
// edited() follows every change the user makes: typing and each committed value.
Item {
    id: control

    property alias label: labelText.text
    property alias field: input
    property bool isError: false
    property bool labelAbove: false
    // Share of the width the label takes when it stands beside the input.
    property real labelRatio: 0.5

    signal edited()

    implicitWidth: 300 * GUISetting.scale
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        anchors.fill: parent
        columns: control.labelAbove ? 1 : 2
        rowSpacing: 2
        columnSpacing: GUISetting.line_margin / 2

        RText {
            id: labelText
            Layout.fillWidth: control.labelAbove
            Layout.preferredWidth: control.labelAbove ? -1 : control.width * control.labelRatio
            verticalAlignment: Text.AlignVCenter
        }
        RInputNumber {
            id: input
            Layout.fillWidth: true
            Layout.preferredHeight: GUISetting.btn_nor_height
            textField.color: control.isError ? "#FF0000" : "#000000"
            onChangedText: control.edited()
            onChangedValue: control.edited()
        }
    }
}
