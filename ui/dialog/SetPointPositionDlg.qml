import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import UnitScale 1.0
import UnitUtil 1.0
import ValveEnumDef 1.0
import SetPointPositionDlgModel 1.0

// The valve's six stored set points. The model keeps the valve's numbers; the view shows
// positions in the display resolution and pressures in the display unit.
BaseSetupWindow {
    id: dialog
    objectName: "SetPointPositionDlg"

    model: dlgModel

    // Given by the main window: the full scale of the pressure display in the display unit,
    // the sensor's full scale and unit, the standard full scale of the valve's pressure numbers,
    // the factor from the valve's numbers to the sensor's unit, decimals shown, display unit.
    property real convertedFullScale: 0
    property real sensorfullScale: 0
    property int sensorFullScaleUnit: 0
    property real stdFullScale: 1000000
    property real pressureConvertFactor: 1
    property int pressureFixedN: 0
    property int pressureDpUnit: 0

    readonly property int pressureDecimals: Math.max(0, Math.min(pressureFixedN, 8))
    readonly property string unitText: UnitUtil.name(pressureDpUnit) === "" ? "" : "[" + UnitUtil.name(pressureDpUnit) + "]"

    titleText: qsTr("Set-Points Adjustment")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: 326 * GUISetting.scale

    // The valve arbitrates its own access: Apply goes out in any access mode.
    access: ValveEnumDef.ACCESS_LOCAL

    SetPointPositionDlgModel { id: dlgModel }

    // Positions scale as in the position panel, by the resolution of when the view completed.
    property real positionResolution: 0
    Component.onCompleted: positionResolution = dlgModel.mPosResolution

    function shownPosition(raw) {
        return UnitScale.shownPosition(raw, positionResolution)
    }
    function rawPosition(shown) {
        return UnitScale.rawPosition(Math.round(shown), positionResolution)
    }
    function shownPressure(raw) {
        return UnitUtil.convert(sensorFullScaleUnit, raw * pressureConvertFactor, pressureDpUnit)
    }
    function rawPressure(shown) {
        return UnitScale.rawPressure(shown, convertedFullScale, stdFullScale)
    }

    function commit() {
        dlgModel.onCommandApply(pos01.toWrite(), pos02.toWrite(), pos03.toWrite(), pos04.toWrite(),
                                pos05.toWrite(), pos06.toWrite(), pressure01.toWrite(), pressure02.toWrite(),
                                pressure03.toWrite(), pressure04.toWrite(), pressure05.toWrite(),
                                pressure06.toWrite())
    }

    // One set point's position or pressure. It shows the model's value until the user changes
    // it; a value left untouched goes back as the valve's own number, unrounded.
    component SetPointInput: RLabeledInputNumber {
        // The model's value, in the valve's numbers.
        property real raw: 0
        property bool isPosition: true
        property bool touched: false
        readonly property real shown: isPosition ? dialog.shownPosition(raw) : dialog.shownPressure(raw)

        function refresh() {
            field.value = shown
            field.setTextByValue(shown)
            touched = false
        }
        function toWrite() {
            if (!touched)
                return raw
            var v = field.parse(field.textField.text)
            if (isNaN(v))
                v = field.value
            return isPosition ? dialog.rawPosition(v) : dialog.rawPressure(v)
        }

        width: parent ? parent.width : 0
        labelRatio: 0.45
        field.fixedN: isPosition ? 0 : dialog.pressureDecimals
        field.stepValue: isPosition ? 1 : Math.pow(10, -dialog.pressureDecimals)
        field.minValue: isPosition ? -Math.floor(dlgModel.mPosResolution * 0.99999) : 0
        field.maxValue: isPosition ? Math.floor(dlgModel.mPosResolution * 9.99999) : dialog.convertedFullScale
        onShownChanged: refresh()
        Component.onCompleted: refresh()
        onEdited: {
            touched = true
            dlgModel.onCommandSetEdit(true)
        }
    }

    component GroupTitle: RText {
        height: GUISetting.btn_nor_height
        verticalAlignment: Text.AlignVCenter
        isBold: true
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

            readonly property real groupWidth: (width - spacing) / 2

            Column {
                width: groups.groupWidth
                spacing: 2

                GroupTitle { text: qsTr("Position set-points") }
                SetPointInput { id: pos01; objectName: "position01"; label: qsTr("set-point 1"); raw: dlgModel.mPosition01; isError: dlgModel.mErrPosition01 }
                SetPointInput { id: pos02; objectName: "position02"; label: qsTr("set-point 2"); raw: dlgModel.mPosition02; isError: dlgModel.mErrPosition02 }
                SetPointInput { id: pos03; objectName: "position03"; label: qsTr("set-point 3"); raw: dlgModel.mPosition03; isError: dlgModel.mErrPosition03 }
                SetPointInput { id: pos04; objectName: "position04"; label: qsTr("set-point 4"); raw: dlgModel.mPosition04; isError: dlgModel.mErrPosition04 }
                SetPointInput { id: pos05; objectName: "position05"; label: qsTr("set-point 5"); raw: dlgModel.mPosition05; isError: dlgModel.mErrPosition05 }
                SetPointInput { id: pos06; objectName: "position06"; label: qsTr("set-point 6"); raw: dlgModel.mPosition06; isError: dlgModel.mErrPosition06 }
                RText {
                    objectName: "maxPositionText"
                    height: GUISetting.btn_nor_height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("max position : ") + dialog.shownPosition(100000)
                }
            }

            Column {
                width: groups.groupWidth
                spacing: 2

                GroupTitle { text: qsTr("Pressure set-points") }
                SetPointInput { id: pressure01; objectName: "pressure01"; isPosition: false; label: qsTr("set-point 1"); raw: dlgModel.mPressure01; isError: dlgModel.mErrPressure01 }
                SetPointInput { id: pressure02; objectName: "pressure02"; isPosition: false; label: qsTr("set-point 2"); raw: dlgModel.mPressure02; isError: dlgModel.mErrPressure02 }
                SetPointInput { id: pressure03; objectName: "pressure03"; isPosition: false; label: qsTr("set-point 3"); raw: dlgModel.mPressure03; isError: dlgModel.mErrPressure03 }
                SetPointInput { id: pressure04; objectName: "pressure04"; isPosition: false; label: qsTr("set-point 4"); raw: dlgModel.mPressure04; isError: dlgModel.mErrPressure04 }
                SetPointInput { id: pressure05; objectName: "pressure05"; isPosition: false; label: qsTr("set-point 5"); raw: dlgModel.mPressure05; isError: dlgModel.mErrPressure05 }
                SetPointInput { id: pressure06; objectName: "pressure06"; isPosition: false; label: qsTr("set-point 6"); raw: dlgModel.mPressure06; isError: dlgModel.mErrPressure06 }
                Row {
                    height: GUISetting.btn_nor_height
                    spacing: GUISetting.line_margin / 2
                    RText {
                        objectName: "maxPressureText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("max pressure : ") + dialog.convertedFullScale.toFixed(dialog.pressureDecimals)
                    }
                    RText {
                        objectName: "unitText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: dialog.unitText
                    }
                }
            }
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
            onClick: dialog.apply()

            RCircleIndicator {
                objectName: "editIndicator"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 4
                color: "#FF0000"
                visible: dialog.isEdit
            }
        }
    }
}
