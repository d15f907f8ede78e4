import QtQuick 2.12
import QtQuick.Window 2.12
import "../../control/."
import GUISetting 1.0
import InterfaceSetupLogicDlgModel 1.0

// The logic I/O module: polarity of the two digital inputs, function of the two digital
// outputs and the learn range.
BaseSetupWindow {
    id: dialog
    objectName: "InterfaceSetupLogicDlg"

    property alias model: dlgModel

    titleText: qsTr("Interface setup(Logic)")
    bodyWidth: 500 * GUISetting.scale
    bodyHeight: 326 * GUISetting.scale

    progress: dlgModel.mProgress
    strStatus: dlgModel.mStrStatus
    errMsg: dlgModel.mErrMsg
    errMsg2: dlgModel.mErrMsg2
    access: dlgModel.mAccessMode
    isRS232Test: dlgModel.mIsRS232Test
    isEdit: dlgModel.mIsEdit

    InterfaceSetupLogicDlgModel { id: dlgModel }

    component SetupChoiceRow: ChoiceRow {
        enabled: dialog.progress === 100
        onEdited: dlgModel.onCommandSetEdit(true)
    }

    function showModel() {
        diOpen.currentIndex = dlgModel.mDIOpen
        diClose.currentIndex = dlgModel.mDIClose
        doOpen.currentIndex = dlgModel.mDOOpen
        doClose.currentIndex = dlgModel.mDOClose
        learnRange.currentIndex = dlgModel.mLearnRange
    }

    function commit() {
        dlgModel.onCommandApply(diOpen.currentIndex, diClose.currentIndex, doOpen.currentIndex,
                                doClose.currentIndex, learnRange.currentIndex)
    }

    Connections {
        target: dlgModel
        function onSignalEventCompletedLoad() { dialog.showModel() }
    }

    RPanel {
        parent: dialog.contentBody
        anchors.fill: parent

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: GUISetting.line_margin
            spacing: 2

            RGroupTitle { text: qsTr("Digital inputs") }
            SetupChoiceRow {
                id: diOpen
                objectName: "diOpenChoice"
                label: qsTr("open input")
                choices: ["not inverted", "inverted"]
                isError: dlgModel.mErrDIOpen
            }
            SetupChoiceRow {
                id: diClose
                objectName: "diCloseChoice"
                label: qsTr("close input")
                choices: ["not inverted", "inverted"]
                isError: dlgModel.mErrDIClose
            }

            RGroupTitle { text: qsTr("Digital output") }
            SetupChoiceRow {
                id: doOpen
                objectName: "doOpenChoice"
                label: qsTr("open output")
                choices: ["open", "warning"]
                isError: dlgModel.mErrDOOpen
            }
            SetupChoiceRow {
                id: doClose
                objectName: "doCloseChoice"
                label: qsTr("close output")
                choices: ["close", "warning"]
                isError: dlgModel.mErrDOClose
            }

            RGroupTitle { text: qsTr("Learn range") }
            SetupChoiceRow {
                id: learnRange
                objectName: "learnRangeChoice"
                label: qsTr("learn range")
                choices: ["fullrange", "analog input"]
                isError: dlgModel.mErrLearnRange
            }
        }

        RApplyButton {
            objectName: "applyButton"
            parent: dialog.buttonBar
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: GUISetting.line_margin
            enabled: dialog.progress === 100
            isEdit: dialog.isEdit
            onClick: dialog.apply()
        }
    }
}
