import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ValveRecoveryDlgModel 1.0

// Whether the valve reports a fatal error or a service request; "Reset" restarts the valve,
// reconnects and waits for the reload before it watches again.
BaseSetupWindow {
    id: dialog
    objectName: "valveRecoveryDlg"

    model: dlgModel
    readonly property bool isLoaded: dlgModel.mProgress === 100

    titleText: qsTr("Valve recovery")
    bodyWidth: 460 * GUISetting.scale
    bodyHeight: 166 * GUISetting.scale

    ValveRecoveryDlgModel { id: dlgModel }

    // One section: its title, a lamp (red and pulsing while bad, grey until read) and its text.
    component StateSection: Column {
        id: section
        property alias title: sectionTitle.text
        property alias text: stateText.text
        property bool isRead: false
        property bool isBad: false
        property string lampName: ""

        width: parent ? parent.width : 0

        RText {
            id: sectionTitle
            leftPadding: GUISetting.line_margin
            height: GUISetting.btn_nor_height
            verticalAlignment: Text.AlignVCenter
            isBold: true
        }
        Row {
            leftPadding: GUISetting.line_margin
            spacing: GUISetting.line_margin
            height: GUISetting.btn_nor_height
            RCircleIndicator {
                objectName: section.lampName
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width * 1.6
                height: width
                color: !section.isRead ? "#E4E4E4" : section.isBad ? "#FF0000" : "#24A7FF"
                running: section.isRead && section.isBad
            }
            RText {
                id: stateText
                objectName: section.objectName + "Text"
                anchors.verticalCenter: parent.verticalCenter
                color: "#24292E"
            }
        }
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: 0

        column.visible: dialog.isLoaded

        StateSection {
            objectName: "fatalError"
            lampName: "fatalErrorLamp"
            title: qsTr("Fatal error")
            isRead: dlgModel.mIsFatalErrStatusRead
            isBad: dlgModel.mFatalErrStatus !== 0
            text: !isRead ? qsTr("Reading the fatal error status...")
                          : isBad ? "FatalError - " + dlgModel.mFatalErrStatus : qsTr("System OK - No fatal error.")
        }
        StateSection {
            objectName: "serviceRequest"
            lampName: "serviceRequestLamp"
            title: qsTr("Service request")
            isRead: dlgModel.mIsSvcRequestRead
            isBad: dlgModel.mIsSvcRequest
            text: !isRead ? qsTr("Reading the service request...")
                          : isBad ? qsTr("Service request.") : qsTr("System OK - No service request.")
        }

    RButton {
        objectName: "resetButton"
        parent: dialog.buttonBar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        width: 110 * GUISetting.scale
        text: qsTr("Reset")
        visible: !dlgModel.mReConnect
        enabled: dialog.isLoaded
        onClick: dialog.runChecked(function() { dlgModel.onCommandReboot() })
    }
    }
}
