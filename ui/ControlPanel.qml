import QtQuick 2.12
import "../control/."
import GUISetting 1.0
import GlobalUiValue 1.0
import ValveEnumDef 1.0

// Motion buttons; each needs local access, a connected valve and a mode that allows it.
Rectangle {
    id: panel

    property bool isDevMode: false
    property int access: ValveEnumDef.ACCESS_REMOTE
    property int mode: ValveEnumDef.MODE_INIT
    property bool isOpen: false
    property bool isClose: false
    property bool connected: false
    property bool isLearnRunning: false
    // False while the learn or zero dialog is not part of the program.
    property bool learnAvailable: true
    property bool zeroAvailable: true

    readonly property bool canCommand: access === ValveEnumDef.ACCESS_LOCAL && connected
    readonly property bool openAllowed: !GlobalUiValue.disableWinCreateBtn
    readonly property bool interlocked: mode === ValveEnumDef.MODE_INTERLOCK_CLOSE_DI
                                        || mode === ValveEnumDef.MODE_INTERLOCK_OPEN_DI
    readonly property bool motionBlocked: interlocked || mode === ValveEnumDef.MODE_SAFETY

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

    RText {
        id: title
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.line_margin
        anchors.top: parent.top
        height: GUISetting.keyvalue_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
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
            enabled: panel.canCommand && !panel.motionBlocked && panel.openAllowed && panel.learnAvailable
            onClick: panel.clickLearn()
        }
        ControlButton {
            objectName: "zeroButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Zero")
            enabled: panel.canCommand && !panel.motionBlocked && panel.openAllowed && panel.zeroAvailable
            onClick: panel.clickZero()
        }
        ControlButton {
            objectName: "holdButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Hold")
            isOn: panel.mode === ValveEnumDef.MODE_HOLD
            enabled: panel.canCommand && !panel.motionBlocked && panel.mode !== ValveEnumDef.MODE_CLOSED
                     && panel.mode !== ValveEnumDef.MODE_OPEN
            onClick: panel.clickHold()
        }
        ControlButton {
            objectName: "openButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Open")
            isOn: panel.isOpen
            enabled: panel.canCommand && !panel.motionBlocked
            onClick: panel.clickOpen()
        }
        ControlButton {
            objectName: "closeButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Close")
            isOn: panel.isClose
            enabled: panel.canCommand && !panel.motionBlocked
            onClick: panel.clickClose()
        }
        ControlButton {
            objectName: "simulatorButton"
            width: parent.width
            height: GUISetting.btn_nor_height * 0.8
            text: qsTr("Simulator")
            enabled: panel.canCommand && !panel.interlocked
            onClick: panel.clickSimulation()
        }
    }
}
