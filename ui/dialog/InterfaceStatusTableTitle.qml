import QtQuick 2.12
import "../../control/."

// The title of the digital inputs' or outputs' table of a logic or serial status, with the
// table's column titles.
Column {
    property bool outputs: false

    width: parent ? parent.width : 0

    RGroupTitle { text: outputs ? qsTr("Digital outputs") : qsTr("Digital inputs") }
    InterfactStatusLogicItem {
        isHeader: true
        col01Text: outputs ? qsTr("digital output") : qsTr("digital input")
        col02Text: qsTr("configuration")
        col03Text: qsTr("connector-pin")
        col04Text: qsTr("status")
    }
}
