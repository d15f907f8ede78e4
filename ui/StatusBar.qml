import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import FontManager 1.0

// Connection, valve, scan rate and the load bar; translucent red while no valve is connected.
Rectangle {
    id: panel

    property bool connected: false
    property string connectInfo: ""
    property string serialNumber: ""
    property int scanRate: 0
    property int loadProgress: 0

    readonly property bool isSlowScan: scanRate > 1000

    color: connected ? "#F5F5F5" : "#59FF0000"
    height: GUISetting.status_bar_height

    Row {
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: GUISetting.margin

        RText {
            objectName: "connectInfoText"
            text: panel.connectInfo
        }
        Row {
            visible: panel.connected
            RText { objectName: "connectedValveText"; text: qsTr("connected valve : ") }
            RText {
                objectName: "serialNumberText"
                text: panel.serialNumber
                font.family: FontManager.codingName
            }
        }
        RText {
            objectName: "statusText"
            text: panel.connected ? qsTr("status : connect") : qsTr("status : disconnect")
        }
        RText {
            objectName: "scanRateText"
            text: panel.connected ? qsTr("scan-rate : ") + panel.scanRate + qsTr("ms") : qsTr("scan-rate : -")
            color: panel.connected && panel.isSlowScan ? "#FF0000" : "#000000"
        }
    }

    Rectangle {
        id: loadTrack
        objectName: "loadBar"
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: 200 * GUISetting.scale
        height: panel.height * 0.4
        color: "#E4E4E4"
        visible: panel.loadProgress !== 0 && panel.loadProgress !== 100

        Rectangle {
            objectName: "loadFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * Math.max(0, Math.min(100, panel.loadProgress)) / 100
            color: "#24A7FF"
        }
    }
}
