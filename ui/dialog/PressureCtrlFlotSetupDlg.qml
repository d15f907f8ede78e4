import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import StrUtil 1.0
import ValveEnumDef 1.0
import PressureCtrlFloatSetupDlgModel 1.0

// The selected control mode and the parameters of the adaptive and both fixed controllers,
// each a free number; only edited (or last flagged) values are written and read back.
BaseSetupWindow {
    id: dialog
    objectName: "PressureCtrlFlotSetupDlg"

    model: dlgModel
    // The control mode the switches show and Apply writes.
    property int selControl: ValveEnumDef.PRESSURE_CTRL_ADAPTIVE
    readonly property bool fieldsEnabled: dlgModel.mProgress === 100

    // The valve does not know the control-mode selection; the main window swaps dialogs.
    signal signalEventOccurErr()

    titleText: qsTr("Pressure control setup")
    bodyWidth: 900 * GUISetting.scale
    bodyHeight: 376 * GUISetting.scale
    hasApply: true

    // The valve arbitrates its own access: Apply goes out in any access mode.
    access: ValveEnumDef.ACCESS_LOCAL

    PressureCtrlFloatSetupDlgModel { id: dlgModel }

    onSelControlChanged: {
        dlgModel.onCommandSetEdit(true)
        dlgModel.onCommandSetEditSelControl()
    }

    // A field shows a valve text as a number with its own decimals.
    function setText(row, text) {
        row.field.value = StrUtil.decimalValue(text)
        row.field.textField.text = StrUtil.decimalText(text, row.field.fixedN)
    }

    function showText(row, text) {
        setText(row, text)
        row.edited()
    }

    function fieldText(row) {
        return StrUtil.decimalText(row.field.textField.text, row.field.fixedN)
    }

    // Copies what the load read into the fields; the edit mark is cleared afterwards.
    function showModel() {
        selControl = dlgModel.mSelControl
        showText(adapGainFactor, dlgModel.mAdapGainFactor)
        if (dlgModel.mEnableDeltaFactor)
            showText(adapDeltaFactor, dlgModel.mAdapDeltaFactor)
        showText(adapSensorDelay, dlgModel.mAdapSensorDelay)
        showText(adapRampTime, dlgModel.mAdapRampTime)
        adapRampMode.currentIndex = dlgModel.mAdapRampMode
        showText(fixed1PGain, dlgModel.mFixed1PGain)
        showText(fixed1IGain, dlgModel.mFixed1IGain)
        showText(fixed1RampTime, dlgModel.mFixed1RampTime)
        fixed1RampMode.currentIndex = dlgModel.mFixed1RampMode
        fixed1CtrlDir.currentIndex = dlgModel.mFixed1CtrlDir
        showText(fixed2PGain, dlgModel.mFixed2PGain)
        showText(fixed2IGain, dlgModel.mFixed2IGain)
        showText(fixed2RampTime, dlgModel.mFixed2RampTime)
        fixed2RampMode.currentIndex = dlgModel.mFixed2RampMode
        fixed2CtrlDir.currentIndex = dlgModel.mFixed2CtrlDir
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        dlgModel.onCommandApply(selControl,
                                fieldText(adapGainFactor), fieldText(adapDeltaFactor), fieldText(adapSensorDelay),
                                fieldText(adapRampTime), adapRampMode.currentIndex,
                                fieldText(fixed1PGain), fieldText(fixed1IGain), fieldText(fixed1RampTime),
                                fixed1RampMode.currentIndex, fixed1CtrlDir.currentIndex,
                                fieldText(fixed2PGain), fieldText(fixed2IGain), fieldText(fixed2RampTime),
                                fixed2RampMode.currentIndex, fixed2CtrlDir.currentIndex)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
        function onSignalEventOccurErr() { dialog.signalEventOccurErr() }
    }

    readonly property var rampModes: [qsTr("constant time"), qsTr("constant slope")]
    readonly property var ctrlDirs: [qsTr("downstream"), qsTr("upstream")]
    readonly property string gainRange: "(0.0000 ~ 100.0000)"

    // A controller's column: its switch, which selects its mode, and its fields.
    component Group: Column {
        id: group

        property alias title: titleText.text
        property int mode: 0
        property alias modeSwitch: switchBox

        spacing: GUISetting.line_margin / 2

        Row {
            height: GUISetting.btn_nor_height
            spacing: GUISetting.line_margin
            RSwitch {
                id: switchBox
                anchors.verticalCenter: parent.verticalCenter
                isSelect: dialog.selControl === group.mode
                enabled: dialog.fieldsEnabled
                onSignalEventSelected: dialog.selControl = group.mode
            }
            RText {
                id: titleText
                anchors.verticalCenter: parent.verticalCenter
                isBold: true
            }
        }
    }

    // A number field of the fixed decimals; its range is the model's rule, named in its label.
    component Field: RLabeledInputNumber {
        id: fieldRow
        property int decimals: 4
        // The model's text, bound where the field follows it: shown again whenever the model
        // announces it, unchanged too (as after a refused Apply), without counting as an edit.
        property var applied
        onAppliedChanged: {
            if (applied !== undefined)
                dialog.setText(fieldRow, applied)
        }
        width: parent ? parent.width : 0
        labelAbove: true
        enabled: dialog.fieldsEnabled
        field.fixedN: decimals
        field.stepValue: Math.pow(10, -decimals)
    }

    component Choice: RLabeledComboBox {
        width: parent ? parent.width : 0
        labelAbove: true
        enabled: dialog.fieldsEnabled
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Row {
            id: groups
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin
            spacing: GUISetting.margin

            readonly property real groupWidth: (width - 2 * spacing) / 3

            Group {
                objectName: "adaptiveGroup"
                width: groups.groupWidth
                title: qsTr("adaptive downstream")
                mode: ValveEnumDef.PRESSURE_CTRL_ADAPTIVE
                modeSwitch.objectName: "adaptiveSwitch"

                Field {
                    id: adapGainFactor
                    objectName: "adapGainFactorField"
                    label: qsTr("gain factor") + dialog.gainRange
                    isError: dlgModel.mErrAdapGainFactor
                    applied: dlgModel.mAdapGainFactor
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditAdapGainFactor() }
                }
                Field {
                    id: adapDeltaFactor
                    objectName: "adapDeltaFactorField"
                    label: qsTr("delta factor") + dialog.gainRange
                    enabled: dialog.fieldsEnabled && dlgModel.mEnableDeltaFactor
                    isError: dlgModel.mErrAdapDeltaFactor
                    applied: dlgModel.mAdapDeltaFactor
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditAdapDeltaFactor() }
                }
                Field {
                    id: adapSensorDelay
                    objectName: "adapSensorDelayField"
                    label: qsTr("sensor delay(0.00 sec ~ 1.00 sec)")
                    decimals: 2
                    isError: dlgModel.mErrAdapSensorDelay
                    applied: dlgModel.mAdapSensorDelay
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditAdapSensorDelay() }
                }
                Field {
                    id: adapRampTime
                    objectName: "adapRampTimeField"
                    label: qsTr("ramp time(0.00 sec ~ 10000.00 sec)")
                    decimals: 2
                    isError: dlgModel.mErrAdapRampTime
                    applied: dlgModel.mAdapRampTime
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditAdapRampTime() }
                }
                Choice {
                    id: adapRampMode
                    objectName: "adapRampModeChoice"
                    label: qsTr("ramp mode")
                    choices: dialog.rampModes
                    isError: dlgModel.mErrAdapRampMode
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditAdapRampMode() }
                }
            }

            Group {
                objectName: "fixed1Group"
                width: groups.groupWidth
                title: qsTr("fixed 1")
                mode: ValveEnumDef.PRESSURE_CTRL_FIXED_DOWN
                modeSwitch.objectName: "fixed1Switch"

                Field {
                    id: fixed1PGain
                    objectName: "fixed1PGainField"
                    label: qsTr("P-gain") + dialog.gainRange
                    isError: dlgModel.mErrFixed1PGain
                    applied: dlgModel.mFixed1PGain
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed1PGain() }
                }
                Field {
                    id: fixed1IGain
                    objectName: "fixed1IGainField"
                    label: qsTr("I-gain") + dialog.gainRange
                    isError: dlgModel.mErrFixed1IGain
                    applied: dlgModel.mFixed1IGain
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed1IGain() }
                }
                Field {
                    id: fixed1RampTime
                    objectName: "fixed1RampTimeField"
                    label: qsTr("ramp time(0.00 sec ~ 10000.00 sec)")
                    decimals: 2
                    isError: dlgModel.mErrFixed1RampTime
                    applied: dlgModel.mFixed1RampTime
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed1RampTime() }
                }
                Choice {
                    id: fixed1RampMode
                    objectName: "fixed1RampModeChoice"
                    label: qsTr("ramp mode")
                    choices: dialog.rampModes
                    isError: dlgModel.mErrFixed1RampMode
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed1RampMode() }
                }
                Choice {
                    id: fixed1CtrlDir
                    objectName: "fixed1CtrlDirChoice"
                    label: qsTr("control direction")
                    choices: dialog.ctrlDirs
                    isError: dlgModel.mErrFixed1CtrlDir
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed1CtrlDir() }
                }
            }

            Group {
                objectName: "fixed2Group"
                width: groups.groupWidth
                title: qsTr("fixed 2")
                mode: ValveEnumDef.PRESSURE_CTRL_FIXED_UP
                modeSwitch.objectName: "fixed2Switch"

                Field {
                    id: fixed2PGain
                    objectName: "fixed2PGainField"
                    label: qsTr("P-gain") + dialog.gainRange
                    isError: dlgModel.mErrFixed2PGain
                    applied: dlgModel.mFixed2PGain
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed2PGain() }
                }
                Field {
                    id: fixed2IGain
                    objectName: "fixed2IGainField"
                    label: qsTr("I-gain") + dialog.gainRange
                    isError: dlgModel.mErrFixed2IGain
                    applied: dlgModel.mFixed2IGain
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed2IGain() }
                }
                Field {
                    id: fixed2RampTime
                    objectName: "fixed2RampTimeField"
                    label: qsTr("ramp time(0.00 sec ~ 10000.00 secs)")
                    decimals: 2
                    isError: dlgModel.mErrFixed2RampTime
                    applied: dlgModel.mFixed2RampTime
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed2RampTime() }
                }
                Choice {
                    id: fixed2RampMode
                    objectName: "fixed2RampModeChoice"
                    label: qsTr("ramp mode")
                    choices: dialog.rampModes
                    isError: dlgModel.mErrFixed2RampMode
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed2RampMode() }
                }
                Choice {
                    id: fixed2CtrlDir
                    objectName: "fixed2CtrlDirChoice"
                    label: qsTr("control direction")
                    choices: dialog.ctrlDirs
                    isError: dlgModel.mErrFixed2CtrlDir
                    onEdited: { dlgModel.onCommandSetEdit(true); dlgModel.onCommandSetEditFixed2CtrlDir() }
                }
            }
        }
    }
}
