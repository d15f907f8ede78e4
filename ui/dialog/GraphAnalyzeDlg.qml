import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Dialogs 1.3
import "../../control/."
import GUISetting 1.0
import FontManager 1.0
import RChartView 1.0
import GraphAnalyzeDlgModel 1.0

// A chart that is not live: a copy of the main window's chart, or a record file read back,
// with the automatic records of the autosave folder one click apart.
RWindow {
    id: dialog

    // The text of the last copy, load or save; shown in the status bar.
    property string errMsg: ""
    property string connectInfo: ""
    property string valveID: ""
    // Bumped after every load, so the name buttons ask for their names again even when the
    // indices stayed the same over a rebuilt list.
    property int listRevision: 0
    property alias chart: chartView
    property alias model: dlgModel
    property alias loadDialog: loadFileDialog
    property alias saveDialog: saveFileDialog

    titleText: qsTr("Graph analyze")
    // As large as a dialog may be: the main window at its smallest.
    width: GUISetting.dialog_max_width
    height: GUISetting.dialog_max_height

    GraphAnalyzeDlgModel { id: dlgModel }

    // Called by the main window with its live chart.
    function loadFromChart(srcChart) {
        if (!srcChart)
            return
        errMsg = chartView.onCommandLoadFromChart(srcChart)
        chartView.onCommandUpdate()
    }

    function toggle(name) {
        chartView[name] = !chartView[name]
        chartView.onCommandUpdate()
    }

    function loadFile(url) {
        errMsg = dlgModel.onCommandLoadFromFile(url.toString(), chartView)
        listRevision = listRevision + 1
        chartView.onCommandUpdate()
    }

    function loadAutoRecord(idx) {
        dlgModel.onCommandLoadAutoRecord(idx, chartView)
        listRevision = listRevision + 1
        chartView.onCommandUpdate()
    }

    function saveImage(url) {
        errMsg = dlgModel.onCommandSaveImage(url.toString(), chartView)
    }

    function autoRecordName(k) {
        // listRevision ties the binding to every load
        return listRevision >= 0 ? dlgModel.onCommandGetAutoRecordFileName(dlgModel.mAutoRecordFileIdx + k) : ""
    }

    RPopupTilte {
        id: titleBar
        title: dialog.titleText
        enableMinimizeBtn: true
        root: dialog
        onClickClose: dialog.close()
        onClickMinimized: dialog.showMinimized()
    }

    RPanel {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleBar.bottom
        anchors.bottom: statusBar.top

        Row {
            id: settingsRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: GUISetting.line_margin
            height: GUISetting.btn_nor_height * 2 + GUISetting.line_margin
            spacing: GUISetting.margin

            Column {
                spacing: GUISetting.line_margin / 2
                RText { text: qsTr("position graph settings"); isBold: true }
                Row {
                    spacing: GUISetting.line_margin / 2
                    RButton { objectName: "posActualBtn"; text: qsTr("actual on"); textColor: chartView.mY01Draw ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mY01Draw") }
                    RButton { objectName: "posTargetBtn"; text: qsTr("target on"); textColor: chartView.mY01DashDraw ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mY01DashDraw") }
                    RButton { objectName: "posAutoscaleBtn"; text: qsTr("Autoscale"); textColor: chartView.mYAxis01AutoScale ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mYAxis01AutoScale") }
                }
            }

            Column {
                spacing: GUISetting.line_margin / 2
                RText { text: qsTr("pressure graph settings"); isBold: true }
                Row {
                    spacing: GUISetting.line_margin / 2
                    RButton { objectName: "pressureActualBtn"; text: qsTr("actual on"); textColor: chartView.mY02Draw ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mY02Draw") }
                    RButton { objectName: "pressureTargetBtn"; text: qsTr("target on"); textColor: chartView.mY02DashDraw ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mY02DashDraw") }
                    RButton { objectName: "pressureLogBtn"; text: qsTr("logarithmic on"); textColor: chartView.mYAxis02Log ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mYAxis02Log") }
                    RButton { objectName: "pressureAutoscaleBtn"; text: qsTr("Autoscale"); textColor: chartView.mYAxis02AutoScale ? "#24A7FF" : "#24292E"; onClick: dialog.toggle("mYAxis02AutoScale") }
                }
            }

            Column {
                spacing: GUISetting.line_margin / 2
                RText { text: " " }
                Row {
                    spacing: GUISetting.line_margin / 2
                    RButton { objectName: "saveBtn"; text: qsTr("save"); onClick: saveFileDialog.open() }
                    RButton { objectName: "loadBtn"; text: qsTr("load"); onClick: loadFileDialog.open() }
                }
            }
        }

        Item {
            id: autoRecordRow
            objectName: "autoRecordRow"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: settingsRow.bottom
            anchors.leftMargin: GUISetting.line_margin
            anchors.rightMargin: GUISetting.line_margin
            anchors.topMargin: visible ? GUISetting.line_margin : 0
            height: visible ? GUISetting.btn_nor_height : 0
            visible: dlgModel.mIsAutoLoad

            // Widths 1:4:4:4:4:1.
            property real unit: (width - 5 * spacingX) / 18
            property real spacingX: GUISetting.line_margin / 2

            Row {
                anchors.fill: parent
                spacing: autoRecordRow.spacingX

                RButton {
                    objectName: "preBtn"
                    width: autoRecordRow.unit
                    height: parent.height
                    text: "Pre"
                    onClick: dlgModel.onCommandPre()
                }
                Repeater {
                    model: 4
                    RButton {
                        objectName: "autoRecordBtn" + index
                        width: autoRecordRow.unit * 4
                        height: autoRecordRow.height
                        text: dialog.autoRecordName(index)
                        textColor: dlgModel.mAutoRecordFileIdx + index === dlgModel.mSelAutoRecordFileIdx ? "#24A7FF" : "#000000"
                        onClick: dialog.loadAutoRecord(dlgModel.mAutoRecordFileIdx + index)
                    }
                }
                RButton {
                    objectName: "nextBtn"
                    width: autoRecordRow.unit
                    height: parent.height
                    text: "Next"
                    onClick: dlgModel.onCommandNext()
                }
            }
        }

        RChartView {
            id: chartView
            objectName: "chart"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: autoRecordRow.bottom
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin

            mDebug: true
            mPause: false
            mYAxis01Precision: 8
            mYAxis02Precision: 8
            mYAxis01LogDecades: 5
            mYAxis02LogDecades: 5

            // No update timer: every change is followed by onCommandUpdate.
            Component.onCompleted: onCommandInit(FontManager.nanumGothicName, 8, "#0000FF", "#ED1C24",
                                                 false, true, false, false, true, true, true, true)
        }
    }

    RPopupStatusBar {
        id: statusBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        progress: 100
        errMsg: dialog.errMsg
        connectInfo: dialog.connectInfo
        valveID: dialog.valveID
    }

    FileDialog {
        id: loadFileDialog
        title: qsTr("Load graph")
        nameFilters: ["Text files (*.txt)"]
        selectExisting: true
        onAccepted: dialog.loadFile(fileUrl)
    }

    FileDialog {
        id: saveFileDialog
        title: qsTr("Save graph")
        nameFilters: ["Text files (*.png)"]
        defaultSuffix: "png"
        selectExisting: false
        onAccepted: dialog.saveImage(fileUrl)
    }
}
