import QtQuick 2.12
import QtQuick.Window 2.12
import "../control/."
import "./dialog"
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0
import DebuggingModel 1.0
import QmlCoreModel 1.0

// The program's main window. Creating it creates the status logger and then the main model,
// which starts the services; the device search opens as soon as the window is up.
// Panels and the other dialogs come on top of this frame.
Window {
    id: window
    objectName: "baseWindow"

    visible: true
    width: 1024
    height: 705
    minimumWidth: 1024
    minimumHeight: 705
    title: model.mCompany !== ValveEnumDef.COMPANY_RAVE ? qsTr("New Quorvane") : qsTr("KTD - RAVELTO Quorvane")
    color: "#E4E4E4"

    DebuggingModel { id: debuggingModel }
    QmlCoreModel {
        id: model
        objectName: "coreModel"
        onSignalEventOccurError: {
        }
    }

    function showPortSelection() {
        var dlg = portSelectionDlg.createObject(window)
        dlg.show()
        return dlg
    }

    function updateScale() {
        GUISetting.scale = Math.min(width / minimumWidth, height / minimumHeight)
    }

    onWidthChanged: updateScale()
    onHeightChanged: updateScale()

    Component.onCompleted: {
        console.log("model.mIsWithoutLogo = " + model.mIsWithoutLogo)
        showPortSelection()
    }

    // A running manual recording is saved under its default name.
    onClosing: {
        if (model.mIsRecord)
            model.onCommandSaveRecordData("")
    }

    Component {
        id: portSelectionDlg
        SearchDeviceDlg {
            onSelectPort: model.onCommandConnect(connType, portName)
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: GUISetting.margin

        RButton {
            objectName: "portSelectionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: GUISetting.title_btn_portselection_width
            text: qsTr("Port selection")
            enabled: !GlobalUiValue.disableWinCreateBtn
            onClick: window.showPortSelection()
        }
        RText {
            objectName: "connectionText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.mIsValveConnect ? model.mConnectionInfo + "  " + model.mValveID : qsTr("not connected")
        }
    }

    // Dims the window while a modal window is open, and keeps the mouse from it.
    Rectangle {
        anchors.fill: parent
        color: "#59000000"
        visible: GlobalUiValue.needDim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
}
