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

    model: dlgModel

    titleText: qsTr("Interface setup(Logic)")
    bodyWidth: 500 * GUISetting.scale
    bodyHeight: 326 * GUISetting.scale
    hasApply: true

    InterfaceSetupLogicDlgModel { id: dlgModel }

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

    SetupBody {
        parent: dialog.contentBody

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
}
