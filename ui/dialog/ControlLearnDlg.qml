import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 2.12
import "../../control/."
import UnitUtil 1.0
import GUISetting 1.0
import ValveEnumDef 1.0
import ControlLearnDlgModel 1.0

// The valve's learn run: started up to a pressure limit, followed, terminated. The main window
// keeps this dialog; hiding it leaves a run watched, and a run that ends meanwhile shows it again.
BaseSetupWindow {
    id: dialog
    objectName: "controlLearnDlg"

    model: dlgModel
    // Followed by the main window as its isLearnRunning.
    readonly property bool isRunning: dlgModel.mRunning !== ValveEnumDef.LEARN_RUN_STATE_NOT_RUNNING
    readonly property bool isLearning: dlgModel.mRunning === ValveEnumDef.LEARN_RUN_STATE_RUNNING
    // Without a sensor's full scale no limit can be given.
    readonly property bool canLearn: progress === 100 && !dlgModel.mIsShowState && dlgModel.mSensorFullScale > 0

    titleText: qsTr("Learn")
    bodyWidth: 420 * GUISetting.scale
    bodyHeight: 240 * GUISetting.scale

    ControlLearnDlgModel { id: dlgModel }

    // The input in the sensor's unit as the limit in millionths of its full scale, halves
    // rounded up; NaN without a full scale.
    function limitValue(input) {
        var fullScale = dlgModel.mSensorFullScale
        if (!(fullScale > 0) || !isFinite(fullScale))
            return NaN
        var limit = Math.round(Number(input) / fullScale * 1000000)
        return isFinite(limit) ? limit : NaN
    }

    function learn() {
        limitInput.commit()
        var limit = limitValue(limitInput.value)
        if (!isNaN(limit))
            dlgModel.onCommandLearn(limit)
    }

    function terminate() {
        limitInput.focusOut()
        dlgModel.onCommandTerminateLearn()
    }

    onVisibleChanged: {
        if (visible) {
            limitInput.value = dlgModel.mSensorFullScale
            limitInput.setTextByValue(dlgModel.mSensorFullScale)
            dlgModel.onCommandDlgOpened()
        } else {
            dlgModel.onCommandDlgClosed()
        }
    }

    Connections {
        target: dlgModel
        function onSignalEventChangedRunning(value) {
            // The user sees the result of a run that ended while the dialog was hidden.
            if (value === ValveEnumDef.LEARN_RUN_STATE_NOT_RUNNING && !dialog.visible)
                dialog.show()
        }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Item {
            id: readyPanel
            objectName: "readyPanel"
            anchors.fill: parent
            anchors.margins: GUISetting.margin
            visible: !dlgModel.mIsShowState

            RText {
                id: readyTitle
                anchors.left: parent.left
                anchors.top: parent.top
                isBold: true
                text: qsTr("Pressure limit")
            }
            RInputNumber {
                id: limitInput
                objectName: "limitInput"
                anchors.left: parent.left
                anchors.top: readyTitle.bottom
                anchors.topMargin: GUISetting.line_margin
                width: parent.width * 0.6
                fixedN: 4
                stepValue: 1
                enabled: dialog.canLearn
            }
            RText {
                objectName: "limitUnit"
                anchors.left: limitInput.right
                anchors.leftMargin: GUISetting.line_margin
                anchors.verticalCenter: limitInput.verticalCenter
                text: UnitUtil.name(dlgModel.mSensorFullScaleUnit)
            }
            RButton {
                objectName: "startLearnButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 120 * GUISetting.scale
                text: qsTr("Learn")
                bgColor: "#24A7FF"
                textColor: "#FFFFFF"
                enabled: dialog.canLearn
                onClick: dialog.runChecked(dialog.learn)
            }
        }

        Item {
            id: statePanel
            objectName: "statePanel"
            anchors.fill: parent
            anchors.margins: GUISetting.margin
            visible: dlgModel.mIsShowState

            RText {
                id: stateTitle
                anchors.left: parent.left
                anchors.top: parent.top
                isBold: true
                text: qsTr("Learn state")
            }
            BusyIndicator {
                id: busy
                objectName: "learnBusy"
                anchors.left: parent.left
                anchors.top: stateTitle.bottom
                anchors.topMargin: GUISetting.line_margin
                width: GUISetting.btn_nor_height
                height: width
                running: dialog.isLearning
            }
            RText {
                objectName: "runningLabel"
                anchors.left: busy.right
                anchors.leftMargin: GUISetting.line_margin
                anchors.verticalCenter: busy.verticalCenter
                opacity: dialog.isLearning ? 1.0 : 0.3
                text: qsTr("Learn running")
            }
            Row {
                id: resultRow
                objectName: "resultRow"
                anchors.left: parent.left
                anchors.top: busy.bottom
                anchors.topMargin: GUISetting.line_margin
                spacing: GUISetting.line_margin
                visible: !dialog.isLearning

                RText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Learn finish")
                }
                Image {
                    objectName: "resultIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: GUISetting.btn_nor_height * 0.7
                    height: width
                    fillMode: Image.PreserveAspectFit
                    source: dlgModel.mAbort === ValveEnumDef.LEARN_ABORT_OK ? "/image/icon-info.png"
                                                                           : "/image/icon-warning.png"
                }
                RText {
                    objectName: "resultText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: dlgModel.mAbort === ValveEnumDef.LEARN_ABORT_OK ? qsTr("Learn completed")
                        : dlgModel.mAbort === ValveEnumDef.LEARN_ABORT_CTRL_UNIT ? qsTr("Fail by control unit")
                        : qsTr("Fail by user")
                }
            }
            RButton {
                objectName: "terminateLearnButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 160 * GUISetting.scale
                text: qsTr("Terminate learn")
                enabled: dialog.isLearning
                onClick: dialog.runChecked(dialog.terminate)
            }
        }
    }
}
