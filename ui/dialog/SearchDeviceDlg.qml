import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import SearchDeviceDlgModel 1.0

// "Port Selection": the ports that the running device search finds, and the serial
// candidate settings it tries. A double-click on a port that answered reports it through
// selectPort; the opener connects. The search lasts as long as this window.
RWindow {
    id: dialog
    objectName: "searchDeviceDlg"

    signal selectPort(string connType, string portName)

    function selectPotion(optIdx) {
        model.onCommandSelOption(optIdx)
        listOptModel.setProperty(optIdx, "optIsSelect", model.onCommandGetOptionIsSelect(optIdx))
    }

    contentWidth: 500 * GUISetting.scale
    contentHeight: 400 * GUISetting.scale
    width: contentWidth
    height: contentHeight

    SearchDeviceDlgModel {
        id: model
        objectName: "model"

        Component.onCompleted: {
            listOptModel.clear()
            for (var i = 0; i < model.onCommandGetOptionCount(); i++) {
                listOptModel.append({ "optName": model.onCommandGetOptionName(i),
                                      "optIsSelect": model.onCommandGetOptionIsSelect(i) })
            }
        }

        onSignalEventChangedPortList: {
            listModel.clear()
            for (var i = 0; i < model.onCommandGetPortListCount(); i++) {
                listModel.append({ "connType": model.onCommandGetConnType(i),
                                   "portName": model.onCommandGetPortName(i),
                                   "serial": model.onCommandGetSerial(i),
                                   "isReady": model.onCommandIsReady(i) })
            }
        }
    }

    ListModel { id: listOptModel; objectName: "listOptModel" }
    ListModel { id: listModel; objectName: "listModel" }

    Item {
        id: contentContainer
        anchors.centerIn: parent
        width: dialog.contentWidth
        height: dialog.contentHeight

        RPopupTilte {
            id: titleBox
            objectName: "titleBar"
            title: qsTr("Port Selection")
            root: dialog
            onClickClose: dialog.close()
        }

        Rectangle {
            anchors.top: titleBox.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            color: "#E4E4E4"
        }

        Rectangle {
            id: optSelectBox
            anchors.top: titleBox.bottom
            anchors.topMargin: GUISetting.line_margin
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.line_margin
            anchors.right: parent.right
            anchors.rightMargin: GUISetting.line_margin
            height: GUISetting.btn_nor_height + GUISetting.line_margin
            color: "#FFFFFF"

            ListView {
                id: optList
                objectName: "optList"
                anchors.fill: parent
                anchors.margins: GUISetting.line_margin / 2
                orientation: ListView.Horizontal
                clip: true
                spacing: GUISetting.line_margin / 2
                model: listOptModel

                delegate: RButton {
                    objectName: "option" + index
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    // All settings side by side, none cut off at the box's edge.
                    width: (optList.width - optList.spacing * (optList.count - 1)) / Math.max(1, optList.count)
                    height: GUISetting.btn_nor_height
                    text: optName
                    onClick: dialog.selectPotion(index)

                    Rectangle {
                        objectName: "indicator"
                        anchors.left: parent.left
                        anchors.leftMargin: GUISetting.line_margin / 2
                        anchors.verticalCenter: parent.verticalCenter
                        width: GUISetting.on_indi_width
                        height: GUISetting.on_indi_height
                        radius: height / 2
                        color: optIsSelect ? "#24A7FF" : "#B4B4B4"
                    }
                }
            }
        }

        ListView {
            id: portList
            objectName: "portList"
            anchors.top: optSelectBox.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: GUISetting.line_margin
            clip: true
            spacing: GUISetting.line_margin / 2
            model: listModel

            delegate: Item {
                id: rowItem
                objectName: "port" + index
                width: portList.width
                height: GUISetting.btn_nor_height * 1.6
                enabled: portName !== ""
                // A port where no valve answered is shown, but cannot be picked.
                opacity: isReady ? 1.0 : 0.5

                BorderImage {
                    anchors.fill: parent
                    source: "/image/card-2.png"
                    border { left: 50; top: 50; right: 50; bottom: 50 }
                }

                Rectangle {
                    anchors.fill: parent
                    color: itemMouseArea.pressed ? "#19000000" : itemMouseArea.containsMouse ? "#29000000" : "#00000000"
                }

                RText {
                    id: portNameText
                    anchors.left: parent.left
                    anchors.leftMargin: GUISetting.margin
                    anchors.right: parent.right
                    anchors.rightMargin: GUISetting.margin
                    anchors.top: parent.top
                    anchors.topMargin: GUISetting.line_margin / 2
                    isBold: true
                    text: portName
                }

                RText {
                    anchors.left: portNameText.left
                    anchors.right: portNameText.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: GUISetting.line_margin / 2
                    color: "#24292e"
                    text: isReady ? serial : qsTr("no valve found")
                }

                MouseArea {
                    id: itemMouseArea
                    objectName: "itemMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: isReady
                    onDoubleClicked: {
                        dialog.selectPort(connType, portName)
                        dialog.close()
                    }
                }
            }
        }
    }
}
