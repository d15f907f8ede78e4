import QtQuick 2.12
import QtQuick.Templates 2.12 as T
import "../control/."
import GUISetting 1.0
import ValveEnumDef 1.0

// The valve's mode, access, speed, algorithm and warnings as key-value rows.
Rectangle {
    id: panel

    property int mode: ValveEnumDef.MODE_INIT
    property int access: ValveEnumDef.ACCESS_REMOTE
    property real speed: 0
    property int ctrlAlgo: ValveEnumDef.PRESSURE_CTRL_ADAPTIVE
    property bool isDisablePFO: false
    property bool isSimulation: false
    property bool isTestMode: false
    property bool isFieldBusError: false
    property bool isSaving: false
    property bool isFirmwareError: false
    property bool unknowInterface: false
    property bool noSensorSignal: false
    property bool noAnalogSignal: false
    property bool isNetworkFailure: false
    property bool isSlaveOffline: false
    property bool isIsolationValve: false
    property bool isSensorError: false
    property bool isSvcRequest: false
    property bool isLearnNotPresent: false
    property bool isAirNotReady: false
    property bool isPFONotReady: false
    property bool isIDMissing: false
    property bool isPFOMissing: false
    property int loadProgress: 0
    // False leaves the warning rows unmade; they show nothing before a valve has loaded, so the
    // window makes them just after its first frame.
    property bool warningRowsMade: true

    readonly property bool loaded: loadProgress === 100
    readonly property var modeTexts: [qsTr("initialize"), qsTr("synchronize"), qsTr("position"), qsTr("close"),
        qsTr("open"), qsTr("pressure"), qsTr("hold"), qsTr("learn"), qsTr("inter lock open"),
        qsTr("inter lock close"), "", "", qsTr("power failure"), qsTr("safety"), qsTr("fatal error")]
    readonly property var accessTexts: [qsTr("local"), qsTr("remote"), qsTr("locked remote")]
    readonly property var ctrlAlgoTexts: [qsTr("adaptive"), qsTr("fixed downstream"), qsTr("fixed upstream"),
        qsTr("soft dump")]
    readonly property string warningIcon: "/image/icon-warning.png"
    readonly property var warningRows: [
        { name: "fieldBusError", text: qsTr("fieldbus error") },
        { name: "firmwareError", text: qsTr("firmware error") },
        { name: "unknowInterface", text: qsTr("Unknown interface") },
        { name: "noSensorSignal", text: qsTr("no sensor signal") },
        { name: "noAnalogSignal", text: qsTr("no analog signal") },
        { name: "networkFailure", text: qsTr("network failure") },
        { name: "slaveOffline", text: qsTr("slave offline") },
        { name: "isolationValve", text: qsTr("isolation valve") },
        { name: "sensorError", text: qsTr("sensor error") },
        { name: "svcRequest", text: qsTr("service request") },
        { name: "learnNotPresent", text: qsTr(" learn parameter") },
        { name: "airNotReady", text: qsTr("compressed air") },
        { name: "pfoNotReady", text: qsTr("PFO not ready") },
        { name: "idMissing", text: qsTr("ID Missing") },
        { name: "pfoMissing", text: qsTr("PFO Missing") }
    ]

    function textAt(list, index) {
        return (index >= 0 && index < list.length) ? list[index] : ""
    }

    function modeText() {
        var text = textAt(modeTexts, mode)
        if (text === "")
            return ""
        return isTestMode ? qsTr("(t) ") + text : text
    }

    color: "#FFFFFF"

    RPanelTitle {
        id: title
        text: qsTr("Valve status")
    }
    Row {
        objectName: "savingIndicator"
        anchors.right: parent.right
        anchors.rightMargin: GUISetting.line_margin
        anchors.verticalCenter: title.verticalCenter
        spacing: GUISetting.line_margin / 2
        visible: panel.isSaving
        RCircleIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.on_indi_width
            height: GUISetting.on_indi_height
            color: "#FF0000"
        }
        RText { text: qsTr("saving data ") }
    }

    Flickable {
        id: list
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: title.bottom
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin / 2
        contentHeight: rows.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: RScrollBar {
            policy: list.contentHeight > list.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }

        Column {
            id: rows
            width: list.width
            spacing: 1

            RKeyValueListItem {
                objectName: "modeRow"
                width: parent.width
                keyText: qsTr("mode")
                valueText: panel.loaded ? panel.modeText() : ""
                iconSource: panel.loaded && (panel.mode === ValveEnumDef.MODE_FATAL_ERROR || panel.mode === ValveEnumDef.MODE_SAFETY)
                            ? "/image/icon-alret.png" : ""
            }
            RKeyValueListItem {
                objectName: "accessRow"
                width: parent.width
                keyText: qsTr("access")
                valueText: panel.loaded ? panel.textAt(panel.accessTexts, panel.access) : ""
            }
            RKeyValueListItem {
                objectName: "speedRow"
                width: parent.width
                keyText: qsTr("speed")
                valueText: panel.loaded ? Number(panel.speed).toFixed(0) : ""
            }
            RKeyValueListItem {
                objectName: "ctrlAlgoRow"
                width: parent.width
                keyText: qsTr("control-algorithm")
                valueText: panel.loaded ? panel.textAt(panel.ctrlAlgoTexts, panel.ctrlAlgo) : ""
            }
            RKeyValueListItem {
                objectName: "simulationRow"
                width: parent.width
                keyText: qsTr("simulation")
                valueText: panel.loaded && panel.isSimulation ? qsTr("simulation") : ""
                iconSource: panel.loaded && panel.isSimulation ? panel.warningIcon : ""
            }
            RKeyValueListItem {
                objectName: "pfoRow"
                width: parent.width
                keyText: qsTr("PFO")
                valueText: panel.loaded && panel.isDisablePFO ? qsTr("disabled") : ""
                iconSource: panel.loaded && panel.isDisablePFO ? panel.warningIcon : ""
            }

            Repeater {
                model: panel.warningRowsMade ? panel.warningRows : 0
                delegate: RKeyValueListItem {
                    readonly property bool isSet: panel.warningFlag(modelData.name)
                    objectName: modelData.name + "Row"
                    width: rows.width
                    keyText: qsTr("warning")
                    isHide: !(panel.loaded && isSet)
                    valueText: panel.loaded && isSet ? modelData.text : ""
                    iconSource: panel.loaded && isSet ? panel.warningIcon : ""
                }
            }
        }
    }

    function warningFlag(name) {
        switch (name) {
        case "fieldBusError": return panel.isFieldBusError
        case "firmwareError": return panel.isFirmwareError
        case "unknowInterface": return panel.unknowInterface
        case "noSensorSignal": return panel.noSensorSignal
        case "noAnalogSignal": return panel.noAnalogSignal
        case "networkFailure": return panel.isNetworkFailure
        case "slaveOffline": return panel.isSlaveOffline
        case "isolationValve": return panel.isIsolationValve
        case "sensorError": return panel.isSensorError
        case "svcRequest": return panel.isSvcRequest
        case "learnNotPresent": return panel.isLearnNotPresent
        case "airNotReady": return panel.isAirNotReady
        case "pfoNotReady": return panel.isPFONotReady
        case "idMissing": return panel.isIDMissing
        case "pfoMissing": return panel.isPFOMissing
        }
        return false
    }
}
