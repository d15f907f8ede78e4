import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0

// Motion buttons, enabled by the model's rules (local access, a connected valve, a mode that
// allows the command).
Rectangle {
    id: panel

    property bool isDevMode: false
    property int mode: ValveEnumDef.MODE_INIT
    property bool isOpen: false
    property bool isClose: false
    property bool motionEnable: false
    property bool holdEnable: false
    property bool simulationEnable: false
    property bool isLearnRunning: false
    // False while the learn or zero dialog is not part of the program.
    property bool learnAvailable: true
    property bool zeroAvailable: true

    readonly property bool openAllowed: !GlobalUiValue.disableWinCreateBtn

    signal clickLearn()
    signal clickZero()
    signal clickHold()
    signal clickOpen()
    signal clickClose()
    signal clickSimulation()
    // Declared for the soft motions; no button emits them.
    signal clickSoftOpen()
    signal clickSoftClose()

    color: "#FFFFFF"

    RPanelTitle {
        id: title
        text: qsTr("Control")
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.margins: GUISetting.line_margin / 2
        spacing: Math.max(1, (panel.height - title.height - 6 * GUISetting.btn_nor_height * 0.8) / 7)

        ControlButton {
            objectName: "learnButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Learn")
            isOn: panel.isLearnRunning
            enabled: panel.motionEnable && panel.openAllowed && panel.learnAvailable
            onClick: panel.clickLearn()
        }
        ControlButton {
            objectName: "zeroButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Zero")
            enabled: panel.motionEnable && panel.openAllowed && panel.zeroAvailable
            onClick: panel.clickZero()
        }
        ControlButton {
            objectName: "holdButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Hold")
            isOn: panel.mode === ValveEnumDef.MODE_HOLD
            enabled: panel.holdEnable
            onClick: panel.clickHold()
        }
        ControlButton {
            objectName: "openButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Open")
            isOn: panel.isOpen
            enabled: panel.motionEnable
            onClick: panel.clickOpen()
        }
        ControlButton {
            objectName: "closeButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Close")
            isOn: panel.isClose
            enabled: panel.motionEnable
            onClick: panel.clickClose()
        }
        ControlButton {
            objectName: "simulatorButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Simulator")
            enabled: panel.simulationEnable
            onClick: panel.clickSimulation()
        }
    }
}
