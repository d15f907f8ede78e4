import QtQuick 2.12
import QtQuick.Layouts 1.12
import GUISetting 1.0

// A label beside or above the value control that the row built on this one puts in;
// isError turns the value red and edited() reports the user's changes.
Item {
    id: control

    default property alias value: grid.data
    property alias label: labelText.text
    property bool isError: false
    property bool labelAbove: false
    // Share of the width the label takes when it stands beside the value.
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
    }
}
