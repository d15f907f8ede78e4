import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One member of an assembly list of the DeviceNet setup: its check box, offset, length, name
// and additional information. toggled() asks for the other state; the model decides.
Item {
    id: row

    // An InterfaceSetupDevNetAssemblyItemModel, owned by the dialog's model.
    property QtObject item: null
    readonly property bool isSelected: item ? item.mIsSelected : false

    signal toggled(int seq, bool isSelect)

    width: parent ? parent.width : 0
    height: GUISetting.btn_nor_height

    readonly property real unit: width / 12

    RSwitch {
        objectName: "selectBox"
        anchors.verticalCenter: parent.verticalCenter
        x: (row.unit - width) / 2
        isSelect: row.isSelected
        enabled: row.enabled && row.item !== null && row.item.mEnable
        onSignalEventSelected: row.toggled(row.item.mSeq, !row.isSelected)
    }
    RText {
        objectName: "indexText"
        x: row.unit
        width: row.unit * 1.5
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.isSelected ? String(row.item.mIndex) : "-"
    }
    RText {
        x: row.unit * 2.5
        width: row.unit * 1.5
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: row.item ? String(row.item.mLength) : ""
    }
    RText {
        objectName: "nameText"
        x: row.unit * 4
        width: row.unit * 3.5
        height: row.height
        verticalAlignment: Text.AlignVCenter
        // Long names and notes take a second line rather than being cut.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSize: GUISetting.basic_font_size * 0.9
        text: row.item ? row.item.mName : ""
    }
    RText {
        x: row.unit * 7.5
        width: row.width - x
        height: row.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSize: GUISetting.basic_font_size * 0.85
        text: row.item ? row.item.mAddInfo : ""
    }
}
