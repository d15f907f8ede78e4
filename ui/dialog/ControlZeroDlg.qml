import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import ControlZeroDlgModel 1.0

// Zeroes the pressure sensors: the conditions to meet, the offsets as the valve reports them,
// and "ZERO", the one command that checks the access mode.
BaseSetupWindow {
    id: dialog
    objectName: "ControlZeroDlg"

    model: dlgModel
    readonly property bool canCommand: dialog.progress === 100

    titleText: qsTr("Sensor zero")
    bodyWidth: 520 * GUISetting.scale
    bodyHeight: 366 * GUISetting.scale

    ControlZeroDlgModel { id: dlgModel }

    function padded(value) {
        var text = String(value)
        while (text.length < 3)
            text = "0" + text
        return text
    }

    function volts(offset) {
        return (offset * 0.00001).toFixed(3) + " Volt"
    }

    // A condition with its lamp: blue when met, red and pulsing when not.
    component Condition: Item {
        property alias text: label.text
        property bool met: false
        default property alias extra: extraRow.data

        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height

        RCircleIndicator {
            id: lamp
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.margin
            anchors.verticalCenter: parent.verticalCenter
            color: parent.met ? "#24A7FF" : "#FF0000"
            running: !parent.met
        }
        RText {
            id: label
            anchors.left: lamp.right
            anchors.leftMargin: GUISetting.line_margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.4
            textFormat: Text.StyledText
        }
        Row {
            id: extraRow
            anchors.left: label.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: GUISetting.line_margin
        }
    }

    // An offset in volts, red while its last read failed.
    component OffsetRow: Row {
        property alias label: nameText.text
        property int offset: 0
        property bool isError: false

        x: GUISetting.margin
        spacing: GUISetting.margin
        RText { id: nameText; width: 100 * GUISetting.scale }
        RText {
            objectName: parent.objectName + "Value"
            text: dialog.volts(parent.offset)
            color: parent.isError ? "#FF0000" : "#000000"
        }
    }

    SetupBody {
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: 4

        Condition {
            text: qsTr("Zero enabled")
            met: dlgModel.mZeroEnable !== 0
            RButton {
                objectName: "enableButton"
                text: qsTr("Enable")
                enabled: !dlgModel.mZeroEnable && dialog.canCommand
                onClick: dlgModel.onCommandZeroEnable()
            }
        }
        Condition {
            text: qsTr("Valve opened")
            met: dlgModel.mIsOpenedValve
            RButton {
                objectName: "openButton"
                text: qsTr("Open")
                enabled: !dlgModel.mIsOpenedValve && dialog.canCommand
                onClick: dlgModel.onCommandOpenValve()
            }
            RText {
                objectName: "positionText"
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.padded(dlgModel.mPosPosition) + " %"
            }
        }
        Condition {
            text: qsTr("All gas inlets closed")
            Image {
                height: GUISetting.btn_nor_height * 0.8
                width: height
                fillMode: Image.PreserveAspectFit
                source: "/image/icon-warning.png"
            }
            RText {
                anchors.verticalCenter: parent.verticalCenter
                text: "(Note)<br>Assure no gas-flow in system."
                textFormat: Text.StyledText
            }
        }
        Condition {
            text: qsTr("Sensor stable")
            RText {
                anchors.verticalCenter: parent.verticalCenter
                text: "(Note)<br>Wait for stable sensor values."
                textFormat: Text.StyledText
            }
        }

        RGroupTitle { text: qsTr("Offset values") }
        OffsetRow {
            objectName: "sensor01Offset"
            label: qsTr("sensor 1")
            offset: dlgModel.mSensor01Offset
            isError: dlgModel.mErrSensor01Offset
        }
        OffsetRow {
            objectName: "sensor02Offset"
            label: qsTr("sensor 2")
            offset: dlgModel.mSensor02Offset
            isError: dlgModel.mErrSensor02Offset
        }
        RText {
            objectName: "notSupportedText"
            x: GUISetting.margin
            color: "#FF0000"
            visible: text !== ""
            text: dlgModel.mSensorOp === ValveEnumDef.SENSOROP_01_SENSOR_02_INPUT ? "Sensor port 1 not supported!"
                : dlgModel.mSensorOp === ValveEnumDef.SENSOROP_01_SENSOR_01_INPUT ? "Sensor port 2 not supported!" : ""
        }

    RButton {
        objectName: "zeroButton"
        parent: dialog.buttonBar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        width: 120 * GUISetting.scale
        text: qsTr("ZERO")
        bgColor: "#24A7FF"
        textColor: "#FFFFFF"
        enabled: dlgModel.mIsOpenedValve && dialog.canCommand
        onClick: dialog.runChecked(function() { dlgModel.onCommandZero() })
    }
    }
}
