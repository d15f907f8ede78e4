import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceStatusDNetDlgModel 1.0

// The valve's DeviceNet module as it runs: device and exception status, the module's settings
// and identity, the assembly members and the digital input and output, polled until closed.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceStatusDNetDlg"

    model: dlgModel
    readonly property bool loaded: dlgModel.mProgress === 100

    titleText: qsTr("Interface status(D-Net)")
    isModal: false
    bodyWidth: 900 * GUISetting.scale
    bodyHeight: 600 * GUISetting.scale

    isEdit: false

    InterfaceStatusDNetDlgModel { id: dlgModel }

    function inputFunctionText(code) { return code === 0 ? qsTr("interlock close") : qsTr("interlock open") }
    function outputFunctionText(code) {
        switch (code) {
        case 0: return qsTr("close")
        case 1: return qsTr("open")
        case 2: return qsTr("constantly ON")
        }
        return qsTr("On")
    }
    function polarityText(code) { return code === 0 ? qsTr("not inverted") : qsTr("inverted") }
    function activationText(code) { return code === 0 ? qsTr("enabled") : qsTr("disabled") }
    function stateText(state) { return state === 1 ? qsTr("ON") : qsTr("OFF") }

    component SectionTitle: RText {
        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
    }

    component Value: Item {
        property alias key: keyText.text
        property alias value: valueText.text
        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height * 0.7
        RText { id: keyText; width: parent.width * 0.5; anchors.verticalCenter: parent.verticalCenter }
        RText {
            id: valueText
            objectName: parent.objectName + "Text"
            x: parent.width * 0.5
            width: parent.width * 0.5
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    component Lamp: Row {
        property alias text: label.text
        property bool lit: false
        height: GUISetting.btn_nor_height * 0.7
        spacing: GUISetting.line_margin / 2
        Rectangle {
            objectName: "lamp"
            anchors.verticalCenter: parent.verticalCenter
            width: 12 * GUISetting.scale
            height: width
            radius: width / 2
            color: parent.lit ? "#FF3B30" : "#D0D0D0"
        }
        RText { id: label; anchors.verticalCenter: parent.verticalCenter }
    }

    component AssemblyList: Column {
        id: list
        property alias title: listTitle.text
        property int count: 0
        property var itemAt: function(seq) { return null }
        SectionTitle { id: listTitle }
        Row {
            width: list.width
            readonly property real unit: width / 6
            RText { width: parent.unit; horizontalAlignment: Text.AlignHCenter; text: qsTr("index") }
            RText { width: parent.unit; horizontalAlignment: Text.AlignHCenter; text: qsTr("length") }
            RText { width: parent.unit * 4; text: qsTr("object") }
        }
        Repeater {
            model: list.count
            InterfaceStatusDevNetItem {
                objectName: list.objectName + "Row" + (index + 1)
                width: list.width
                item: list.itemAt(index + 1)
            }
        }
    }

    component DigitalTable: Column {
        id: table
        property alias title: tableTitle.text
        property string functionText: ""
        property int polarity: 0
        property int activation: 0
        property int lineState: 0
        // Shares of the width: function, polarity, enabled, connector pin, status.
        readonly property var shares: [0.26, 0.2, 0.15, 0.22, 0.17]
        function w(column) { return width * shares[column] }
        enabled: dialog.loaded
        SectionTitle { id: tableTitle }
        Row {
            RText { width: table.w(0); text: qsTr("function") }
            RText { width: table.w(1); text: qsTr("polarity") }
            RText { width: table.w(2); text: qsTr("enabled") }
            RText { width: table.w(3); text: qsTr("connector-pin") }
            RText { width: table.w(4); text: qsTr("status") }
        }
        Row {
            height: GUISetting.btn_nor_height
            RText { objectName: table.objectName + "Function"; width: table.w(0); text: table.functionText }
            RText { width: table.w(1); text: dialog.polarityText(table.polarity) }
            RText { width: table.w(2); text: dialog.activationText(table.activation) }
            RText { width: table.w(3); text: "-" }
            Row {
                width: table.w(4)
                spacing: GUISetting.line_margin / 2
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12 * GUISetting.scale
                    height: width
                    radius: width / 2
                    color: table.lineState === 1 ? "#34C759" : "#D0D0D0"
                }
                RText { objectName: table.objectName + "State"; text: dialog.stateText(table.lineState) }
            }
        }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Row {
            id: columns
            anchors.fill: parent
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.margin

            Column {
                id: left
                width: (columns.width - columns.spacing) / 2
                spacing: GUISetting.line_margin / 2

                SectionTitle { text: qsTr("Device status") }
                RText { objectName: "devStatusText"; text: dlgModel.mDevStatus }

                SectionTitle { text: qsTr("exception status") }
                Item {
                    width: parent.width
                    height: lamps.height
                    Grid {
                        id: lamps
                        objectName: "exceptionLamps"
                        columns: 2
                        columnSpacing: GUISetting.margin
                        visible: dlgModel.mEnableExStatus
                        Lamp { text: qsTr("ALARM/device-common"); lit: dlgModel.mAlarmDevComm }
                        Lamp { text: qsTr("WARNING/device-common"); lit: dlgModel.mWarningDevComm }
                        Lamp { text: qsTr("ALARM/device-specific"); lit: dlgModel.mAlarmDevSpecific }
                        Lamp { text: qsTr("WARNING/device-specific"); lit: dlgModel.mWarningDevSpecific }
                        Lamp { text: qsTr("ALARM/manufacturer-specific"); lit: dlgModel.mAlarmMenuSpecific }
                        Lamp { text: qsTr("WARNING/manufacturer-specific"); lit: dlgModel.mWarningMenuSpecific }
                        Lamp { text: qsTr("undefined") }
                        Lamp { text: qsTr("expanded mode"); lit: dlgModel.mExpandedMode }
                    }
                    Row {
                        objectName: "exceptionNotSupported"
                        anchors.centerIn: parent
                        spacing: GUISetting.line_margin / 2
                        visible: !dlgModel.mEnableExStatus
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * GUISetting.scale
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: "/image/icon-info.png"
                        }
                        RText { anchors.verticalCenter: parent.verticalCenter; text: qsTr("not supported!") }
                    }
                }

                SectionTitle { text: qsTr("General interface settings") }
                Value { objectName: "macValue"; key: qsTr("MAC address"); value: dlgModel.mMacValue }
                Value { objectName: "baudrateValue"; key: qsTr("baudrate"); value: dlgModel.mBaudrate }
                Value { objectName: "firmwareValue"; key: qsTr("firmware"); value: dlgModel.mFirmwareValue }
                Value { objectName: "serialNumValue"; key: qsTr("serial number"); value: dlgModel.mSerialNumValue }
                Value { objectName: "positionUnitValue"; key: qsTr("position unit"); value: dlgModel.mPositionUnitValue }
                Value {
                    objectName: "positionGainValue"
                    key: qsTr("position gain")
                    value: dlgModel.mPositionUnitValue === "counts" ? dlgModel.mPositionRangeValue : "-"
                }
                Value { objectName: "pressureUnitValue"; key: qsTr("pressure unit"); value: dlgModel.mPressureUnitValue }
                Value {
                    objectName: "sensor01GainValue"
                    key: qsTr("sensor 1 gain")
                    value: dlgModel.mPressureUnitValue === "counts" ? dlgModel.mSensor01RangeValue : "-"
                }
                Value {
                    objectName: "sensor02GainValue"
                    key: qsTr("sensor 2 gain")
                    value: dlgModel.mPressureUnitValue === "counts" ? dlgModel.mSensor02RangeValue : "-"
                }
            }

            Flickable {
                id: right
                width: columns.width - left.width - columns.spacing
                height: columns.height
                contentHeight: rightColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: rightColumn
                    width: right.width
                    spacing: GUISetting.line_margin / 2

                    AssemblyList {
                        objectName: "inputAssembly"
                        width: parent.width
                        title: qsTr("Input assembly")
                        count: dlgModel.onCommandGetInputAssemblyItemCount()
                        itemAt: function(seq) { return dlgModel.onCommandGetInputAssemblyItem(seq) }
                    }
                    AssemblyList {
                        objectName: "outputAssembly"
                        width: parent.width
                        title: qsTr("Output assembly")
                        count: dlgModel.onCommandGetOutputAssemblyItemCount()
                        itemAt: function(seq) { return dlgModel.onCommandGetOutputAssemblyItem(seq) }
                    }
                    DigitalTable {
                        objectName: "digitalInputs"
                        width: parent.width
                        title: qsTr("Digital inputs")
                        functionText: dialog.inputFunctionText(dlgModel.mDIFunction)
                        polarity: dlgModel.mDIPolarity
                        activation: dlgModel.mDIActivation
                        lineState: dlgModel.mStatusDI
                    }
                    DigitalTable {
                        objectName: "digitalOutputs"
                        width: parent.width
                        title: qsTr("Digital outputs")
                        functionText: dialog.outputFunctionText(dlgModel.mDOFunction)
                        polarity: dlgModel.mDOPolarity
                        activation: dlgModel.mDOActivation
                        lineState: dlgModel.mStatusDO
                    }
                }
            }
        }
    }
}
