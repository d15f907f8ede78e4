import QtQuick 2.12
import "../../control/."

// Asked when a setup dialog is closed while its job is still running.
RQuestionBox {
    objectName: "progressConfirmDlg"

    titleText: ""
    contentText: "Data processing is in progress!<br>Do you really want to close it?"

    buttons: [
        RAnswerButton {
            objectName: "yesButton"
            text: "Yes"
            onClick: answer(function(caller) { caller.setClose(true) })
        },
        RAnswerButton {
            objectName: "backButton"
            text: "back"
            isDefault: true
            onClick: close()
        }
    ]
}
