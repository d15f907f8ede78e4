import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import ValveEnumDef 1.0
import TIRBSettingsDlgModel 1.0

// The valve's display configuration and the PC's chart options, applied together.
BaseSetupWindow {
    id: dialog

    model: dlgModel
    property var content: null

    titleText: qsTr("KTD settings")
    bodyWidth: 560 * GUISetting.scale
    bodyHeight: content ? content.rowsHeight + 2 * GUISetting.line_margin : 0
    hasApply: true

    // This dialog writes nothing that needs remote access.
    access: ValveEnumDef.ACCESS_LOCAL

    TIRBSettingsDlgModel { id: dlgModel }

    function commit() {
        if (content)
            content.commit()
    }

    Component.onCompleted: content = bodyComponent.createObject(dialog.contentBody)

    // A group title.
    Component {
        id: bodyComponent

        RPanel {
            id: page
            anchors.fill: parent

            readonly property real rowsHeight: rows.height
            readonly property var flagChoices: ["hide", "show"]
            readonly property var scaleChoices: ["fixed", "autoscale"]

            // Shows what was loaded; the edit flag is cleared afterwards.
            function showModel() {
                // 100000 is not offered: that valve setting shows no selection and goes back unchanged.
                resolution.currentIndex = dlgModel.mPosResolutionIdx - 1
                unit.currentIndex = dlgModel.mPressureDpUnitIdx
                currPos.currentIndex = dlgModel.mIsDrawCurrPos ? 1 : 0
                targetPos.currentIndex = dlgModel.mIsDrawTargetPos ? 1 : 0
                autoScalePos.currentIndex = dlgModel.mIsAutoScalePos ? 1 : 0
                currPressure.currentIndex = dlgModel.mIsDrawCurrPressure ? 1 : 0
                targetPressure.currentIndex = dlgModel.mIsDrawTargetPressure ? 1 : 0
                autoScalePressure.currentIndex = dlgModel.mIsAutoScalePressure ? 1 : 0
                axisMapping.currentIndex = dlgModel.mPressureAxisMappingIdx
                decades.currentIndex = dlgModel.mPressureDecadesIdx
                timeInterval.currentIndex = dlgModel.mChartMSecIdx
                precision.showValue(dlgModel.mUserPressureFixedN)
                minMargin.showValue(dlgModel.mAutoScaleMinMargin)
                dlgModel.onCommandSetEdit(false)
            }

            function commit() {
                // Typed numbers are taken within their bounds, as if confirmed.
                precision.field.commit()
                minMargin.field.commit()
                dlgModel.onCommandApply(resolution.currentIndex + 1,
                                        unit.currentIndex,
                                        currPos.currentIndex !== 0,
                                        targetPos.currentIndex !== 0,
                                        currPressure.currentIndex !== 0,
                                        targetPressure.currentIndex !== 0,
                                        axisMapping.currentIndex,
                                        decades.currentIndex,
                                        autoScalePos.currentIndex !== 0,
                                        autoScalePressure.currentIndex !== 0,
                                        timeInterval.currentIndex,
                                        Math.round(precision.field.value),
                                        minMargin.field.value)
            }

            Connections {
                target: dlgModel
                function onSignalEventCompletedLoad() { page.showModel() }
            }

            Column {
                id: rows
                objectName: "rows"
                y: GUISetting.line_margin
                width: page.width
                spacing: 2
                enabled: dialog.progress === 100

                RGroupTitle { text: qsTr("Position indicator") }
                ChoiceRow {
                    id: resolution
                    objectName: "resolutionChoice"
                    label: qsTr("displayed resolution")
                    choices: ["10000", "1000", "100"]
                    isError: dlgModel.mErrPosResolution
                    onEdited: dlgModel.onCommandSetEdit(true)
                }

                RGroupTitle { text: qsTr("Pressure indicator") }
                ChoiceRow {
                    id: unit
                    objectName: "unitChoice"
                    label: qsTr("displayed unit")
                    choices: ["Pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf"]
                    isError: dlgModel.mErrPressureDpUnit
                    onEdited: dlgModel.onCommandSetEdit(true)
                }

                RGroupTitle { text: qsTr("Chart position axis") }
                ChoiceRow {
                    id: currPos
                    objectName: "currPosChoice"
                    label: qsTr("actual position")
                    choices: page.flagChoices
                    isError: dlgModel.mErrIsDrawCurrPos
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: targetPos
                    objectName: "targetPosChoice"
                    label: qsTr("target position")
                    choices: page.flagChoices
                    isError: dlgModel.mErrIsDrawTargetPos
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: autoScalePos
                    objectName: "autoScalePosChoice"
                    label: qsTr("axis scaling")
                    choices: page.scaleChoices
                    onEdited: dlgModel.onCommandSetEdit(true)
                }

                RGroupTitle { text: qsTr("Chart pressure axis") }
                ChoiceRow {
                    id: currPressure
                    objectName: "currPressureChoice"
                    label: qsTr("actual pressure")
                    choices: page.flagChoices
                    isError: dlgModel.mErrIsDrawCurrPressure
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: targetPressure
                    objectName: "targetPressureChoice"
                    label: qsTr("target pressure")
                    choices: page.flagChoices
                    isError: dlgModel.mErrIsDrawTargetPressure
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: autoScalePressure
                    objectName: "autoScalePressureChoice"
                    label: qsTr("axis scaling")
                    choices: page.scaleChoices
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: axisMapping
                    objectName: "axisMappingChoice"
                    label: qsTr("axis mapping")
                    choices: ["linear", "logarithmic"]
                    isError: dlgModel.mErrPressureAxisMapping
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                ChoiceRow {
                    id: decades
                    objectName: "decadesChoice"
                    label: qsTr("decades")
                    choices: ["1", "2", "3", "4", "5"]
                    isError: dlgModel.mErrPressureDecades
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                NumberRow {
                    id: precision
                    objectName: "precisionField"
                    label: qsTr("floating point precision")
                    field.minValue: 0
                    field.maxValue: 8
                    field.stepValue: 1
                    field.fixedN: 0
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
                NumberRow {
                    id: minMargin
                    objectName: "minMarginField"
                    label: qsTr("auto scale<br>minimum margin ratio")
                    field.minValue: 0.1
                    field.maxValue: 100
                    field.stepValue: 0.1
                    field.fixedN: 1
                    onEdited: dlgModel.onCommandSetEdit(true)
                }

                RGroupTitle { text: qsTr("displayed time interval") }
                ChoiceRow {
                    id: timeInterval
                    objectName: "timeIntervalChoice"
                    label: qsTr("time interval")
                    choices: ["30 seconds", "1 minute", "2 minute", "5 minute"]
                    isError: dlgModel.mErrChartMSec
                    onEdited: dlgModel.onCommandSetEdit(true)
                }
            }
        }
    }
}
