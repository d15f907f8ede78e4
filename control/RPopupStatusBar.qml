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

    // A connection text wider than half the bar gets a line of its own above the status.
    readonly property bool stacked: connectionBox.visible &&
        connectionMetrics.advanceWidth + GUISetting.line_margin * 2 > width * 0.5

    height: stacked ? connectionBox.height + 4 + GUISetting.status_bar_height : GUISetting.status_bar_height
    color: "#FFFFFF"

    Rectangle {
        id: connectionBox
        objectName: "connectionBox"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        visible: control.connectInfo !== "" || control.valveID !== ""
        width: !visible ? 0 : control.stacked ? control.width - 4 : connectionMetrics.advanceWidth + GUISetting.line_margin * 2
        // Stacked, the text may take a second line (the valve ID under the connection).
        height: control.stacked ? Math.max(GUISetting.status_bar_height - 4, connectionText.implicitHeight + 4)
                                : GUISetting.status_bar_height - 4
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
            wrapMode: control.stacked ? Text.WordWrap : Text.NoWrap
            elide: Text.ElideRight
            text: control.valveID === "" ? control.connectInfo : control.connectInfo + "  " + control.valveID
            color: "#24292E"
            font.family: FontManager.codingName
            font.pixelSize: GUISetting.basic_font_size * 0.9
        }
    }

    // The status line: beside the connection, or below it when stacked.
    Item {
        id: statusLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: GUISetting.status_bar_height
    }

    Row {
        anchors.left: control.stacked ? parent.left : connectionBox.right
        anchors.leftMargin: GUISetting.line_margin
        anchors.right: progressTrack.left
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: statusLine.verticalCenter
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
            width: statusLine.height * 0.5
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
            width: statusLine.height * 0.5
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
        anchors.verticalCenter: statusLine.verticalCenter
        width: 100 * GUISetting.scale
        height: Math.max(4, statusLine.height * 0.3)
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
