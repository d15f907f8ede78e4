import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import InterfaceSetupDevNetDlgModel 1.0

// The valve's DeviceNet module: MAC ID and baud rate, units and gains of position and pressure,
// the digital input and output, and the members of the input and output assemblies. Apply
// writes what changed and reads it back; the assembly settings can be exported as an EDS file.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupDevNetDlg"

    model: dlgModel
    property alias exportDialog: edsFileDialog
    readonly property bool fieldsEnabled: dlgModel.mProgress === 100

    titleText: qsTr("Interface setup(D-Net)")
    isModal: false
    bodyWidth: 1100 * GUISetting.scale
    bodyHeight: 506 * GUISetting.scale

    InterfaceSetupDevNetDlgModel { id: dlgModel }

    readonly property var baudrates: ["125k", "250k", "500k", "auto"]
    readonly property var positionUnits: ["counts", "percent", "degrees"]
    // The model's unit codes in index order: the index goes to the model as it is.
    readonly property var pressureUnits: ["counts", "percent", "psi", "Torr", "mTorr", "bar", "mbar", "pa", "atm"]
    readonly property var activations: ["enable", "disable"]
    readonly property var inputFunctions: ["interlock close", "interlock open"]
    readonly property var outputFunctions: ["close", "open", "constantly ON"]
    readonly property var polarities: ["not inverted", "inverted"]

    // Copies what the load read into the fields; the edit mark is cleared afterwards.
    function showModel() {
        macAddr.field.setValue(parseInt(dlgModel.mMacAddr, 10) || 0)
        baudrate.currentIndex = dlgModel.mBaudrateIdx
        positionUnit.currentIndex = dlgModel.mPositionUnitIdx
        positionRange.field.setValue(dlgModel.mPositionRange)
        pressureUnit.currentIndex = dlgModel.mPressureUnitIdx
        sensor01Range.field.setValue(dlgModel.mSensor01Range)
        sensor02Range.field.setValue(dlgModel.mSensor02Range)
        diActivation.currentIndex = dlgModel.mDIActivation
        diFunction.currentIndex = dlgModel.mDIFunction
        diPolarity.currentIndex = dlgModel.mDIPolarity
        doActivation.currentIndex = dlgModel.mDOActivation
        doFunction.currentIndex = dlgModel.mDOFunction
        doPolarity.currentIndex = dlgModel.mDOPolarity
        dlgModel.onCommandSetEdit(false)
    }

    // The notice about the byte count that the selection leads to, or "".
    function byteCountNotice() {
        if (dlgModel.mValveID < dlgModel.mNewDevNetValveRev)
            return dlgModel.onCommandGetIsSelDummy() ? qsTr("Added a dummy parameter to match even bytes.") : ""
        if (!dlgModel.onCommandIsSelEvenBytes())
            return qsTr("The total byte count has been set to an odd number of bytes.<br><br>If an even number of bytes is required,<br>please check the dummy parameter and reapply.")
        return ""
    }

    function commit() {
        var notice = byteCountNotice()
        dlgModel.onCommandApply(macAddr.field.value, baudrate.currentIndex, positionUnit.currentIndex,
                                positionRange.field.value, pressureUnit.currentIndex, sensor01Range.field.value,
                                sensor02Range.field.value, diActivation.currentIndex, diFunction.currentIndex,
                                diPolarity.currentIndex, doActivation.currentIndex, doFunction.currentIndex,
                                doPolarity.currentIndex)
        if (notice !== "")
            showMessage(notice)
    }

    function exportEds(fileUrl) {
        dlgModel.onCommandExportEDS(String(fileUrl))
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    component Choice: RLabeledComboBox {
        width: parent ? parent.width : 0
        labelRatio: 0.45
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    component Field: RLabeledInputNumber {
        width: parent ? parent.width : 0
        labelRatio: 0.45
        field.minValue: 0
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    component SectionTitle: RText {
        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
    }

    component AssemblyList: Column {
        id: list

        property alias title: listTitle.text
        property int count: 0
        property var itemAt: function(seq) { return null }
        property var select: function(seq, isSelect) {}

        spacing: 2

        SectionTitle { id: listTitle }
        Row {
            width: list.width
            readonly property real unit: width / 12
            Item { width: parent.unit; height: 1 }
            RText { width: parent.unit * 1.5; horizontalAlignment: Text.AlignHCenter; text: qsTr("index") }
            RText { width: parent.unit * 1.5; horizontalAlignment: Text.AlignHCenter; text: qsTr("length") }
            RText { width: parent.unit * 3.5; text: qsTr("object") }
            RText {
                width: parent.unit * 4.5
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: qsTr("addinational information")
            }
        }
        Repeater {
            model: list.count
            InterfaceSetupDevNetItem {
                objectName: list.objectName + "Row" + (index + 1)
                width: list.width
                item: list.itemAt(index + 1)
                enabled: dialog.fieldsEnabled
                onToggled: {
                    list.select(seq, isSelect)
                    dlgModel.onCommandSetEdit(true)
                }
            }
        }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Row {
            id: columns
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.margin

            Column {
                id: settings
                width: (columns.width - 2 * columns.spacing) * 0.33
                spacing: GUISetting.line_margin / 2
                enabled: dialog.fieldsEnabled

                SectionTitle { text: qsTr("General interface settings") }
                Field {
                    id: macAddr
                    objectName: "macAddrField"
                    label: qsTr("MAC address")
                    field.maxValue: 63
                    field.stepValue: 1
                    enabled: dlgModel.mEnableMacAddr
                    isError: dlgModel.mErrMacAddr
                }
                Choice {
                    id: baudrate
                    objectName: "baudrateChoice"
                    label: qsTr("baudrate")
                    choices: dialog.baudrates
                    enabled: dlgModel.mEnableBaudrateIdx
                    isError: dlgModel.mErrBaudrateIdx
                }
                Choice {
                    id: positionUnit
                    objectName: "positionUnitChoice"
                    label: qsTr("position unit")
                    choices: dialog.positionUnits
                    enabled: dlgModel.mEnablePositionUnitIdx
                    isError: dlgModel.mErrPositionUnitIdx
                }
                Field {
                    id: positionRange
                    objectName: "positionRangeField"
                    label: qsTr("position range") + " 0 ~"
                    field.maxValue: 1000000
                    field.fixedN: 3
                    field.stepValue: 1
                    enabled: dlgModel.mEnablePositionRange
                    isError: dlgModel.mErrPositionRange
                }
                Choice {
                    id: pressureUnit
                    objectName: "pressureUnitChoice"
                    label: qsTr("pressure unit")
                    choices: dialog.pressureUnits
                    enabled: dlgModel.mEnablePressureUnitIdx
                    isError: dlgModel.mErrPressureUnitIdx
                }
                Field {
                    id: sensor01Range
                    objectName: "sensor01RangeField"
                    label: qsTr("sensor 1 range") + " 0 ~"
                    field.maxValue: 1000000
                    field.fixedN: dlgModel.onCommandGetSensorRange01FixedN(pressureUnit.currentIndex)
                    field.stepValue: 1
                    enabled: dlgModel.mEnableSensor01Range
                    isError: dlgModel.mErrSensor01Range
                }
                RText {
                    objectName: "sensor01FullScaleText"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("MAX") + " " + dlgModel.onCommandGetS01FullScale(pressureUnit.currentIndex)
                          .toFixed(dlgModel.onCommandGetSensorRange01FixedN(pressureUnit.currentIndex))
                }
                Field {
                    id: sensor02Range
                    objectName: "sensor02RangeField"
                    label: qsTr("sensor 2 range") + " 0 ~"
                    field.maxValue: 1000000
                    field.fixedN: dlgModel.onCommandGetSensorRange02FixedN(pressureUnit.currentIndex)
                    field.stepValue: 1
                    enabled: dlgModel.mEnableSensor02Range
                    isError: dlgModel.mErrSensor02Range
                }
                RText {
                    objectName: "sensor02FullScaleText"
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: qsTr("Max") + " " + dlgModel.onCommandGetS02FullScale(pressureUnit.currentIndex)
                          .toFixed(dlgModel.onCommandGetSensorRange02FixedN(pressureUnit.currentIndex))
                }

            }

            Column {
                id: digital
                width: (columns.width - 2 * columns.spacing) * 0.27
                spacing: GUISetting.line_margin / 2
                enabled: dialog.fieldsEnabled

                SectionTitle { text: qsTr("Digital input") }
                Choice {
                    id: diActivation
                    objectName: "diActivationChoice"
                    label: qsTr("activation")
                    choices: dialog.activations
                    enabled: dlgModel.mEnableDIActivation
                    isError: dlgModel.mErrDIActivation
                }
                Choice {
                    id: diFunction
                    objectName: "diFunctionChoice"
                    label: qsTr("function")
                    choices: dialog.inputFunctions
                    enabled: dlgModel.mEnableDIFunction
                    isError: dlgModel.mErrDIFunction
                }
                Choice {
                    id: diPolarity
                    objectName: "diPolarityChoice"
                    label: qsTr("polarity")
                    choices: dialog.polarities
                    enabled: dlgModel.mEnableDIPolarity
                    isError: dlgModel.mErrDIPolarity
                }

                SectionTitle { text: qsTr("Digital output") }
                Choice {
                    id: doActivation
                    objectName: "doActivationChoice"
                    label: qsTr("activation")
                    choices: dialog.activations
                    enabled: dlgModel.mEnableDOActivation
                    isError: dlgModel.mErrDOActivation
                }
                Choice {
                    id: doFunction
                    objectName: "doFunctionChoice"
                    label: qsTr("function")
                    choices: dialog.outputFunctions
                    enabled: dlgModel.mEnableDOFunction
                    isError: dlgModel.mErrDOFunction
                }
                Choice {
                    id: doPolarity
                    objectName: "doPolarityChoice"
                    label: qsTr("polarity")
                    choices: dialog.polarities
                    enabled: dlgModel.mEnableDOPolarity
                    isError: dlgModel.mErrDOPolarity
                }
            }

            Flickable {
                id: lists
                objectName: "assemblyLists"
                width: columns.width - settings.width - digital.width - 2 * columns.spacing
                height: columns.height
                contentHeight: listColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: listColumn
                    width: lists.width
                    spacing: GUISetting.line_margin

                    AssemblyList {
                        objectName: "inputAssembly"
                        width: parent.width
                        title: qsTr("Input assembly data list")
                        count: dlgModel.onCommandGetInputAssemblyItemCount()
                        itemAt: function(seq) { return dlgModel.onCommandGetInputAssemblyItem(seq) }
                        select: function(seq, isSelect) { dlgModel.onCommandSelectInputAssemblyItem(seq, isSelect) }
                        enabled: dlgModel.mEnableInAssTableIdx
                    }
                    AssemblyList {
                        objectName: "outputAssembly"
                        width: parent.width
                        title: qsTr("Output assembly")
                        count: dlgModel.onCommandGetOutputAssemblyItemCount()
                        itemAt: function(seq) { return dlgModel.onCommandGetOutputAssemblyItem(seq) }
                        select: function(seq, isSelect) { dlgModel.onCommandSelectOutputAssemblyItem(seq, isSelect) }
                        enabled: dlgModel.mEnableOutAssTableIdx
                    }
                }
            }
        }

        Row {
            id: buttons
            parent: dialog.buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.line_margin / 2
            layoutDirection: Qt.RightToLeft

            RButton {
                id: applyButton
                objectName: "applyButton"
                width: 120 * GUISetting.scale
                text: qsTr("Apply")
                bgColor: "#24A7FF"
                textColor: "#FFFFFF"
                enabled: dialog.fieldsEnabled
                onClick: dialog.apply()
            }
            RCircleIndicator {
                objectName: "editIndicator"
                anchors.verticalCenter: applyButton.verticalCenter
                color: "#FF0000"
                visible: dialog.isEdit
            }
            RButton {
                objectName: "exportButton"
                width: 300 * GUISetting.scale
                text: qsTr("export assembly settings to EDS file")
                enabled: dialog.fieldsEnabled
                onClick: edsFileDialog.open()
            }
        }
    }

    FileDialog {
        id: edsFileDialog
        title: qsTr("export assembly settings")
        nameFilters: ["EDS files (*.eds)"]
        defaultSuffix: "eds"
        selectExisting: false
        onAccepted: dialog.exportEds(fileUrl)
    }
}
