import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import PressureCtrlSetupDlgModel 1.0

// The basic pressure-control configuration: three factors chosen from lists; the control mode
// is shown but written back as it was loaded.
BaseSetupWindow {
    id: dialog
    objectName: "PressureCtrlSetupDlg"

    model: dlgModel

    titleText: qsTr("Pressure control setup")
    isModal: false
    bodyWidth: 460 * GUISetting.scale
    bodyHeight: 206 * GUISetting.scale

    // The valve arbitrates its own access: Apply goes out in any access mode.
    access: ValveEnumDef.ACCESS_LOCAL

    PressureCtrlSetupDlgModel { id: dlgModel }

    // The list order is the valve's index order; the small gain factors come last on purpose.
    readonly property var controlModes: ["adaptive downstream", "fixed downstream", "fixed upstream", "soft dump"]
    readonly property var gainFactors: ["0.1000", "0.1300", "0.1800", "0.2300", "0.3200", "0.4200", "0.5600",
        "0.7500", "1.0000", "1.3300", "1.7800", "2.3700", "3.1600", "4.2200", "5.6200", "7.5000", "0.0001",
        "0.0003", "0.0010", "0.0030", "0.0100", "0.0200", "0.0500"]
    readonly property var sensorDelays: ["0.00", "0.02", "0.04", "0.06", "0.08", "0.10", "0.15", "0.20", "0.25",
        "0.30", "0.35", "0.40", "0.50", "0.60", "0.80", "1.00"]
    readonly property var rampTimes: ["0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
        "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10.0"]

    // Shows what the load read; the edit mark is cleared afterwards.
    function showModel() {
        controlMode.currentIndex = dlgModel.mControlMode
        gainFactor.currentIndex = dlgModel.mGainFactor
        sensorDelay.currentIndex = dlgModel.mSensorDelay
        rampTime.currentIndex = dlgModel.mRampTime
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        dlgModel.onCommandApply(controlMode.currentIndex, gainFactor.currentIndex, sensorDelay.currentIndex,
                                rampTime.currentIndex)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    component Choice: RLabeledComboBox {
        width: parent ? parent.width : 0
        labelRatio: 0.45
        enabled: dialog.progress === 100
        isError: dlgModel.mErrValue
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.line_margin / 2

        RText {
            height: GUISetting.btn_nor_height
            verticalAlignment: Text.AlignVCenter
            isBold: true
            text: qsTr("Pressure-control configuration")
        }
        Choice {
            id: controlMode
            objectName: "controlModeChoice"
            label: qsTr("control-mode selection")
            choices: dialog.controlModes
            // Shown only: Apply writes the loaded mode back.
            enabled: false
        }
        Choice {
            id: gainFactor
            objectName: "gainFactorChoice"
            label: qsTr("gain factor")
            choices: dialog.gainFactors
        }
        Choice {
            id: sensorDelay
            objectName: "sensorDelayChoice"
            label: qsTr("sensor delay")
            choices: dialog.sensorDelays
        }
        Choice {
            id: rampTime
            objectName: "rampTimeChoice"
            label: qsTr("ramp time")
            choices: dialog.rampTimes
        }

    RButton {
        id: applyButton
        objectName: "applyButton"
        parent: dialog.buttonBar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        width: 120 * GUISetting.scale
        text: qsTr("Apply")
        bgColor: "#24A7FF"
        textColor: "#FFFFFF"
        enabled: dialog.progress === 100
        onClick: dialog.apply()
    }

    RCircleIndicator {
        objectName: "editIndicator"
        parent: dialog.buttonBar
        anchors.right: applyButton.left
        anchors.rightMargin: GUISetting.line_margin / 2
        anchors.verticalCenter: applyButton.verticalCenter
        color: "#FF0000"
        visible: dialog.isEdit
    }
    }
}
