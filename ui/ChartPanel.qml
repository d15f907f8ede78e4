import QtQuick 2.12
import "../control/."
import UnitUtil 1.0
import GUISetting 1.0
import GlobalUiValue 1.0
import FontManager 1.0
import StrUtil 1.0
import RChartView 1.0

// The live chart (position on the left axis, pressure on the right) and the recording controls.
Rectangle {
    id: panel

    property bool isConnected: false
    property bool isCurrPosDraw: true
    property bool isCurrPressureDraw: true
    property bool isTargetPosDraw: true
    property bool isTargetPressureDraw: true
    property bool isAutoScalePos: false
    property bool isAutoScalePressure: false
    property bool isPause: false
    property int xRange: 30000
    property bool isPressureLogType: false
    property int loadProgress: 0
    property real posResolution: 100
    property int pressureDpUnit: 4
    property real sensorfullScale: 1000
    property int sensorFullScaleUnit: 4
    property real stdFullScale: 1000000
    property real convertedSensorFullScale: 1000000
    property real convertedCurrPressure: 0
    property real convertedTargetPressure: 0
    property real minPressure: 0
    property real maxPressure: 1
    property int fixedN: 0
    property real autoScaleMinMargin: 0.3
    property int pressureDecades: 5
    property bool isRecord: false
    property bool isAutoRecord: false
    property real recordTime: 0
    property real autoRecordTime: 0

    // Scale factors of the raw values, worked out by the model (mChartPosFactor, mChartPressureFactor).
    property real posConvertFactor: 0.001
    property real pressureConvertFactor: 1

    // False while the analysis dialog is not part of the program.
    property bool analyzeAvailable: true

    property alias chartView: chartView
    // Made on the first right-click, from its own file: a menu not shown at start, even one only
    // declared here, would slow the first frame.
    property var contextMenu: null

    signal clickPause()
    signal clickRecord()
    signal clickAutoRecord()
    signal clickAnalyze()
    signal clickSetPressureMinMax()

    color: "#FFFFFF"

    // One status sample in the chart's order, as the model's signalEventAddChartPoint gives it.
    function addPoint(key, y01, y01Dash, y02, y02Dash) {
        chartView.onCommandAddPoint(key, y01, y01Dash, y02, y02Dash)
    }

    onIsConnectedChanged: {
        if (isConnected)
            chartView.onCommandClearGraph()
    }

    // The plot is built once the chart has an area (a window's first layout can come after completion).
    property bool chartReady: false
    function initChart() {
        if (chartReady || chartView.width <= 0 || chartView.height <= 0)
            return
        chartReady = true
        chartView.onCommandInit(FontManager.nanumGothicName, 8, "#0000FF", "#ED1C24",
                                true, false, true, true, true, true, true, true)
    }

    Component.onCompleted: initChart()

    RChartView {
        id: chartView
        objectName: "chartView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: controls.top

        mYAxis01Title: "Position"
        mYAxis01Max: panel.posResolution
        mYAxis01Factor: panel.posConvertFactor
        mYAxis01AutoScale: panel.isAutoScalePos
        mY01Draw: panel.isCurrPosDraw
        mY01DashDraw: panel.isTargetPosDraw

        mYAxis02Title: qsTr("Pressure (") + UnitUtil.name(panel.pressureDpUnit) + ")"
        mYAxis02Min: panel.minPressure
        mYAxis02Max: panel.maxPressure
        mYAxis02LogDecades: panel.pressureDecades
        mYAxis02Factor: panel.pressureConvertFactor
        mYAxis02AutoScale: panel.isAutoScalePressure
        mYAxis02Log: panel.isPressureLogType
        mY02Draw: panel.isCurrPressureDraw
        mY02DashDraw: panel.isTargetPressureDraw

        mAutoScaleMinMargin: panel.autoScaleMinMargin
        mMiniumScale: 10 * Math.pow(10, -panel.fixedN)
        mXRange: panel.xRange * 0.001
        mPause: panel.isPause

        onWidthChanged: panel.initChart()
        onHeightChanged: panel.initChart()

        MouseArea {
            objectName: "contextArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: {
                if (!panel.contextMenu)
                    panel.contextMenu = Qt.createComponent("ChartContextMenu.qml").createObject(chartView, { "panel": panel })
                panel.contextMenu.popup()
            }
        }
    }

    Row {
        id: controls
        anchors.left: parent.left
        anchors.leftMargin: GUISetting.chart_ctrlbtn_margin
        anchors.bottom: parent.bottom
        height: GUISetting.chart_ctrlbox_height
        spacing: GUISetting.chart_ctrlbtn_margin

        RButton {
            objectName: "recordButton"
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.chart_ctrlbtn_width
            text: qsTr("Record")
            onClick: panel.clickRecord()
            RCircleIndicator {
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.chart_ctrlbtn_margin
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                color: "#FF0000"
                visible: panel.isRecord
            }
        }
        RText {
            objectName: "recordTimeText"
            anchors.verticalCenter: parent.verticalCenter
            text: StrUtil.msecToString(panel.recordTime)
        }
        RButton {
            objectName: "autoRecordButton"
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.chart_ctrlbtn_width * 1.3
            text: qsTr("Auto Record")
            onClick: panel.clickAutoRecord()
            RCircleIndicator {
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.chart_ctrlbtn_margin
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                color: "#FF0000"
                visible: panel.isAutoRecord
            }
        }
        RText {
            objectName: "autoRecordTimeText"
            anchors.verticalCenter: parent.verticalCenter
            text: StrUtil.msecToString(panel.autoRecordTime)
        }
        RButton {
            objectName: "pauseButton"
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.chart_ctrlbtn_width
            text: qsTr("Pause")
            onClick: panel.clickPause()
            RCircleIndicator {
                anchors.left: parent.left
                anchors.leftMargin: GUISetting.chart_ctrlbtn_margin
                anchors.verticalCenter: parent.verticalCenter
                width: GUISetting.on_indi_width
                height: GUISetting.on_indi_height
                visible: panel.isPause
            }
        }
        RButton {
            objectName: "clearButton"
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.chart_ctrlbtn_width
            text: qsTr("Clear")
            onClick: chartView.onCommandClearGraph()
        }
        RButton {
            objectName: "analyzeButton"
            anchors.verticalCenter: parent.verticalCenter
            width: GUISetting.chart_ctrlbtn_width
            text: qsTr("Analyze")
            enabled: !GlobalUiValue.disableWinCreateBtn && panel.analyzeAvailable
            onClick: panel.clickAnalyze()
        }
    }
}
