import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import FatalErrorDlgModel 1.0

// Which fatal error stopped the valve and where, read over and over; "Recovery" leads on to the
// recovery dialog (the main window opens it on clickRecovery).
BaseSetupWindow {
    id: dialog
    objectName: "fatalErrorDlg"

    model: dlgModel
    // The texts of the code shown: description, occurence, cause, recovery.
    readonly property var texts: dlgModel.errorTexts(dlgModel.mFatalErrStatus)
    readonly property bool isLoaded: dlgModel.mProgress === 100

    signal clickRecovery()

    titleText: qsTr("Valve recovery")
    bodyWidth: 640 * GUISetting.scale
    bodyHeight: rows.column.height + 2 * GUISetting.line_margin

    FatalErrorDlgModel { id: dlgModel }

    function positionText(supported, pos, total) {
        return supported ? "position : " + pos + " / " + total : qsTr("not support")
    }

    SetupBody {
        id: rows
        parent: dialog.contentBody
        sideMargin: GUISetting.line_margin
        spacing: 0

        RGroupTitle { text: qsTr("Fatal error infromation") }
        RLabelValueRow {
            objectName: "codeRow"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("fatal error code")
            value: "E " + dlgModel.mFatalErrStatus
            valueColor: "#FF0000"
        }
        RLabelValueRow {
            objectName: "descriptionRow"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("basic description")
            value: dialog.texts[0]
        }
        RLabelValueRow {
            objectName: "occurenceRow"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("mode of occurence")
            value: dialog.texts[1]
        }
        RLabelValueRow {
            objectName: "causeRow"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("potential failure cause")
            value: dialog.texts[2]
        }
        RLabelValueRow {
            objectName: "recoveryRow"
            width: parent.width
            label: qsTr("possible error recovery")
            value: dialog.texts[3]
        }
        RGroupTitle { text: qsTr("Correction information") }
        RLabelValueRow {
            objectName: "error01Row"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("error 01")
            value: dialog.positionText(dlgModel.mSupport01Pos, dlgModel.mErr01Pos, dlgModel.mErr01TotalPos)
        }
        RLabelValueRow {
            objectName: "error02Row"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("error 02")
            value: dialog.positionText(dlgModel.mSupport02Pos, dlgModel.mErr02Pos, dlgModel.mErr02TotalPos)
        }
        RLabelValueRow {
            objectName: "error03Row"
            width: parent.width
            visible: dialog.isLoaded
            label: qsTr("error 03")
            value: dialog.positionText(dlgModel.mSupport03Pos, dlgModel.mErr03Pos, dlgModel.mErr03TotalPos)
        }

    RButton {
        objectName: "recoveryButton"
        parent: dialog.buttonBar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: GUISetting.line_margin
        width: 130 * GUISetting.scale
        text: qsTr("Recovery")
        enabled: dialog.isLoaded
        onClick: {
            dialog.clickRecovery()
            dialog.close()
        }
    }
    }
}
