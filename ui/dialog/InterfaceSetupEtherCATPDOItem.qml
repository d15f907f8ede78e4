import QtQuick 2.12
import "../../control/."
import GUISetting 1.0

// One process-data item of the EtherCAT setup: its data type and its range, red while flagged.
Item {
    id: row

    property string name: ""
    property var item: null
    property bool editable: true

    width: parent ? parent.width : 0
    height: GUISetting.btn_nor_height

    RText {
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.margin
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.34
        text: row.name
    }
    RComboBox {
        id: dataType
        objectName: "dataTypeChoice"
        x: parent.width * 0.36
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.22
        enabled: row.editable
        model: ["signed integer", "floating"]
        currentIndex: row.item && row.item.mDataType === 1 ? 1 : 0
        textColor: row.item && row.item.mErrDataType ? "#FF0000" : "#000000"
        onActivated: if (row.item) row.item.mDataType = index
    }
    RInputText {
        objectName: "rangeFromField"
        x: parent.width * 0.6
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.18
        enabled: row.editable
        textField.text: row.item ? row.item.mRangeFrom : ""
        textField.color: row.item && row.item.mErrRangeFrom ? "#FF0000" : "#000000"
        onChangedValue: if (row.item) row.item.mRangeFrom = value
    }
    RInputText {
        objectName: "rangeToField"
        x: parent.width * 0.8
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.18
        enabled: row.editable
        textField.text: row.item ? row.item.mRangeTo : ""
        textField.color: row.item && row.item.mErrRangeTo ? "#FF0000" : "#000000"
        onChangedValue: if (row.item) row.item.mRangeTo = value
    }
}
