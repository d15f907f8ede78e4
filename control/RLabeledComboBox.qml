import QtQuick 2.12
import QtQuick.Layouts 1.12
import GUISetting 1.0

// A labelled list, beside or above its label; its text turns red while isError. The list's
// index is its value; edited() follows every change of the index once the list is complete,
// also one made in code.
Item {
    id: control

    property alias label: labelText.text
    property alias choices: combo.model
    property alias currentIndex: combo.currentIndex
    property alias combo: combo
    property bool isError: false
    property bool labelAbove: false
    // Share of the width the label takes when it stands beside the list.
    property real labelRatio: 0.5

    signal edited()

    property bool complete: false
    Component.onCompleted: complete = true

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
}
