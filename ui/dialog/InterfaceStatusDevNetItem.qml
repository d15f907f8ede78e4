import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One member of an assembly of the DeviceNet status: offset, length and name; hidden while the
// member is not part of the assembly.
Item {
    id: row

    // An InterfaceSetupDevNetAssemblyItemModel, owned by the dialog's model.
    property QtObject item: null

    width: parent ? parent.width : 0
    height: visible ? GUISetting.btn_nor_height : 0
    visible: item !== null && item.mIsSelected

    readonly property real unit: width / 6

    RText {
        objectName: "indexText"
        width: row.unit
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.item ? String(row.item.mIndex) : ""
    }
    RText {
        x: row.unit
        width: row.unit
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.item ? String(row.item.mLength) : ""
    }
    RText {
        objectName: "nameText"
        x: row.unit * 2
        width: row.unit * 4
        anchors.verticalCenter: parent.verticalCenter
        text: row.item ? row.item.mName : ""
    }
}
