import QtQuick 2.12
import QtQuick.Dialogs 1.3

FileDialog {
    objectName: "recordFileDialog"
    title: qsTr("Save record as")
    selectExisting: false
    nameFilters: [qsTr("Text files (*.txt)")]
}
