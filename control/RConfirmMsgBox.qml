import QtQuick 2.12

// A notice the user confirms: confirm() from its one button, then the box closes.
RAnswerBox {
    id: dialog

    property string btnText: "Confirm"

    signal confirm()

    buttons: RAnswerButton {
        objectName: "confirmButton"
        text: dialog.btnText
        isDefault: true
        onClick: {
            dialog.confirm()
            dialog.close()
        }
    }
}
