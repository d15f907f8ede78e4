import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import FontManager 1.0
import RChartView 1.0
import SensorAnalysisDlgModel 1.0

// The live sensor analysis: both sensors' values, which of them the valve uses, and a chart.
BaseSetupWindow {
    id: dialog
    objectName: "SensorAnalyzerDlg"

    model: dlgModel

    titleText: qsTr("Sensor analysis")
    isModal: false
    bodyWidth: 980 * GUISetting.scale
    // The chart takes what the status column leaves: the dialog fits unless both ports show.
    bodyHeight: Math.max(580 * GUISetting.scale, left.height + 2 * GUISetting.line_margin)

    SensorAnalysisDlgModel { id: dlgModel }

    readonly property var unitNames: ["pa", "bar", "mbar", "ubar", "Torr", "mTorr", "atm", "psi", "psf", "voltage",
        "mv"]
    readonly property string unitLabel: "[" + (unitNames[dlgModel.mDpUnit] || "") + "]"

    function processingText(selected, processing, pct) {
        if (!selected)
            return qsTr("not selected")
        return processing ? qsTr("selected") + " " + pct + "%" : qsTr("disabled")
    }

    // The graph settings as the model holds them, the edit marks cleared.
    function showGraphSetting() {
        unitChoice.currentIndex = dlgModel.mDpUnit
        intervalChoice.currentIndex = [30000, 60000, 120000, 300000].indexOf(dlgModel.mXMsec)
        scaleChoice.currentIndex = dlgModel.mAutoScale ? 0 : 1
        s01Min.showValue(dlgModel.mSensor01Min)
        s01Max.showValue(dlgModel.mSensor01Max)
        s02Min.showValue(dlgModel.mSensor02Min)
        s02Max.showValue(dlgModel.mSensor02Max)
        dlgModel.onCommandSetIsEdit(false)
    }

    property bool chartReady: false
    function initChart() {
        if (chartReady || chartView.width <= 0 || chartView.height <= 0)
            return
        chartReady = true
        chartView.onCommandInit(FontManager.nanumGothicName, 8, "#0000FF", "#ED1C24",
                                true, false, true, true, true, false, true, false)
    }

    Connections {
        target: dlgModel
        function onSignalEventAddSensorValue(msec, sensor01Value, sensor02Value) {
            if (dialog.chartReady)
                chartView.onCommandAddTimeOfDayPoint(msec, sensor01Value, sensor01Value, sensor02Value,
                                                     sensor02Value)
        }
        function onSignalEventChangedProgress(value) {
            if (value === 100)
                dialog.showGraphSetting()
        }
        function onSignalEventChangedGraphSetting() { dialog.showGraphSetting() }
    }

    component ValueRow: Item {
        property alias label: labelText.text
        property alias value: valueText.text
        width: parent ? parent.width : 0
        height: GUISetting.btn_nor_height
        RText {
            id: labelText
            anchors.left: parent.left
            anchors.leftMargin: GUISetting.margin
            anchors.verticalCenter: parent.verticalCenter
            // Whatever the value leaves free.
            width: parent.width - GUISetting.margin * 2 - valueText.width - GUISetting.line_margin
        }
        RText {
            id: valueText
            anchors.right: parent.right
            anchors.rightMargin: GUISetting.margin
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    component PortGroup: Column {
        property string title
        property bool selected
        property string fullScale
        property string processing
        property string measured
        property string offset
        property string value
        property bool supported: true
        width: parent ? parent.width : 0
        RGroupTitle { text: parent.title }
        Item {
            width: parent.width
            // An unsupported port shows only its notice.
            height: parent.supported ? rows.height : notice.height + GUISetting.margin * 2
            Column {
                id: rows
                width: parent.width
                visible: parent.parent.supported
                ValueRow { label: qsTr("selection"); value: rows.parent.parent.selected ? qsTr("selected") : qsTr("not selected") }
                ValueRow { label: qsTr("full scale") + " " + dialog.unitLabel; value: rows.parent.parent.fullScale }
                ValueRow { label: qsTr("processing"); value: rows.parent.parent.processing }
                ValueRow { label: qsTr("measured value") + " " + dialog.unitLabel; value: rows.parent.parent.measured }
                ValueRow { label: qsTr("offset") + " " + dialog.unitLabel; value: rows.parent.parent.offset }
                ValueRow { label: qsTr("value(offset considered)") + " " + dialog.unitLabel; value: rows.parent.parent.value }
            }
            Row {
                id: notice
                anchors.centerIn: parent
                spacing: GUISetting.margin
                visible: !parent.parent.supported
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
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: left
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin
            width: 320 * GUISetting.scale

            RGroupTitle { text: qsTr("general sensor status") }
            ValueRow {
                label: qsTr("sensor full scale") + " " + dialog.unitLabel
                value: dlgModel.mIsS01HighSensor ? dlgModel.mStrS01FullScale : dlgModel.mStrS02FullScale
            }
            ValueRow { label: qsTr("sensor factor"); value: String(dlgModel.mSensorFactor) }
            ValueRow { label: qsTr("zero adjust"); value: dlgModel.mIsEnableZero ? qsTr("enable") : qsTr("disable") }
            ValueRow {
                objectName: "resultingPressure"
                label: qsTr("resulting pressure") + " " + dialog.unitLabel
                value: dlgModel.mStrResultingPressure
            }
            PortGroup {
                objectName: "sensorPort1"
                title: qsTr("sensor port 1")
                selected: dlgModel.mS01Selction
                fullScale: dlgModel.mStrS01FullScale
                processing: dialog.processingText(dlgModel.mS01Selction, dlgModel.mS01IsProcessing,
                                                  dlgModel.mS01ProcessingPct)
                measured: dlgModel.mStrS01MeasuredValue
                offset: dlgModel.mStrS01OffsetValue
                value: dlgModel.mStrS01Value
            }
            PortGroup {
                objectName: "sensorPort2"
                title: qsTr("sensor port 2")
                supported: dlgModel.mIsSensor02Support
                selected: dlgModel.mS02Selction
                fullScale: dlgModel.mStrS02FullScale
                processing: dialog.processingText(dlgModel.mS02Selction, dlgModel.mS02IsProcessing,
                                                  dlgModel.mS02ProcessingPct)
                measured: dlgModel.mStrS02MeasuredValue
                offset: dlgModel.mStrS02OffsetValue
                value: dlgModel.mStrS02Value
            }
        }

        Column {
            id: settings
            anchors.left: left.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin

            RGroupTitle { text: qsTr("graph settings") }
            // Two settings a line, so every label and value has room.
            Grid {
                width: parent.width
                columns: 2
                ChoiceRow {
                    id: unitChoice
                    objectName: "graphUnitChoice"
                    width: parent.width / 2
                    label: qsTr("unit")
                    choices: dialog.unitNames
                    onEdited: dlgModel.onCommandSetIsEditDpUnit(true)
                }
                ChoiceRow {
                    id: intervalChoice
                    objectName: "timeIntervalChoice"
                    width: parent.width / 2
                    label: qsTr("time interval")
                    choices: [qsTr("30 seconds"), qsTr("1 minute"), qsTr("2 minutes"), qsTr("5 minutes")]
                    onEdited: dlgModel.onCommandSetIsEditXMsec(true)
                }
                ChoiceRow {
                    id: scaleChoice
                    objectName: "scaleChoice"
                    width: parent.width / 2
                    label: qsTr("scale")
                    choices: [qsTr("auto"), qsTr("fixed")]
                    onEdited: dlgModel.onCommandSetIsEditAutoScale(true)
                }
                Item {
                    width: parent.width / 2
                    height: GUISetting.btn_nor_height
                }
                NumberRow {
                    id: s01Min
                    objectName: "sensor01MinRow"
                    width: parent.width / 2
                    label: qsTr("sensor 01 min")
                    field.fixedN: 6
                    isError: dlgModel.mIsErrSensor01MinMax
                    onEdited: dlgModel.onCommandSetIsEditSensor01Min(true)
                }
                NumberRow {
                    id: s01Max
                    objectName: "sensor01MaxRow"
                    width: parent.width / 2
                    label: qsTr("sensor 01 max")
                    field.fixedN: 6
                    isError: dlgModel.mIsErrSensor01MinMax
                    onEdited: dlgModel.onCommandSetIsEditSensor01Max(true)
                }
                NumberRow {
                    id: s02Min
                    objectName: "sensor02MinRow"
                    width: parent.width / 2
                    label: qsTr("sensor 02 min")
                    field.fixedN: 6
                    isError: dlgModel.mIsErrSensor02MinMax
                    onEdited: dlgModel.onCommandSetIsEditSensor02Min(true)
                }
                NumberRow {
                    id: s02Max
                    objectName: "sensor02MaxRow"
                    width: parent.width / 2
                    label: qsTr("sensor 02 max")
                    field.fixedN: 6
                    isError: dlgModel.mIsErrSensor02MinMax
                    onEdited: dlgModel.onCommandSetIsEditSensor02Max(true)
                }
                RApplyButton {
                    objectName: "applyButton"
                    parent: dialog.buttonBar
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: GUISetting.line_margin
                    isEdit: dlgModel.mIsEdit
                    onClick: dlgModel.onCommandSetGraphSetting(unitChoice.currentIndex, intervalChoice.currentIndex,
                                                               scaleChoice.currentIndex === 0, s01Min.field.value,
                                                               s01Max.field.value, s02Min.field.value,
                                                               s02Max.field.value)
                }
            }

            RGroupTitle { text: qsTr("sensor chart") }
        }

        RChartView {
            id: chartView
            objectName: "chartView"
            anchors.left: left.right
            anchors.right: parent.right
            anchors.top: settings.bottom
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin

            mYAxis01Title: "Sensor 1"
            mYAxis01Min: dlgModel.mSensor01Min
            mYAxis01Max: dlgModel.mSensor01Max
            mYAxis01LogDecades: 5
            mYAxis01Factor: dlgModel.mS01GraphConvertFactor
            mYAxis01Precision: dlgModel.mS01GraphPrecN
            mYAxis01AutoScale: dlgModel.mAutoScale
            mYAxis01Log: false
            mY01Draw: dlgModel.mS01Selction
            mY01DashDraw: false

            mYAxis02Title: "Sensor 2"
            mYAxis02Min: dlgModel.mSensor02Min
            mYAxis02Max: dlgModel.mSensor02Max
            mYAxis02LogDecades: 5
            mYAxis02Factor: dlgModel.mS02GraphConvertFactor
            mYAxis02Precision: dlgModel.mS02GraphPrecN
            mYAxis02AutoScale: dlgModel.mAutoScale
            mYAxis02Log: false
            mY02Draw: dlgModel.mS02Selction && dlgModel.mIsSensor02Support
            mY02DashDraw: false

            mMiniumScale: Math.pow(10, -dlgModel.mPrecN)
            mXRange: dlgModel.mXMsec * 0.001
            mPause: false
            mDebug: false

            onWidthChanged: dialog.initChart()
            onHeightChanged: dialog.initChart()
        }
    }

    Component.onCompleted: initChart()
}
