import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import SensorSetupDlgModel 1.0

// The basic sensor setup: which inputs are used, their units and full scales, the zero adjust.
BaseSetupWindow {
    id: dialog
    objectName: "SensorSetupDlg"

    model: dlgModel

    titleText: qsTr("Sensor setup")
    isModal: false
    bodyWidth: 520 * GUISetting.scale
    bodyHeight: form.column.height + 2 * GUISetting.line_margin
    hasApply: true

    SensorSetupDlgModel { id: dlgModel }

    readonly property var units: ["Pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf"]

    // The field's text without trailing decimal zeros, so no digit beyond the valve's five counts.
    function plainText(text) {
        var t = String(text).trim()
        if (t.indexOf(".") < 0)
            return t
        t = t.replace(/0+$/, "")
        return t.endsWith(".") ? t.slice(0, -1) : t
    }

    function showModel() {
        s01Selection.currentIndex = dlgModel.mSensor01Selction ? 1 : 0
        s01Unit.currentIndex = dlgModel.mSensor01Unit
        s01FullScale.showValue(dlgModel.mSensor01FullScale)
        s02Selection.currentIndex = dlgModel.mSensor02Selction ? 1 : 0
        s02Unit.currentIndex = dlgModel.mSensor02Unit
        s02FullScale.showValue(dlgModel.mSensor02FullScale)
        zeroAdjust.currentIndex = dlgModel.mIsEnableZero ? 1 : 0
        dlgModel.onCommandSetEdit(false)
    }

    function commit() {
        dlgModel.onCommandApply(s01Selection.currentIndex === 1, s01Unit.currentIndex,
                                plainText(s01FullScale.field.textField.text), s02Selection.currentIndex === 1,
                                s02Unit.currentIndex, plainText(s02FullScale.field.textField.text),
                                zeroAdjust.currentIndex === 1)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
        function onSignalEventCompletedApply() { }
    }

    component FullScale: NumberRow {
        enabled: dialog.progress === 100
        label: qsTr("full scale")
        field.fixedN: 4
        isError: dlgModel.mErrSensorScale
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    SetupBody {
        id: form
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: GUISetting.line_margin / 2

        RGroupTitle { text: qsTr("Sensor port 1") }
        SetupChoiceRow {
            id: s01Selection
            objectName: "s01SelectionChoice"
            label: qsTr("selection")
            choices: [qsTr("not selected"), qsTr("select")]
            isError: dlgModel.mErrSensorSelction
        }
        SetupChoiceRow {
            id: s01Unit
            objectName: "s01UnitChoice"
            label: qsTr("unit")
            choices: dialog.units
            isError: dlgModel.mErrSensorScale
        }
        FullScale {
            id: s01FullScale
            objectName: "s01FullScaleRow"
        }

        RGroupTitle { text: qsTr("sensor port 2") }
        // The notice stands above the faded rows, not over them.
        Item {
            width: parent.width
            height: s02Column.y + s02Column.height
            Column {
                id: s02Column
                y: s02Notice.visible ? s02Notice.height + GUISetting.line_margin / 2 : 0
                width: parent.width
                spacing: GUISetting.line_margin / 2
                opacity: dlgModel.mIsSensor02Support ? 1 : 0.3
                SetupChoiceRow {
                    id: s02Selection
                    objectName: "s02SelectionChoice"
                    label: qsTr("selection")
                    choices: [qsTr("not selected"), qsTr("select")]
                    isError: dlgModel.mErrSensorSelction
                    enabled: dialog.progress === 100 && dlgModel.mIsSensor02Support
                }
                SetupChoiceRow {
                    id: s02Unit
                    objectName: "s02UnitChoice"
                    label: qsTr("unit")
                    choices: dialog.units
                    isError: dlgModel.mErrSensorScale
                    enabled: dialog.progress === 100 && dlgModel.mIsSensor02Support
                }
                FullScale {
                    id: s02FullScale
                    objectName: "s02FullScaleRow"
                    enabled: dialog.progress === 100 && dlgModel.mIsSensor02Support
                }
            }
            Row {
                id: s02Notice
                objectName: "sensor02NotSupported"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: GUISetting.margin
                visible: !dlgModel.mIsSensor02Support
                Image {
                    width: 32 * GUISetting.scale
                    height: width
                    source: "/image/icon-warning.png"
                    fillMode: Image.PreserveAspectFit
                }
                RText {
                    anchors.verticalCenter: parent.verticalCenter
                    isBold: true
                    text: qsTr("Sensor 2 is not supported")
                }
            }
        }

        RGroupTitle { text: qsTr("zero adjust") }
        SetupChoiceRow {
            id: zeroAdjust
            objectName: "zeroAdjustChoice"
            label: qsTr("zero adjust")
            choices: [qsTr("disable"), qsTr("enable")]
        }
    }
}
