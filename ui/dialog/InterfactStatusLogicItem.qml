import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One row of the logic and serial status tables: name, configuration, connector pin and state,
// with a lamp lit while the state is on; a header row shows the column titles in bold.
Item {
    id: row

    property bool isHeader: false
    property string col01Text: ""
    property string col02Text: ""
    property string col03Text: ""
    property string col04Text: ""
    property bool isON: false

    width: parent ? parent.width : 0
    height: GUISetting.keyvalue_nor_height

    readonly property real unit: (width - GUISetting.margin * 2) / 10

    Row {
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.verticalCenter: parent.verticalCenter

        RText { width: row.unit * 3; text: row.col01Text; isBold: row.isHeader }
        RText { width: row.unit * 3; text: row.col02Text; isBold: row.isHeader }
        RText {
            width: row.unit * 2
            horizontalAlignment: Text.AlignHCenter
            text: row.col03Text
            isBold: row.isHeader
        }
        Item {
            width: row.unit * 2
            height: stateText.height
            Rectangle {
                objectName: "stateLamp"
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                radius: width / 2
                visible: !row.isHeader
                color: row.isON ? "#24A7FF" : "#D0D0D0"
            }
            RText {
                id: stateText
                objectName: "stateText"
                x: row.isHeader ? 0 : GUISetting.on_indi_width + 6
                text: row.col04Text
                isBold: row.isHeader
            }
        }
    }
}
