import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import SensorSetupExDlgModel 1.0

// The valve's two sensor ports item by item and the crossover between them. Every change
// marks its item; Apply writes the marked items (and those the valve did not take) and the
// read-back colours what the valve still does not hold.
BaseSetupWindow {
    id: dialog
    objectName: "SensorSetupExDlg"

    model: dlgModel
    property var content: null

    // The valve has no extended sensor items; the window offers the basic setup instead.
    signal signalEventOccurErr()

    titleText: qsTr("Sensor setup")
    bodyWidth: 920 * GUISetting.scale
    bodyHeight: content ? content.rowsHeight + 2 * GUISetting.line_margin : 0
    hasApply: true

    SensorSetupExDlgModel {
        id: dlgModel
        onSignalEventOccurErr: dialog.signalEventOccurErr()
    }

    function commit() {
        if (content)
            content.commit()
    }

    Component.onCompleted: content = bodyComponent.createObject(dialog.contentBody)

    // One sensor port. `errs` holds the port's error flags and `marks` its edit marks, both by
    // item; show() and values() carry the seventeen values in and out.
    component PortColumn: Column {
        id: port

        property QtObject dlg: null
        property string title: ""
        property var errs: ({})
        property var marks: ({})
        // The model's offset value, bound: shown again whenever the model announces it, unchanged
        // too (as after a refused Apply), without counting as an edit.
        property var appliedOffset

        onAppliedOffsetChanged: {
            if (appliedOffset !== undefined)
                offsetValue.text = appliedOffset
        }

        function edited(item) {
            port.marks[item]()
            port.dlg.onCommandSetEdit(true)
        }

        function show(v) {
            analActive.checked = v.analActive !== 0
            selection.currentIndex = v.selection
            source.currentIndex = v.source
            unit.currentIndex = v.unit
            fullScale.text = v.fullScale
            digiValue.text = v.digiValue
            zeroEnable.checked = v.zeroEnable !== 0
            offsetMin.text = v.offsetMin
            offsetMax.text = v.offsetMax
            offsetValue.text = v.offsetValue
            scaleOffset.text = v.scaleOffset
            scale.text = v.scale
            zeroPoint.currentIndex = v.zeroPoint
            filterSec.text = v.filterSec
            linearize.currentIndex = v.linearize
            voltPerDecade.text = v.voltPerDecade
            voltAtFullScale.text = v.voltAtFullScale
        }

        function values() {
            return {
                "analActive": analActive.checked ? 1 : 0,
                "selection": selection.currentIndex,
                "source": source.currentIndex,
                "unit": unit.currentIndex,
                "fullScale": fullScale.text,
                "digiValue": digiValue.text,
                "zeroEnable": zeroEnable.checked ? 1 : 0,
                "offsetMin": offsetMin.text,
                "offsetMax": offsetMax.text,
                "offsetValue": offsetValue.text,
                "scaleOffset": scaleOffset.text,
                "scale": scale.text,
                "zeroPoint": zeroPoint.currentIndex,
                "filterSec": filterSec.text,
                "linearize": linearize.currentIndex,
                "voltPerDecade": voltPerDecade.text,
                "voltAtFullScale": voltAtFullScale.text
            }
        }

        spacing: 2

        RGroupTitle { text: port.title }
        SwitchRow {
            id: analActive
            objectName: "analActive"
            label: qsTr("analog active")
            isError: port.errs.analActive === true
            onEdited: port.edited("analActive")
        }
        ChoiceRow {
            id: selection
            objectName: "selection"
            label: qsTr("selection")
            choices: [qsTr("not selected"), qsTr("selected")]
            isError: port.errs.selection === true
            onEdited: port.edited("selection")
        }
        ChoiceRow {
            id: source
            objectName: "source"
            label: qsTr("source")
            choices: [qsTr("none"), qsTr("analog")]
            isError: port.errs.source === true
            onEdited: port.edited("source")
        }
        ChoiceRow {
            id: unit
            objectName: "unit"
            label: qsTr("unit")
            choices: ["Pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf"]
            isError: port.errs.unit === true
            onEdited: port.edited("unit")
        }
        TextRow {
            id: fullScale
            objectName: "fullScale"
            label: qsTr("full scale")
            isError: port.errs.fullScale === true
            onEdited: port.edited("fullScale")
        }
        TextRow {
            id: digiValue
            objectName: "digiValue"
            label: qsTr("digital value")
            isError: port.errs.digiValue === true
            onEdited: port.edited("digiValue")
            // Snapped to what the valve can hold: one millionth of the full scale.
            onFinished: text = port.dlg.onCommandCheckDigitalValue(fullScale.text, text)
        }
        RGroupTitle { text: qsTr("zero adjust") }
        SwitchRow {
            id: zeroEnable
            objectName: "zeroEnable"
            label: qsTr("enable")
            isError: port.errs.zeroEnable === true
            onEdited: port.edited("zeroEnable")
        }
        TextRow {
            id: offsetMin
            objectName: "offsetMin"
            label: qsTr("offset min[% SFS]")
            isError: port.errs.offsetMin === true
            onEdited: port.edited("offsetMin")
        }
        TextRow {
            id: offsetMax
            objectName: "offsetMax"
            label: qsTr("offset max[% SFS]")
            isError: port.errs.offsetMax === true
            onEdited: port.edited("offsetMax")
        }
        TextRow {
            id: offsetValue
            objectName: "offsetValue"
            label: qsTr("offset value[% SFS]")
            isError: port.errs.offsetValue === true
            onEdited: port.edited("offsetValue")
        }
        TextRow {
            id: scaleOffset
            objectName: "scaleOffset"
            label: qsTr("scale offset[V]")
            isError: port.errs.scaleOffset === true
            onEdited: port.edited("scaleOffset")
        }
        TextRow {
            id: scale
            objectName: "scale"
            label: qsTr("scale")
            isError: port.errs.scale === true
            onEdited: port.edited("scale")
            // The valve keeps five significant characters of a scale.
            onFinished: text = port.dlg.onCommandCheckScaleValue(text)
        }
        ChoiceRow {
            id: zeroPoint
            objectName: "zeroPoint"
            label: qsTr("zero point")
            choices: [qsTr("before scale"), qsTr("after scale")]
            isError: port.errs.zeroPoint === true
            onEdited: port.edited("zeroPoint")
        }
        TextRow {
            id: filterSec
            objectName: "filterSec"
            label: qsTr("filter time[sec]")
            isError: port.errs.filterSec === true
            onEdited: port.edited("filterSec")
        }
        RGroupTitle { text: qsTr("logarithmic sensor") }
        ChoiceRow {
            id: linearize
            objectName: "linearize"
            label: qsTr("linearize")
            choices: [qsTr("no"), qsTr("yes")]
            isError: port.errs.linearize === true
            onEdited: port.edited("linearize")
        }
        TextRow {
            id: voltPerDecade
            objectName: "voltPerDecade"
            label: qsTr("voltage per decade")
            isError: port.errs.voltPerDecade === true
            onEdited: port.edited("voltPerDecade")
        }
        TextRow {
            id: voltAtFullScale
            objectName: "voltAtFullScale"
            label: qsTr("voltage at full scale")
            isError: port.errs.voltAtFullScale === true
            onEdited: port.edited("voltAtFullScale")
        }
    }

    Component {
        id: bodyComponent

        RPanel {
            id: page
            readonly property real rowsHeight: rows.height
            anchors.fill: parent

            // Shows what was loaded; the edit mode is cleared afterwards.
            function showModel() {
                port1.show({
                    "analActive": dlgModel.mS01AnalActive, "selection": dlgModel.mS01Selection,
                    "source": dlgModel.mS01SourceIdx, "unit": dlgModel.mS01UnitIdx,
                    "fullScale": dlgModel.mS01FullScale, "digiValue": dlgModel.mS01DigiValue,
                    "zeroEnable": dlgModel.mS01ZeroAdjEnable, "offsetMin": dlgModel.mS01ZeroAdjOffsetLimMin,
                    "offsetMax": dlgModel.mS01ZeroAdjOffsetLimMax, "offsetValue": dlgModel.mS01ZeroAdjOffsetValue,
                    "scaleOffset": dlgModel.mS01ScaleOffset, "scale": dlgModel.mS01Scale,
                    "zeroPoint": dlgModel.mS01ScaleZeroPoint, "filterSec": dlgModel.mS01FilterSec,
                    "linearize": dlgModel.mS01LogSensorLinearize,
                    "voltPerDecade": dlgModel.mS01LogSensorVoltPerDecade,
                    "voltAtFullScale": dlgModel.mS01LogSensorVoltAtFullScale
                })
                port2.show({
                    "analActive": dlgModel.mS02AnalActive, "selection": dlgModel.mS02Selection,
                    "source": dlgModel.mS02SourceIdx, "unit": dlgModel.mS02UnitIdx,
                    "fullScale": dlgModel.mS02FullScale, "digiValue": dlgModel.mS02DigiValue,
                    "zeroEnable": dlgModel.mS02ZeroAdjEnable, "offsetMin": dlgModel.mS02ZeroAdjOffsetLimMin,
                    "offsetMax": dlgModel.mS02ZeroAdjOffsetLimMax, "offsetValue": dlgModel.mS02ZeroAdjOffsetValue,
                    "scaleOffset": dlgModel.mS02ScaleOffset, "scale": dlgModel.mS02Scale,
                    "zeroPoint": dlgModel.mS02ScaleZeroPoint, "filterSec": dlgModel.mS02FilterSec,
                    "linearize": dlgModel.mS02LogSensorLinearize,
                    "voltPerDecade": dlgModel.mS02LogSensorVoltPerDecade,
                    "voltAtFullScale": dlgModel.mS02LogSensorVoltAtFullScale
                })
                crossMod.currentIndex = dlgModel.mCrossoverModIdx
                crossLow.text = dlgModel.mCrossoverLow
                crossHigh.text = dlgModel.mCrossoverHigh
                crossDela.text = dlgModel.mCrossoverDela
                dlgModel.onCommandSetEdit(false)
            }

            function commit() {
                var a = port1.values()
                var b = port2.values()
                dlgModel.onCommandApply(a.analActive, a.selection, a.source, a.unit, a.fullScale, a.digiValue,
                                        a.zeroEnable, a.offsetMin, a.offsetMax, a.offsetValue, a.scaleOffset,
                                        a.scale, a.zeroPoint, a.filterSec, a.linearize, a.voltPerDecade,
                                        a.voltAtFullScale,
                                        b.analActive, b.selection, b.source, b.unit, b.fullScale, b.digiValue,
                                        b.zeroEnable, b.offsetMin, b.offsetMax, b.offsetValue, b.scaleOffset,
                                        b.scale, b.zeroPoint, b.filterSec, b.linearize, b.voltPerDecade,
                                        b.voltAtFullScale,
                                        crossMod.currentIndex, crossLow.text, crossHigh.text, crossDela.text)
            }

            function crossoverEdited(mark) {
                mark()
                dlgModel.onCommandSetEdit(true)
            }

            Connections {
                target: dlgModel
                function onSignalEventCompletedLoad() { page.showModel() }
            }

            Column {
                id: rows
                objectName: "rows"
                y: GUISetting.line_margin
                width: page.width - GUISetting.line_margin
                spacing: GUISetting.line_margin
                enabled: dialog.progress === 100

                Row {
                    width: parent.width
                    spacing: GUISetting.line_margin

                    PortColumn {
                        id: port1
                        objectName: "port1"
                        dlg: dlgModel
                        appliedOffset: dlgModel.mS01ZeroAdjOffsetValue
                        width: (parent.width - parent.spacing) / 2
                        title: qsTr("Sensor port 1")
                        errs: ({
                            "analActive": dlgModel.mErrS01AnalActive, "selection": dlgModel.mErrS01Selection,
                            "source": dlgModel.mErrS01SourceIdx, "unit": dlgModel.mErrS01UnitIdx,
                            "fullScale": dlgModel.mErrS01FullScale, "digiValue": dlgModel.mErrS01DigiValue,
                            "zeroEnable": dlgModel.mErrS01ZeroAdjEnable,
                            "offsetMin": dlgModel.mErrS01ZeroAdjOffsetLimMin,
                            "offsetMax": dlgModel.mErrS01ZeroAdjOffsetLimMax,
                            "offsetValue": dlgModel.mErrS01ZeroAdjOffsetValue,
                            "scaleOffset": dlgModel.mErrS01ScaleOffset, "scale": dlgModel.mErrS01Scale,
                            "zeroPoint": dlgModel.mErrS01ScaleZeroPoint, "filterSec": dlgModel.mErrS01FilterSec,
                            "linearize": dlgModel.mErrS01LogSensorLinearize,
                            "voltPerDecade": dlgModel.mErrS01LogSensorVoltPerDecade,
                            "voltAtFullScale": dlgModel.mErrS01LogSensorVoltAtFullScale
                        })
                        marks: ({
                            "analActive": dlgModel.onCommandSetEditS01AnalActive,
                            "selection": dlgModel.onCommandSetEditSelection,
                            "source": dlgModel.onCommandSetEditS01SourceIdx,
                            "unit": dlgModel.onCommandSetEditS01UnitIdx,
                            "fullScale": dlgModel.onCommandSetEditS01FullScale,
                            "digiValue": dlgModel.onCommandSetEditS01DigiValue,
                            "zeroEnable": dlgModel.onCommandSetEditS01ZeroAdjEnable,
                            "offsetMin": dlgModel.onCommandSetEditS01ZeroAdjOffsetLimMin,
                            "offsetMax": dlgModel.onCommandSetEditS01ZeroAdjOffsetLimMax,
                            "offsetValue": dlgModel.onCommandSetEditS01ZeroAdjOffsetValue,
                            "scaleOffset": dlgModel.onCommandSetEditS01ScaleOffset,
                            "scale": dlgModel.onCommandSetEditS01Scale,
                            "zeroPoint": dlgModel.onCommandSetEditS01ScaleZeroPoint,
                            "filterSec": dlgModel.onCommandSetEditS01FilterSec,
                            "linearize": dlgModel.onCommandSetEditS01LogSensorLinearize,
                            "voltPerDecade": dlgModel.onCommandSetEditS01LogSensorVoltPerDecade,
                            "voltAtFullScale": dlgModel.onCommandSetEditS01LogSensorVoltAtFullScale
                        })
                    }
                    PortColumn {
                        id: port2
                        objectName: "port2"
                        dlg: dlgModel
                        appliedOffset: dlgModel.mS02ZeroAdjOffsetValue
                        width: (parent.width - parent.spacing) / 2
                        // A valve without a second sensor input has nothing to set here.
                        enabled: dlgModel.mIsSensor02Support
                        title: qsTr("Sensor port 2")
                        errs: ({
                            "analActive": dlgModel.mErrS02AnalActive, "selection": dlgModel.mErrS02Selection,
                            "source": dlgModel.mErrS02SourceIdx, "unit": dlgModel.mErrS02UnitIdx,
                            "fullScale": dlgModel.mErrS02FullScale, "digiValue": dlgModel.mErrS02DigiValue,
                            "zeroEnable": dlgModel.mErrS02ZeroAdjEnable,
                            "offsetMin": dlgModel.mErrS02ZeroAdjOffsetLimMin,
                            "offsetMax": dlgModel.mErrS02ZeroAdjOffsetLimMax,
                            "offsetValue": dlgModel.mErrS02ZeroAdjOffsetValue,
                            "scaleOffset": dlgModel.mErrS02ScaleOffset, "scale": dlgModel.mErrS02Scale,
                            "zeroPoint": dlgModel.mErrS02ScaleZeroPoint, "filterSec": dlgModel.mErrS02FilterSec,
                            "linearize": dlgModel.mErrS02LogSensorLinearize,
                            "voltPerDecade": dlgModel.mErrS02LogSensorVoltPerDecade,
                            "voltAtFullScale": dlgModel.mErrS02LogSensorVoltAtFullScale
                        })
                        marks: ({
                            "analActive": dlgModel.onCommandSetEditS02AnalActive,
                            "selection": dlgModel.onCommandSetEditSelection,
                            "source": dlgModel.onCommandSetEditS02SourceIdx,
                            "unit": dlgModel.onCommandSetEditS02UnitIdx,
                            "fullScale": dlgModel.onCommandSetEditS02FullScale,
                            "digiValue": dlgModel.onCommandSetEditS02DigiValue,
                            "zeroEnable": dlgModel.onCommandSetEditS02ZeroAdjEnable,
                            "offsetMin": dlgModel.onCommandSetEditS02ZeroAdjOffsetLimMin,
                            "offsetMax": dlgModel.onCommandSetEditS02ZeroAdjOffsetLimMax,
                            "offsetValue": dlgModel.onCommandSetEditS02ZeroAdjOffsetValue,
                            "scaleOffset": dlgModel.onCommandSetEditS02ScaleOffset,
                            "scale": dlgModel.onCommandSetEditS02Scale,
                            "zeroPoint": dlgModel.onCommandSetEditS02ScaleZeroPoint,
                            "filterSec": dlgModel.onCommandSetEditS02FilterSec,
                            "linearize": dlgModel.onCommandSetEditS02LogSensorLinearize,
                            "voltPerDecade": dlgModel.onCommandSetEditS02LogSensorVoltPerDecade,
                            "voltAtFullScale": dlgModel.onCommandSetEditS02LogSensorVoltAtFullScale
                        })
                    }
                }

                Column {
                    id: crossover
                    objectName: "crossover"
                    width: (parent.width - GUISetting.line_margin) / 2
                    spacing: 2

                    RGroupTitle { text: qsTr("crossover") }
                    ChoiceRow {
                        id: crossMod
                        objectName: "crossoverMod"
                        label: qsTr("mod")
                        choices: [qsTr("soft switch"), qsTr("hard switch"), qsTr("target pressure"),
                                  qsTr("high sensor disabled")]
                        isError: dlgModel.mErrCrossoverModIdx
                        onEdited: page.crossoverEdited(dlgModel.onCommandSetEditCrossoverModIdx)
                    }
                    TextRow {
                        id: crossLow
                        objectName: "crossoverLow"
                        label: qsTr("low[% SFS Low Sensor]")
                        isError: dlgModel.mErrCrossoverLow
                        onEdited: page.crossoverEdited(dlgModel.onCommandSetEditCrossoverLow)
                    }
                    TextRow {
                        id: crossHigh
                        objectName: "crossoverHigh"
                        label: qsTr("high[% SFS Low Sensor]")
                        isError: dlgModel.mErrCrossoverHigh
                        onEdited: page.crossoverEdited(dlgModel.onCommandSetEditCrossoverHigh)
                    }
                    TextRow {
                        id: crossDela
                        objectName: "crossoverDela"
                        label: qsTr("dela[sec]")
                        isError: dlgModel.mErrCrossoverDela
                        onEdited: page.crossoverEdited(dlgModel.onCommandSetEditCrossoverDela)
                    }
                }
            }
        }
    }
}
