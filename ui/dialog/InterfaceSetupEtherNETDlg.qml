import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceSetupEtherNETDlgModel 1.0

// The Ethernet module: its network settings and its serial side.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupEtherNETDlg"

    model: dlgModel

    titleText: qsTr("Interface setup(Ethernet)")
    bodyWidth: 940 * GUISetting.scale
    bodyHeight: 426 * GUISetting.scale
    hasApply: true

    InterfaceSetupEtherNETDlgModel { id: dlgModel }

    component Octet: RInputNumber {
        property Item row: null
        width: row ? (row.width * 0.6 - 12) / 4 : 0
        minValue: 0
        maxValue: 255
        stepValue: 1
        fixedN: 0
        textField.color: row && row.isError ? "#FF0000" : "#000000"
        onChangedText: row.edited()
    }

    // An address as four octets, each from 0 to 255.
    component AddressRow: Item {
        id: address

        property alias label: labelText.text
        property bool isError: false

        signal edited()

        function show(values) {
            var fields = [o1, o2, o3, o4]
            for (var i = 0; i < 4; ++i) {
                fields[i].value = values[i]
                fields[i].setTextByValue(values[i])
            }
        }
        function values() {
            var fields = [o1, o2, o3, o4]
            var list = []
            for (var i = 0; i < 4; ++i) {
                fields[i].commit()
                list.push(Math.round(fields[i].value))
            }
            return list
        }

        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height
        enabled: dialog.progress === 100

        RText {
            id: labelText
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.35
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: GUISetting.line_margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Octet { id: o1; row: address }
            Octet { id: o2; row: address }
            Octet { id: o3; row: address }
            Octet { id: o4; row: address }
        }
    }

    component PortRow: NumberRow {
        enabled: dialog.progress === 100
        field.minValue: 0
        field.maxValue: 65535
        field.stepValue: 1
        field.fixedN: 0
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    function showModel() {
        ip.show([dlgModel.mIp01, dlgModel.mIp02, dlgModel.mIp03, dlgModel.mIp04])
        subnet.show([dlgModel.mSubNet01, dlgModel.mSubNet02, dlgModel.mSubNet03, dlgModel.mSubNet04])
        gateway.show([dlgModel.mGateway01, dlgModel.mGateway02, dlgModel.mGateway03, dlgModel.mGateway04])
        dhcp.currentIndex = dlgModel.mDHCPIdx
        port01.showValue(dlgModel.mPort01)
        port02.showValue(dlgModel.mPort02)
        termination.currentIndex = dlgModel.mTerminationIdx
        serial.show()
    }

    function commit() {
        var i = ip.values(), m = subnet.values(), g = gateway.values(), s = serial.values()
        port01.field.commit()
        port02.field.commit()
        dlgModel.onCommandApply(i[0], i[1], i[2], i[3], m[0], m[1], m[2], m[3], g[0], g[1], g[2], g[3],
                                dhcp.currentIndex, Math.round(port01.field.value), Math.round(port02.field.value),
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
            AddressRow {
                id: ip
                objectName: "ipRow"
                label: qsTr("IP")
                isError: dlgModel.mErrIp
                onEdited: dlgModel.onCommandSetEdit(true)
            }
            AddressRow {
                id: subnet
                objectName: "subnetRow"
                label: qsTr("Subnet")
                isError: dlgModel.mErrSubNet
                onEdited: dlgModel.onCommandSetEdit(true)
            }
            AddressRow {
                id: gateway
                objectName: "gatewayRow"
                label: qsTr("Gateway")
                isError: dlgModel.mErrGateway
                onEdited: dlgModel.onCommandSetEdit(true)
            }
            SetupChoiceRow {
                id: dhcp
                objectName: "dhcpChoice"
                label: qsTr("DHCP")
                choices: ["OFF", "ON"]
                isError: dlgModel.mErrDHCP
            }
            PortRow {
                id: port01
                objectName: "port01Field"
                label: qsTr("Port 1")
                isError: dlgModel.mErrPort01
            }
            PortRow {
                id: port02
                objectName: "port02Field"
                label: qsTr("Port 2")
                isError: dlgModel.mErrPort02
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
