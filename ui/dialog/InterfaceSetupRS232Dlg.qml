import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceSetupRS232DlgModel 1.0

// The RS232/RS485 module: the serial line, the RS485 side, the ranges, the command set and the
// digital inputs.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupRS232Dlg"

    model: dlgModel

    titleText: qsTr("Interface setup(RS232/RS485)")
    bodyWidth: 880 * GUISetting.scale
    bodyHeight: 426 * GUISetting.scale
    hasApply: true

    InterfaceSetupRS232DlgModel { id: dlgModel }

    function showModel() {
        baudrate.currentIndex = dlgModel.mBaudrateIdx
        parity.currentIndex = dlgModel.mParityIdx
        dataLen.currentIndex = dlgModel.mDataLenIdx
        stopBit.currentIndex = dlgModel.mStopBitIdx
        operationMode.currentIndex = dlgModel.mOperationModeIdx
        duplexMode.currentIndex = dlgModel.mDuplexModeIdx
        devAddr.showValue(dlgModel.mDevAddr)
        termination.currentIndex = dlgModel.mTerminationIdx
        serial.show()
    }

    function commit() {
        devAddr.field.commit()
        var s = serial.values()
        dlgModel.onCommandApply(baudrate.currentIndex, parity.currentIndex, dataLen.currentIndex, stopBit.currentIndex,
                                operationMode.currentIndex, duplexMode.currentIndex, Math.round(devAddr.field.value),
                                termination.currentIndex, s.commandSetIdx, s.secondAnswerIdx, s.diOpenValveIdx,
                                s.diCloseValveIdx, s.posRangeIdx, s.pressureRange)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: interfaceSettings
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.topMargin: GUISetting.line_margin
            width: parent.width / 2
            spacing: 2

            RGroupTitle { text: qsTr("interface settings") }
            SetupChoiceRow {
                id: baudrate
                objectName: "baudrateChoice"
                label: qsTr("baudrate")
                choices: ["600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"]
                isError: dlgModel.mErrBaudrateIdx
            }
            SetupChoiceRow {
                id: parity
                objectName: "parityChoice"
                label: qsTr("parity")
                choices: ["even", "odd", "mark", "space", "no"]
                isError: dlgModel.mErrParityIdx
            }
            SetupChoiceRow {
                id: dataLen
                objectName: "dataLenChoice"
                label: qsTr("data length")
                choices: ["7 bit", "8 bit"]
                isError: dlgModel.mErrDataLenIdx
            }
            SetupChoiceRow {
                id: stopBit
                objectName: "stopBitChoice"
                label: qsTr("stop bits")
                choices: ["1", "2"]
                isError: dlgModel.mErrStopBitIdx
            }
            SetupChoiceRow {
                id: operationMode
                objectName: "operationModeChoice"
                label: qsTr("operation mode")
                choices: ["RS232", "RS485", "RS485(P2P)"]
                isError: dlgModel.mErrOperationModeIdx
            }
            SetupChoiceRow {
                id: duplexMode
                objectName: "duplexModeChoice"
                label: qsTr("duplex mode")
                choices: ["Full", "Half"]
                isError: dlgModel.mErrDuplexModeIdx
            }
            NumberRow {
                id: devAddr
                objectName: "devAddrField"
                label: qsTr("device address")
                enabled: dialog.progress === 100
                isError: dlgModel.mErrDevAddr
                field.minValue: 0
                field.maxValue: 999
                field.stepValue: 1
                field.fixedN: 0
                onEdited: dlgModel.onCommandSetEdit(true)
            }
            SetupChoiceRow {
                id: termination
                objectName: "terminationChoice"
                label: qsTr("termination")
                choices: ["LF(CR/LF)", "CR"]
                isError: dlgModel.mErrTerminationIdx
            }
        }

        InterfaceSerialSettings {
            id: serial
            anchors.left: interfaceSettings.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: GUISetting.line_margin
            model: dlgModel
            editable: dialog.progress === 100
            onEdited: dlgModel.onCommandSetEdit(true)
        }
    }
}
