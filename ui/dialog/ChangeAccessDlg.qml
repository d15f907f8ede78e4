import QtQuick 2.12
import "../../control/."
import GUISetting 1.0
import ChangeAccessDlgModel 1.0

// Offers to switch the valve to local access before a write; reports the outcome to
// caller.onResultChangeAccess(value). model performs the switch ("LOCAL mode" stays
// disabled without one).
RQuestionBox {
    id: dialog
    objectName: "changeAccessDlg"

    property QtObject model: ChangeAccessDlgModel {}

    titleText: "Change access mode"
    contentText: "Wrong access mode [REMOTE]!<br>Change to 'LOCAL'mode to continue."
    contentHeight: 270 * GUISetting.scale

    function report(value) {
        answer(function(caller) { caller.onResultChangeAccess(value) })
    }

    Connections {
        target: dialog.model
        ignoreUnknownSignals: true
        function onSignalEventResult(value) {
            dialog.report(value)
        }
    }

    buttons: [
        RAnswerButton {
            objectName: "localModeButton"
            width: 140 * GUISetting.scale
            text: "LOCAL mode"
            isDefault: true
            enabled: dialog.model !== null && dialog.model.mProgress === 100
            onClick: dialog.model.onCommandChangeLocalMode()
        },
        RAnswerButton {
            objectName: "ignoreButton"
            width: 140 * GUISetting.scale
            text: "Ignore"
            onClick: dialog.report(true)
        }
    ]
}
