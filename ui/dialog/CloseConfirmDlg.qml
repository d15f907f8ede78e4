import QtQuick 2.12
import "../../control/."

// Asked when a setup dialog with edited values is closed.
RQuestionBox {
    objectName: "closeConfirmDlg"

    titleText: "Save changed data"
    contentText: "Modified value settings!<br>Save changed prior to exit?"

    buttons: [
        RAnswerButton {
            objectName: "saveButton"
            text: "Save"
            isDefault: true
            onClick: answer(function(caller) { caller.apply() })
        },
        RAnswerButton {
            objectName: "dontSaveButton"
            text: "Don't Save"
            onClick: answer(function(caller) { caller.setClose(true) })
        }
    ]
}
