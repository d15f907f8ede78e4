import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import GlobalUiValue 1.0
import FontManager 1.0

// Top bar: access buttons with their lamps, port selection and the program version.
Rectangle {
    id: panel

    property bool connected: false
    property bool isLocal: false
    property bool isRS232Test: false
    property string version: "---"

    signal clickRemoteMode()
    signal clickLocalMode()
    signal clickPortSelection()

    color: "#24292e"
    height: GUISetting.title_panel_height

    Row {
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        RTitleButton {
            id: localButton
            objectName: "localButton"
            width: GUISetting.title_btn_access_width
            height: parent.height
            textSource: qsTr("Local")
            enabled: panel.connected
            onClick: panel.clickLocalMode()

            RCircleIndicator {
                objectName: "localIndicator"
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                color: "#00DD00"
                visible: panel.connected && panel.isLocal
            }
        }
        RTitleButton {
            id: remoteButton
            objectName: "remoteButton"
            width: GUISetting.title_btn_access_width
            height: parent.height
            textSource: qsTr("Remote")
            enabled: panel.connected
            onClick: panel.clickRemoteMode()

            RCircleIndicator {
                objectName: "remoteIndicator"
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.line_margin
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                color: "#00DD00"
                visible: panel.connected && !panel.isLocal
            }
        }
        RTitleButton {
            objectName: "portSelectionButton"
            width: GUISetting.title_btn_portselection_width
            height: parent.height
            iconSource: "/image/icon-port.png"
            textSource: qsTr("Port selection")
            enabled: !GlobalUiValue.disableWinCreateBtn
            onClick: panel.clickPortSelection()
        }
    }

    Text {
        objectName: "versionText"
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.right_margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: GUISetting.title_ver_bottom_margin
        text: panel.version
        color: "#ACACAC"
        font.family: FontManager.nanumGothicName
        font.pixelSize: GUISetting.basic_font_size
    }
}
