import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import FontManager 1.0
import ValveEnumDef 1.0
import RChartView 1.0
import ValvePowerFailStatusDlgModel 1.0

// The power-fail option: whether it is enabled, the cycles it performed, the battery voltage as
// a number and a live chart, and the switch that turns it on or off.
BaseSetupWindow {
    id: dialog
    objectName: "valvePowerFailStatusDlg"

    model: dlgModel
    property alias chart: chartView

    titleText: qsTr("Power fail status")
    bodyWidth: 640 * GUISetting.scale
    bodyHeight: 426 * GUISetting.scale

    ValvePowerFailStatusDlgModel {
        id: dlgModel
        onSignalEventAddedChartPoint: chartView.onCommandAddPoint(seconds, volts, 0, 0, 0)
    }

    // The plot is built once the chart has an area.
    property bool chartReady: false
    function initChart() {
        if (chartReady || chartView.width <= 0 || chartView.height <= 0)
            return
        chartReady = true
        chartView.onCommandInit(FontManager.nanumGothicName, 8, "#000000", "#FFFFFF",
                                true, false, true, true, true, false, false, false)
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            id: status
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin

            RGroupTitle { text: qsTr("power failure status") }
            RLabelValueRow {
                objectName: "enabledRow"
                width: parent.width
                label: qsTr("status :")
                value: dlgModel.mEnablePFO ? qsTr("enabled") : qsTr("disabled")
                isError: !dlgModel.mEnablePFO
            }
            RLabelValueRow {
                objectName: "performedCyclesRow"
                width: parent.width
                label: qsTr("performed cycles :")
                value: String(dlgModel.mPerformedCycles)
                isError: dlgModel.mErrPerformedCycles
            }
            RGroupTitle { text: qsTr("battery voltage chart") }
            RLabelValueRow {
                objectName: "voltageRow"
                width: parent.width
                label: qsTr("actual battery voltage :")
                value: (dlgModel.mCurrentVoltage / 1000).toFixed(2) + "V"
                isError: dlgModel.mErrCurrentVoltage
            }
        }

        RChartView {
            id: chartView
            objectName: "voltageChart"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: status.bottom
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin

            mYAxis01Title: "battery voltage [V]"
            mYAxis01Min: 0
            mYAxis01Max: 30
            mYAxis01LogDecades: 1
            mYAxis01Factor: 1
            mYAxis01Precision: 8
            mYAxis01Log: false
            mYAxis01AutoScale: dlgModel.mAutoScale
            mY01Draw: true
            mY01DashDraw: false
            mYAxis02Title: ""
            mYAxis02Min: 0
            mYAxis02Max: 1
            mYAxis02LogDecades: 1
            mYAxis02Factor: 1
            mYAxis02Precision: 0
            mYAxis02Log: false
            mYAxis02AutoScale: false
            mY02Draw: false
            mY02DashDraw: false
            mXRange: dlgModel.mXRangeSec
            mPause: false
            mDebug: false

            onWidthChanged: dialog.initChart()
            onHeightChanged: dialog.initChart()
            Component.onCompleted: dialog.initChart()
        }

        Row {
            id: controls
            parent: dialog.buttonBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            height: GUISetting.btn_nor_height
            spacing: GUISetting.line_margin

            RComboBox {
                objectName: "xRangeChoice"
                width: 140 * GUISetting.scale
                model: [qsTr("30 seconds"), qsTr("1 minute"), qsTr("2 minutes"), qsTr("5 minutes")]
                onCurrentIndexChanged: dlgModel.onCommandSetXRangeIdx(currentIndex)
            }
            RButton {
                objectName: "autoScaleButton"
                width: 150 * GUISetting.scale
                text: qsTr("Auto scale Y-Axis")
                bgColor: dlgModel.mAutoScale ? "#24A7FF" : "#E4E4E4"
                onClick: dlgModel.onCommandSetAutoScale()
            }
            RButton {
                objectName: "enablePFOButton"
                width: 130 * GUISetting.scale
                text: dlgModel.mEnablePFO ? qsTr("Disable PFO") : qsTr("Enable PFO")
                onClick: dialog.runChecked(function() { dlgModel.onCommandEnablePFO() })
            }
        }
    }
}
