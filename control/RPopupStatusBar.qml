import QtQuick 2.12
import GUISetting 1.0
import FontManager 1.0

// Status bar of setup dialogs: connection and valve, status text, two error texts, progress.
Rectangle {
    id: control

    property int progress: 0
    property string status: ""
    property string errMsg: ""
    property string errMsg2: ""
    property string connectInfo: ""
    property string valveID: ""

    height: GUISetting.status_bar_height
    color: "#FFFFFF"

    Rectangle {
        id: connectionBox
        objectName: "connectionBox"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 2
        visible: control.connectInfo !== "" || control.valveID !== ""
        // In a narrow dialog the connection gives way, so the status and errors stay readable.
        width: visible ? Math.min(connectionMetrics.advanceWidth + GUISetting.line_margin * 2, control.width * 0.4) : 0
        color: "#E4E4E4"

        // Measured apart from the shown text, whose width follows the box.
        TextMetrics {
            id: connectionMetrics
            font: connectionText.font
            text: connectionText.text
        }

        Text {
            id: connectionText
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: GUISetting.line_margin
            anchors.rightMargin: GUISetting.line_margin
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: control.valveID === "" ? control.connectInfo : control.connectInfo + "  " + control.valveID
            color: "#24292E"
            font.family: FontManager.codingName
            font.pixelSize: GUISetting.basic_font_size * 0.9
        }
    }

    Row {
        anchors.left: connectionBox.right
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: progressTrack.left
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: GUISetting.line_margin / 2
        clip: true

        RText {
            objectName: "statusText"
            anchors.verticalCenter: parent.verticalCenter
            text: control.status
            color: "#24292E"
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.errMsg !== ""
            width: control.height * 0.5
            height: width
            source: "/image/icon-alret.png"
        }
        RText {
            objectName: "errText"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.errMsg !== ""
            text: control.errMsg
            color: "#FF0000"
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.errMsg2 !== ""
            width: control.height * 0.5
            height: width
            source: "/image/icon-alret.png"
        }
        RText {
            objectName: "errText2"
            anchors.verticalCenter: parent.verticalCenter
            visible: control.errMsg2 !== ""
            text: control.errMsg2
            color: "#FF0000"
        }
    }

    Rectangle {
        id: progressTrack
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: parent.verticalCenter
        width: 100 * GUISetting.scale
        height: Math.max(4, control.height * 0.3)
        color: "#E4E4E4"

        Rectangle {
            objectName: "progressFill"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: parent.width * Math.max(0, Math.min(100, control.progress)) / 100
            color: "#24A7FF"
        }
    }
}
